/*
 * Reads typed values from a parsed JSON document through a cursor: stack_ holds pointers to the
 * nested values with the current one on top, and where_ holds the names and indexes leading to it.
 * Begin calls for members and elements push onto both and their End calls pop, so they must pair
 * up. A value of the wrong kind leaves the caller's variable alone and goes to Mismatch.
 * References to objects are queued in pending_, and ResolveAssetReferences later binds those that
 * name an asset.
 */
#include "platform/data/JsonReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/runtime/DevLog.h"

namespace rs {

// The last argument turns exceptions off: bad text gives a discarded value instead. It is still
// pushed, so top() has a value to give, and parsed_ records the failure.
JsonReader::JsonReader(std::string_view text)
    : owned_(std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, false))) {
    parsed_ = !owned_->is_discarded();
    stack_.push_back(owned_.get());
}

// Keeps only a pointer, so the value must outlive this reader.
JsonReader::JsonReader(const nlohmann::json& value) {
    stack_.push_back(&value);
}

// Defined here, where nlohmann::json is a complete type, as owned_ needs in order to delete it.
JsonReader::~JsonReader() = default;

// Joins the steps into a readable path: "items", index 2 and "name" give "items[2].name".
std::string JsonReader::Where() const {
    std::string where;
    for (const Step& step : where_) {
        if (step.name == nullptr) {
            where.push_back('[');
            where.append(std::to_string(step.index));
            where.push_back(']');
        } else {
            if (!where.empty()) {
                where.push_back('.');
            }
            where.append(step.name);
        }
    }
    return where.empty() ? "(top level)" : where;
}

void JsonReader::Mismatch(const char* expected) {
    // With only the root on the stack, the document as a whole is of the wrong kind, which is
    // recorded apart from a single bad field.
    if (stack_.size() == 1) {
        rootRejected_ = true;
    }
    ++mismatches_;
    DevLog().warn("JSON: {} is not {}; the field keeps its value", Where(), expected);
}

void JsonReader::Value(int64_t& value) {
    const nlohmann::json& json = top();
    if (json.is_number_integer()) {
        // The library counts unsigned numbers as integers too, and one above INT64_MAX would turn
        // negative in the conversion below.
        if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            Mismatch("an integer in range");
            return;
        }
        value = json.get<int64_t>();
    } else if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>() &&
               std::fabs(json.get<double>()) < 9.0e18) {
        value = static_cast<int64_t>(json.get<double>());
    } else {
        Mismatch("an integer");
    }
}

void JsonReader::Value(uint64_t& value) {
    const nlohmann::json& json = top();
    if (json.is_number_unsigned()) {
        value = json.get<uint64_t>();
    } else if (json.is_number_integer() && json.get<int64_t>() >= 0) {
        value = static_cast<uint64_t>(json.get<int64_t>());
    } else {
        Mismatch("a non-negative integer");
    }
}

void JsonReader::Value(double& value) {
    if (top().is_number()) {
        value = top().get<double>();
    } else {
        Mismatch("a number");
    }
}

// A number past a float's range would arrive as infinity, so it is refused like a wrong kind.
void JsonReader::Value(float& value) {
    const nlohmann::json& json = top();
    if (!json.is_number()) {
        Mismatch("a number");
    } else if (const double wide = json.get<double>(); std::fabs(wide) > std::numeric_limits<float>::max()) {
        Mismatch("a number within a float's range");
    } else {
        value = static_cast<float>(wide);
    }
}

void JsonReader::Value(bool& value) {
    if (top().is_boolean()) {
        value = top().get<bool>();
    } else {
        Mismatch("true or false");
    }
}

void JsonReader::Value(std::string& value) {
    if (top().is_string()) {
        value = top().get_ref<const std::string&>();
    } else {
        Mismatch("a text");
    }
}

bool JsonReader::BeginRecord() {
    if (top().is_object()) {
        return true;
    }
    Mismatch("an object");
    return false;
}

// An absent member is no mismatch: nothing is pushed or logged and the field keeps its value.
// EndMember may follow only when this returned true.
bool JsonReader::BeginMember(const char* name) {
    const nlohmann::json& record = top();
    const auto found = record.find(name);
    if (found == record.end()) {
        return false;
    }
    stack_.push_back(&*found);
    where_.push_back({name, 0});
    return true;
}

void JsonReader::EndMember() {
    stack_.pop_back();
    where_.pop_back();
}

bool JsonReader::BeginList(size_t& size) {
    if (!top().is_array()) {
        Mismatch("an array");
        return false;
    }
    size = top().size();
    return true;
}

// The index must be below the size BeginList gave, because the library's const operator[] does not
// check it.
void JsonReader::BeginElement(size_t index) {
    const nlohmann::json& list = top();
    stack_.push_back(&list[index]);
    // The null name marks this step as an index for Where.
    where_.push_back({nullptr, index});
}

void JsonReader::EndElement() {
    stack_.pop_back();
    where_.pop_back();
}

// A null clears the reference at once. An object is queued together with its assign function,
// since its target may not be available while reading.
void JsonReader::Reference(const Object*, RefAssign assign) {
    const nlohmann::json& json = top();
    if (json.is_null()) {
        assign(nullptr);
        return;
    }
    if (!json.is_object()) {
        Mismatch("a reference object");
        return;
    }
    const auto path = json.find("path");
    // Asked separately because an empty path is still a path: {"path": ""} is queued, while {} is
    // refused, though both give an empty pending.path.
    const bool pathIsText = path != json.end() && path->is_string();
    PendingReference pending{TextMember(json, "asset"), TextMember(json, "path"),
                             TextMember(json, "component"), std::move(assign)};
    if (pending.asset.empty() && !pathIsText) {
        Mismatch("a reference with an \"asset\" or \"path\" text");
        return;
    }
    pending_.push_back(std::move(pending));
}

std::string JsonReader::TextMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        return {};
    }
    // A missing member and one that is not a text both give an empty string.
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void JsonReader::ResolveAssetReferences() {
    // References without an asset go back into pending_ in their old order; the others are dropped
    // after one attempt, whether or not it succeeded.
    std::vector<PendingReference> kept;
    for (PendingReference& reference : pending_) {
        if (reference.asset.empty()) {
            kept.push_back(std::move(reference));
        } else {
            ResolveAssetReference(reference);
        }
    }
    pending_ = std::move(kept);
}

void JsonReader::ResolveAssetReference(const PendingReference& reference) {
    GameObject* root = Assets::LoadTemplate(reference.asset);
    // With no component named, the template's root object is itself the target.
    Object* target = root;
    if (root && !reference.component.empty()) {
        target = Assets::FindComponent(*root, reference.component);
    }
    // The null test comes first because assign(nullptr) would clear the field, as Reference does
    // for a JSON null; a target that is not found leaves it untouched.
    if (target == nullptr || !reference.assign(target)) {
        DevLog().warn("JSON: the reference to \"{}\" {} finds nothing of the right kind", reference.asset,
                      reference.component);
    }
}

}  // namespace rs
