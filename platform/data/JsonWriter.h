#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/FieldArchive.h"

namespace rs {

// Writes declared fields as JSON by member name: lists as arrays, records as objects,
// enumerations as numbers, dates as ISO 8601 text. JSON has no infinity and no NaN: an infinity is
// written as the largest number of its sign (of the field's type) and a NaN as null, each logged.
class JsonWriter : public FieldArchive {
public:
    // Turns a reference target into its JSON form; answers null JSON for targets it cannot name.
    using ReferenceNamer = std::function<void(const Object* target, nlohmann::json& out)>;

    JsonWriter();
    explicit JsonWriter(ReferenceNamer namer);
    ~JsonWriter() override;

    nlohmann::json& result() { return *root_; }
    std::string Dump() const;

    bool reading() const override { return false; }
    void Mismatch(const char*) override {}
    void Value(int64_t& value) override;
    void Value(uint64_t& value) override;
    void Value(double& value) override;
    void Value(float& value) override;
    void Value(bool& value) override;
    void Value(std::string& value) override;
    bool BeginRecord() override;
    void EndRecord() override {}
    bool BeginMember(const char* name) override;
    void EndMember() override;
    bool BeginList(size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndList() override {}
    void Reference(const Object* current, RefAssign assign) override;

    // The default naming: templates loaded from data by their resource path, anything else null.
    static void NameAssetReference(const Object* target, nlohmann::json& out);

private:
    nlohmann::json& top() { return *stack_.back(); }
    std::string Where() const;
    // Writes a number JSON can hold, largest standing in for an infinity.
    void WriteNumber(double value, double largest);

    std::unique_ptr<nlohmann::json> root_;
    std::vector<nlohmann::json*> stack_;
    // The member names and list positions leading to the current value, for log lines.
    struct Step {
        const char* name;
        size_t index;
    };
    std::vector<Step> where_;
    ReferenceNamer namer_;
};

}  // namespace rs
