/*
 * Reads a JSON file into a record whose type it knows only through a type_info and a walk
 * function. ReadRecord runs Parse and then Fill; Assets calls the two separately so that it can
 * check the parsed object in between. A file that is unreadable, malformed or of another kind is
 * reported to DataProblems and answered with null JSON or false.
 */
#include "platform/data/AuthoredFile.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data/DataProblems.h"
#include "platform/data/JsonReader.h"

namespace rs {

nlohmann::json AuthoredFile::Parse(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        DataProblems::Add(file.string(), "", "the file is missing or cannot be opened");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json parsed = nlohmann::json::parse(text.str());
        if (parsed.is_object()) {
            return parsed;
        }
        DataProblems::Add(file.string(), "", "the top level is not a JSON object");
    } catch (const nlohmann::json::parse_error& error) {
        DataProblems::Add(file.string(), "", std::string("malformed JSON: ") + error.what());
    }
    return nullptr;
}

bool AuthoredFile::Fill(const nlohmann::json& object, const std::string& file, const std::type_info& type,
                        void* record, RecordWalk walk) {
    JsonReader reader(object);
    reader.SetSource(file);
    walk(reader, record);
    if (!reader.ok()) {
        return false;  // its top level was reported
    }
    // An empty object passes and leaves the record at its defaults; when there are members, one
    // matching field is enough.
    if (!object.empty() && !reader.matchedAnyMember()) {
        DataProblems::Add(file, "",
                          "none of its members is a field of " + TypeName(type) +
                              ", so it holds another kind of record; refused");
        return false;
    }
    // Comes after the refusal above, so a file of the wrong kind does not get templates loaded.
    reader.ResolveAssetReferences();
    return true;
}

bool AuthoredFile::ReadRecord(const std::filesystem::path& file, const std::type_info& type, void* record,
                              RecordWalk walk) {
    const nlohmann::json object = Parse(file);
    return !object.is_null() && Fill(object, file.string(), type, record, walk);
}

std::string AuthoredFile::TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed once copied. On failure it
    // is null, which free accepts, and the raw name is used.
    std::free(demangled);
    return name;
}

}  // namespace rs
