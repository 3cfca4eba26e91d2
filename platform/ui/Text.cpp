/*
 * Renders the text into a texture of its own and draws that as a single quad. PrepareTexture has
 * to run before BuildMesh, which adds nothing while there is no texture. It lays the text out in
 * pixels, sizes the texture to the box plus any spill, draws the runs and stores the covered area
 * in local units for the quad. An equal render key skips all of that.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(Text);

TextLayout Text::Layout(float pixelsPerUnit) const {
    const RectTransform* rect = rectTransform();
    TextLayout::Settings settings;
    // Rounding could give 0: size 8 at 0.05 pixels per unit is 0.4, which is raised to 1.
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    // Alpha is fixed at 1 here and in CurrentKey and reaches the screen through the vertices in
    // BuildMesh, so a fade does not render the text again.
    settings.color = glm::vec4(glm::vec3(color), 1.0f);
    settings.richText = richText;
    settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    settings.truncate = verticalOverflow == VerticalOverflow::Truncate;
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.box = rect ? rect->rect().size * pixelsPerUnit : glm::vec2(0.0f);
    return TextLayout::Build(text, settings);
}

glm::vec2 Text::PreferredSize() const {
    TextLayout::Settings settings;
    settings.pixelSize = std::max(1, fontSize);
    settings.richText = richText;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    return glm::vec2(TextLayout::Build(text, settings).contentSize());
}

// The last member packs two enums of two values into 0 to 3: horizontal Overflow (1) with vertical
// Truncate (0) gives 2.
Text::RenderKey Text::CurrentKey(float pixelsPerUnit) const {
    const RectTransform* rect = rectTransform();
    return {text,
            glm::vec4(glm::vec3(color), 1.0f),
            rect ? rect->rect().size : glm::vec2(0.0f),
            pixelsPerUnit,
            fontSize,
            static_cast<int>(alignment),
            static_cast<int>(horizontalOverflow) * 2 + static_cast<int>(verticalOverflow)};
}

void Text::PrepareTexture(float pixelsPerUnit) {
    // The lower bound keeps the divisions by ppu at the end away from zero.
    const float ppu = std::max(0.05f, pixelsPerUnit);
    const RenderKey key = CurrentKey(ppu);
    if (texture_ && key == renderedKey_) {
        return;
    }
    renderedKey_ = key;
    const TextLayout layout = Layout(ppu);
    // Texture covers the box and any text spilling out of it (pixels, origin top-left).
    int left = 0, top = 0;
    int right = static_cast<int>(std::ceil(key.size.x * ppu));
    int bottom = static_cast<int>(std::ceil(key.size.y * ppu));
    // Aligned lines wider than the box start at a negative x: a centred line of 120 in a box of
    // 100 has x -10, so left becomes -10, right 110 and the texture 120 wide.
    for (const TextLayout::Line& line : layout.lines()) {
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
        top = std::min(top, line.y);
        bottom = std::max(bottom, line.y + layout.lineHeight());
    }
    if (!texture_) {
        texture_ = std::make_shared<UiTexture>(right - left, bottom - top);
    } else {
        texture_->Resize(right - left, bottom - top);
    }
    // Has to be the same rounding as in Layout, or the glyphs would not match the widths the lines
    // were measured with.
    const Font& font = Font::Get(std::max(1, static_cast<int>(std::lround(fontSize * ppu))));
    for (const TextLayout::Line& line : layout.lines()) {
        for (const TextLayout::Run& run : line.runs) {
            // Subtracting left and top moves the outermost spill to column and row 0 of the
            // texture.
            font.Draw(*texture_, run.text, line.x + run.x - left, line.y - top, run.color);
        }
    }
    texture_->MarkChanged();
    // Back to local units: the box's top-left corner is the rectangle's (min.x, max.y).
    const RectTransform* rect = rectTransform();
    const UiRect box = rect ? rect->rect() : UiRect{};
    const glm::vec2 topLeft(box.min.x, box.max().y);
    // Pixel rows grow downwards and local y upwards, so bottom gives the lower edge: with the
    // box's top at 20, bottom 40 and ppu 2, the minimum y is 20 - 20 = 0.
    drawMin_ = topLeft + glm::vec2(static_cast<float>(left), -static_cast<float>(bottom)) / ppu;
    drawMax_ = topLeft + glm::vec2(static_cast<float>(right), -static_cast<float>(top)) / ppu;
}

void Text::BuildMesh(UiMesh& mesh) const {
    if (!texture_ || text.empty()) {
        return;
    }
    // Colours are baked into the texture; the vertices carry the state tint and the alpha.
    const glm::vec4 tint(glm::vec3(stateTint()), DrawColor().a);
    // The v coordinate runs from 1 at the lower edge to 0 at the upper, since the texture's rows
    // start at the top.
    mesh.AddQuad(drawMin_, drawMax_, {0, 1}, {1, 0}, tint);
}

}  // namespace rs
