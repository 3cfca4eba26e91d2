#include "platform/data/JsonWriter.h"

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"

namespace rs {

JsonWriter::JsonWriter() : JsonWriter(&JsonWriter::NameAssetReference) {}

JsonWriter::JsonWriter(ReferenceNamer namer)
    : root_(std::make_unique<nlohmann::json>()), namer_(std::move(namer)) {
    stack_.push_back(root_.get());
}

JsonWriter::~JsonWriter() = default;

std::string JsonWriter::Dump() const {
    return root_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::Value(int64_t& value) {
    top() = value;
}
void JsonWriter::Value(uint64_t& value) {
    top() = value;
}
void JsonWriter::Value(double& value) {
    top() = value;
}
void JsonWriter::Value(float& value) {
    // The double nearest the float's shortest decimal form, so 0.1f is written "0.1" and reads back the same.
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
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
    top() = nlohmann::json::object();
    return true;
}

bool JsonWriter::BeginMember(const char* name) {
    stack_.push_back(&top()[name]);
    return true;
}

void JsonWriter::EndMember() {
    stack_.pop_back();
}

bool JsonWriter::BeginList(size_t& size) {
    top() = nlohmann::json::array();
    top().get_ref<nlohmann::json::array_t&>().resize(size);
    return true;
}

void JsonWriter::BeginElement(size_t index) {
    stack_.push_back(&top()[index]);
}

void JsonWriter::EndElement() {
    stack_.pop_back();
}

void JsonWriter::Reference(const Object* current, RefAssign) {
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
    out = {{"asset", path}};
    if (!component.empty()) {
        out["component"] = component;
    }
}

}  // namespace rs
