#include "platform/data/JsonFlatListReader.h"

#include "platform/runtime/DevLog.h"

namespace rs {

void JsonFlatListReader::LogMismatch(size_t element, const char* member, const char* expected) {
    const std::string where =
        "[" + std::to_string(element) + "]" + (*member ? std::string(".") + member : "");
    DevLog().warn("JSON: {} is not {}; the field keeps its value", where, expected);
}

}  // namespace rs
