#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/DateTime.h"
#include "platform/data/JsonReader.h"
#include "platform/data/JsonWriter.h"
#include "platform/runtime/FieldArchive.h"

namespace rs {

// JSON text of records by their declared field names (RS_RECORD / RS_FIELDS): lists as arrays,
// nested records as objects, enumerations as numbers, dates as ISO 8601 text. Works on any value
// the fields walk knows, so a std::vector of records is a JSON array of objects.
//
//   std::string text = rs::JsonRecord::ToJson(profile);
//   std::optional<UserData> loaded = rs::JsonRecord::FromJson<UserData>(text);  // none: unreadable
class JsonRecord {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        JsonWriter writer;
        ArchiveValue(writer, const_cast<T&>(value));  // the writer only reads
        return writer.Dump();
    }

    // A freshly constructed T filled from text: absent members keep their defaults, unknown
    // members are ignored. None when the text is not JSON or not of T's kind at the top level.
    // unread, when given, receives how many present members were of the wrong kind (and so kept
    // their defaults): a text whose every value was taken answers 0.
    template <class T>
    static std::optional<T> FromJson(std::string_view text, int* unread = nullptr) {
        std::optional<T> value(std::in_place);
        if (!FillFromJson(text, *value, unread)) {
            return std::nullopt;
        }
        return value;
    }

    // Fills value in place; on failure value may be partly filled and false is answered.
    template <class T>
    static bool FillFromJson(std::string_view text, T& value, int* unread = nullptr) {
        JsonReader reader(text);
        if (!reader.ok()) {
            return false;
        }
        ArchiveValue(reader, value);
        if (unread != nullptr) {
            *unread = reader.mismatchCount();
        }
        if (!reader.ok()) {
            return false;
        }
        reader.ResolveAssetReferences();
        return true;
    }
};

}  // namespace rs
