#pragma once

#include <string>
#include <utility>

#include "platform/runtime/Fields.h"

namespace Corvex {

// The framework's base record of effects, damage types, perks and abilities.
class Item {
    RS_RECORD(Item)
public:
    int ID = -1;
    std::string name;
    std::string icon;  // resource path of the picture
    RS_FIELDS(RS_F(ID), RS_F(name), RS_F(icon))

    Item() = default;
    Item(int id, std::string itemName, std::string itemIcon)
        : ID(id), name(std::move(itemName)), icon(std::move(itemIcon)) {}
};

}  // namespace Corvex
