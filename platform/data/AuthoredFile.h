#pragma once

#include <filesystem>
#include <string>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/FieldArchive.h"

namespace rs {

// The one way authored data files are read: a file that is missing or not a JSON object, a member
// of the wrong kind, and a file none of whose members is a field of the record asked for are each
// a DataProblems entry naming the file (and the member); whatever could be read is kept.
//
//   SoundCatalogueFile description;
//   if (rs::AuthoredFile::Read(file, description)) { ... }
class AuthoredFile {
public:
    using RecordWalk = void (*)(FieldArchive& archive, void* record);

    // The file's top-level object; null JSON (reported) when it is missing or not a JSON object.
    static nlohmann::json Parse(const std::filesystem::path& file);
    // Fills record from object, read from file, then points its asset references at their templates.
    // False (reported, references left alone) when object has members and none is a field of the
    // record: such a file was written for another kind of record.
    static bool Fill(const nlohmann::json& object, const std::string& file, const std::type_info& type,
                     void* record, RecordWalk walk);
    static bool ReadRecord(const std::filesystem::path& file, const std::type_info& type, void* record,
                           RecordWalk walk);
    // A readable name of a record type, for reports.
    static std::string TypeName(const std::type_info& type);

    template <class T>
    static bool Read(const std::filesystem::path& file, T& record) {
        return ReadRecord(file, typeid(T), &record, [](FieldArchive& archive, void* target) {
            ArchiveValue(archive, *static_cast<T*>(target));
        });
    }
};

}  // namespace rs
