#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The merge effect of a combination: the two parts' icons and the combination's, shown for a
// while; the move of the two icons together is authored on its template.
class CombileSkillFx : public rs::Component {
    RS_COMPONENT(CombileSkillFx, rs::Component)
public:
    static constexpr float kMergeSoundAt = 1.3f;

    rs::Ref<rs::SpriteRenderer> Image1;
    rs::Ref<rs::SpriteRenderer> Image2;
    rs::Ref<rs::SpriteRenderer> SkillMerge;
    float unspawnTime = 3;
    std::vector<glm::vec3> StartPos;
    RS_FIELDS(RS_F(Image1), RS_F(Image2), RS_F(SkillMerge), RS_F(unspawnTime), RS_F(StartPos))

    void SetIcons(const std::string& part1, const std::string& part2, const std::string& merged);

protected:
    void Start() override;

private:
    rs::Routine MergeSound();
    rs::Routine HideLater();
    std::vector<rs::SpriteRenderer*> Renderers() const;
};
