/*
 * Declares component and record types for data tests, with fields of many kinds: numbers, text, an
 * enum, a vector, nested records, and references alone and in lists. RS_FIELDS names the members
 * of each type, so a new member has to be added there as well.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "TestRecords.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace datatest {

// Left incomplete in this header, so a reference to it has to compile without the full type.
class OnlyDeclared;

class Barrel : public rs::Component {
    RS_COMPONENT(Barrel, rs::Component)
public:
    float length = 1;
    std::string label;
    rs::Ref<OnlyDeclared> elsewhere;  // not walked for data, still copied
    RS_FIELDS(RS_F(length), RS_F(label), RS_F_COPY(elsewhere))
};

class Turret : public rs::Component {
    RS_COMPONENT(Turret, rs::Component)
public:
    int damage = 1;
    float cooldown = 0.5f;
    bool homing = false;
    Rarity rarity = Rarity::NOMAL;
    glm::vec3 offset{0};
    std::vector<Chapter> levels;
    rs::Ref<Barrel> barrel;
    rs::Ref<rs::GameObject> muzzle;
    rs::Ref<rs::Transform> pivot;
    std::vector<rs::Ref<Barrel>> spares;
    rs::Ref<Barrel> shot;  // a component of another template
    RS_FIELDS(RS_F(damage), RS_F(cooldown), RS_F(homing), RS_F(rarity), RS_F(offset), RS_F(levels),
              RS_F(barrel), RS_F(muzzle), RS_F(pivot), RS_F(spares), RS_F(shot))
};

// A record asset: a list of templates and plain values.
struct TankList {
    RS_RECORD(TankList)
    std::vector<rs::Ref<Turret>> turrets;
    std::vector<Chapter> chapters;
    int version = 0;
    RS_FIELDS(RS_F(turrets), RS_F(chapters), RS_F(version))
};

}  // namespace datatest
