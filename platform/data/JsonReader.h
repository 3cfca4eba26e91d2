#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/FieldArchive.h"

namespace rs {

// Fills declared fields from JSON by member name. Absent members keep their values, members
// that match no field are ignored, and a member of the wrong kind keeps its value and is logged.
class JsonReader : public FieldArchive {
public:
    // A reference read from the data, to be pointed at its target once every object exists.
    struct PendingReference {
        std::string asset;      // resource path of a template, or empty
        std::string path;       // object path inside the tree being read ("" is its root)
        std::string component;  // component type name on that object, or empty
        RefAssign assign;
    };

    // Parses text; ok() is false when it is not JSON.
    explicit JsonReader(std::string_view text);
    // Reads an already parsed value, which must outlive the reader.
    explicit JsonReader(const nlohmann::json& value);
    ~JsonReader() override;

    // False when the text was not JSON or its top level was not the kind asked for.
    bool ok() const { return parsed_ && !rootRejected_; }
    int mismatchCount() const { return mismatches_; }
    std::vector<PendingReference>& pendingReferences() { return pending_; }
    // Points every asset reference at its template; tree references are left to the caller.
    void ResolveAssetReferences();
    // The text of a member, or empty when it is absent or not a text (never throws).
    static std::string TextMember(const nlohmann::json& object, const char* name);
    // Points one asset reference at its template (logs when it finds nothing of the right kind).
    static void ResolveAssetReference(const PendingReference& reference);

    bool reading() const override { return true; }
    void Mismatch(const char* expected) override;
    using FieldArchive::Value;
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

private:
    const nlohmann::json& top() const { return *stack_.back(); }
    std::string Where() const;

    std::unique_ptr<nlohmann::json> owned_;
    std::vector<const nlohmann::json*> stack_;
    // The member names (declared field names, which outlive the reader) and list positions
    // leading to the current value, for log lines.
    struct Step {
        const char* name;
        size_t index;
    };
    std::vector<Step> where_;
    std::vector<PendingReference> pending_;
    bool parsed_ = true;
    bool rootRejected_ = false;
    int mismatches_ = 0;
};

}  // namespace rs
