/*
 * Builds a JSON tree in memory while the fields walk calls in, and turns it into text with Dump.
 * stack_ points at the node being filled: each BeginMember or BeginElement pushes a child and must
 * be matched by its End call, and a Value call overwrites the node on top. where_ grows and
 * shrinks in step with it, only to name the place in log lines.
 */
#include "platform/data/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/runtime/DevLog.h"

namespace rs {

JsonWriter::JsonWriter() : JsonWriter(&JsonWriter::NameAssetReference) {}

JsonWriter::JsonWriter(ReferenceNamer namer)
    : root_(std::make_unique<nlohmann::json>()), namer_(std::move(namer)) {
    // The root starts as null and stays at the bottom of the stack, so a single value can be
    // written without any record around it.
    stack_.push_back(root_.get());
}

// Defined here because the header only declares the json type, and unique_ptr needs the full type
// to delete it.
JsonWriter::~JsonWriter() = default;

std::string JsonWriter::Dump() const {
    // One line without indentation, non-ASCII characters kept as they are. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    return root_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::Value(int64_t& value) {
    top() = value;
}
void JsonWriter::Value(uint64_t& value) {
    top() = value;
}
// Member steps carry a name, list steps a null name and an index, giving text such as
// "items[2].count".
std::string JsonWriter::Where() const {
    std::string where;
    for (const Step& step : where_) {
        if (step.name == nullptr) {
            where.append("[").append(std::to_string(step.index)).append("]");
        } else {
            where.append(where.empty() ? "" : ".").append(step.name);
        }
    }
    return where.empty() ? "(top level)" : where;
}

void JsonWriter::WriteNumber(double value, double largest) {
    if (std::isnan(value)) {
        DevLog().warn(
            "JSON: {} is not a number (NaN); written as null, so it reads back as the field's default",
            Where());
        top() = nullptr;
    } else if (std::isinf(value)) {
        DevLog().warn("JSON: {} is infinite; written as the largest number of its sign", Where());
        top() = value > 0 ? largest : -largest;
    } else {
        top() = value;
    }
}

void JsonWriter::Value(double& value) {
    WriteNumber(value, std::numeric_limits<double>::max());
}
void JsonWriter::Value(float& value) {
    if (!std::isfinite(value)) {
        // The float's own maximum is used, as the double's would not fit the field when read back.
        WriteNumber(value, std::numeric_limits<float>::max());
        return;
    }
    // The double nearest the float's shortest decimal form, so 0.1f is written "0.1" and reads back the same.
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating zero, so the digits go through a std::string before strtod.
    top() = error == std::errc() ? std::strtod(std::string(digits, end).c_str(), nullptr)
                                 : static_cast<double>(value);
}

void JsonWriter::Value(bool& value) {
    top() = value;
}
void JsonWriter::Value(std::string& value) {
    top() = value;
}

bool JsonWriter::BeginRecord() {
    // Set before any member arrives, so a record without fields is written as {} and not as null.
    top() = nlohmann::json::object();
    return true;
}

bool JsonWriter::BeginMember(const char* name) {
    // Creates the member as null when it is new. The pointer stays valid while siblings are added,
    // as the object is a map whose nodes do not move.
    stack_.push_back(&top()[name]);
    where_.push_back({name, 0});
    return true;
}

void JsonWriter::EndMember() {
    stack_.pop_back();
    where_.pop_back();
}

bool JsonWriter::BeginList(size_t& size) {
    top() = nlohmann::json::array();
    // Sized in full beforehand: growing the array later could move its elements and leave pointers
    // on the stack dangling. An empty list stays [].
    top().get_ref<nlohmann::json::array_t&>().resize(size);
    return true;
}

void JsonWriter::BeginElement(size_t index) {
    stack_.push_back(&top()[index]);
    where_.push_back({nullptr, index});
}

void JsonWriter::EndElement() {
    stack_.pop_back();
    where_.pop_back();
}

void JsonWriter::Reference(const Object* current, RefAssign) {
    // Null is the answer for no target, for an empty namer and for a target the namer leaves
    // alone.
    top() = nullptr;
    if (current != nullptr && namer_) {
        namer_(current, top());
    }
}

void JsonWriter::NameAssetReference(const Object* target, nlohmann::json& out) {
    const auto [path, component] = Assets::NameOf(target);
    if (path.empty()) {
        return;
    }
    // The nested braces make an object with one member, not an array.
    out = {{"asset", path}};
    if (!component.empty()) {
        out["component"] = component;
    }
}

}  // namespace rs
