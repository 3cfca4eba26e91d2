#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace rs {

// UTF-8 text in the element's rectangle, with optional coloured segments (see TextLayout).
class Text : public Graphic {
    RS_COMPONENT(Text, Graphic)
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool richText = true;
    float lineSpacing = 1;
    RS_FIELDS(RS_F(text), RS_F(fontSize), RS_F(alignment), RS_F(horizontalOverflow), RS_F(verticalOverflow),
              RS_F(richText), RS_F(lineSpacing))

    // The text laid out at the given pixels per canvas unit (1: canvas units).
    TextLayout Layout(float pixelsPerUnit = 1) const;
    // Size in canvas units that the whole text needs on one line per '\n'.
    glm::vec2 PreferredSize() const;

    void BuildMesh(UiMesh& mesh) const override;
    std::shared_ptr<UiTexture> mainTexture() const override { return texture_; }
    void PrepareTexture(float pixelsPerUnit) override;

private:
    struct RenderKey {
        std::string text;
        glm::vec4 color;
        glm::vec2 size;
        float pixelsPerUnit;
        int fontSize;
        int alignment;
        int overflow;
        bool operator==(const RenderKey&) const = default;
    };
    RenderKey CurrentKey(float pixelsPerUnit) const;

    std::shared_ptr<UiTexture> texture_;
    RenderKey renderedKey_{};
    // Part of the local rectangle covered by the texture (overflowing text extends it).
    glm::vec2 drawMin_{0.0f};
    glm::vec2 drawMax_{0.0f};
};

}  // namespace rs
