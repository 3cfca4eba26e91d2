#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/framework/TextOverlay.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// Shows each floating-text request as a number that rises over its point and fades out.
class SandboxNumbers : public rs::Component {
    RS_COMPONENT(SandboxNumbers, rs::Component)
public:
    float lifetime = 0.8f;
    float rise = 1.5f;  // world units over the lifetime
    int maxShown = 48;
    int shown = 0;  // requests received
    RS_FIELDS(RS_F(lifetime), RS_F(rise), RS_F(maxShown))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Number {
        rs::Ref<rs::Text> text;
        glm::vec3 origin{0.0f};
        glm::vec4 colour{1.0f};
        float age = 0;
    };

    void Show(const Corvex::TextOverlay& request);
    rs::Text* FreeText();
    void Place(Number& number) const;

    std::vector<Number> numbers_;
};
