#include "platform/data/JsonFlatListReader.h"

#include "platform/runtime/DevLog.h"

namespace rs {

void JsonFlatListReader::LogMismatch(size_t element, const char* member, const char* expected) {
    // Appended piece by piece: a chain of temporaries here trips GCC's -Wrestrict in Release.
    std::string where = "[";
    where.append(std::to_string(element)).append("]");
    if (*member) {
        where.append(".").append(member);
    }
    DevLog().warn("JSON: {} is not {}; the field keeps its value", where, expected);
}

}  // namespace rs
