#pragma once

#include <string>

#include "platform/runtime/GameObject.h"

namespace rs {

// The template JSON of an object tree ({"template": {...}}, the form Assets reads): objects,
// transforms, components by type name with their declared fields, references into the same tree
// by path and references to loaded templates by resource path.
class TemplateWriter {
public:
    static std::string ToJson(const GameObject& root);
};

}  // namespace rs
