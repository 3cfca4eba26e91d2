/*
 * Fills a mesh for one image from the element's rectangle, its tint and the sprite's texture
 * coordinates. BuildMesh picks the builder by type, and the fill method then decides between a cut
 * quad and a fan of triangles. The builders work in fractions of the rectangle, with (0,0) at the
 * lower left, and UvAt turns those into texture coordinates, so position and picture stay in step.
 * Nothing is cached here: each build reads the fields as they stand.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"

namespace rs {

RS_REGISTER_COMPONENT(UiImage);

namespace {
constexpr float kTau = 6.28318530717958647692f;
constexpr int kRadialSegments = 48;
}  // namespace

bool UiImage::SetSprite(const std::string& name) {
    sprite = SpriteAtlas::Find(name);
    return sprite != nullptr;
}

std::shared_ptr<UiTexture> UiImage::mainTexture() const {
    return sprite && sprite->texture ? sprite->texture : UiTexture::White();
}

// Without a sprite the whole texture is used with v turned over, so the lower-left fraction (0,0)
// gives (0,1).
glm::vec2 UiImage::UvAt(const glm::vec2& fraction) const {
    return sprite ? sprite->Uv(fraction) : glm::vec2(fraction.x, 1 - fraction.y);
}

void UiImage::BuildMesh(UiMesh& mesh) const {
    const RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    const UiRect box = rect->rect();
    const glm::vec4 tint = DrawColor();
    switch (type) {
        case Type::Simple:
            BuildSimple(mesh, box, tint);
            break;
        case Type::Sliced:
            BuildSliced(mesh, box, tint);
            break;
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360) {
                BuildRadialFill(mesh, box, tint);
            } else {
                BuildLinearFill(mesh, box, tint);
            }
            break;
    }
}

void UiImage::BuildSimple(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const {
    mesh.AddQuad(box.min, box.max(), UvAt({0, 0}), UvAt({1, 1}), tint);
}

void UiImage::BuildSliced(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const {
    // Slicing divides by the sprite's size and needs a border to cut along; without either the
    // image falls back to one stretched quad.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || sprite->border == glm::vec4(0.0f)) {
        BuildSimple(mesh, box, tint);
        return;
    }
    // Borders shrink together when the rectangle is smaller than both of them.
    glm::vec4 border = sprite->border;
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so both are drawn 15 wide and
    // nothing is left for the middle column.
    const float fitX = border.x + border.z > box.size.x ? box.size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > box.size.y ? box.size.y / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {box.min.x, box.min.x + border.x, box.max().x - border.z, box.max().x};
    const float ys[4] = {box.min.y, box.min.y + border.y, box.max().y - border.w, box.max().y};
    // The texture is cut by the full border, not the shrunk one, so a squeezed corner still shows
    // its whole picture. A border of 10 on a sprite 40 wide cuts at 0.25.
    const glm::vec4 fb = sprite->border / glm::vec4(sprite->size, sprite->size);
    const float us[4] = {0, fb.x, 1 - fb.z, 1};
    const float vs[4] = {0, fb.y, 1 - fb.w, 1};
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            // Columns and rows without any extent are skipped, as happens to the centre once the
            // borders have used up the rectangle.
            if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) {
                continue;
            }
            mesh.AddQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, UvAt({us[ix], vs[iy]}),
                         UvAt({us[ix + 1], vs[iy + 1]}), tint);
        }
    }
}

void UiImage::BuildLinearFill(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    glm::vec2 lo(0.0f), hi(1.0f);
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // The same fractions cut the rectangle and the picture, so the image is uncovered rather than
    // squeezed: 0.25 from the end runs from 0.75 to 1.
    if (fillFromEnd) {
        lo[axis] = 1 - amount;
    } else {
        hi[axis] = amount;
    }
    mesh.AddQuad(box.min + lo * box.size, box.min + hi * box.size, UvAt(lo), UvAt(hi), tint);
}

void UiImage::BuildRadialFill(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    const glm::vec2 centre = box.center();
    const glm::vec2 half = box.size * 0.5f;
    // A point on the rectangle's edge in the direction of an angle measured from the top.
    const auto edgePoint = [&](float angle) {
        const float turn = fillClockwise ? angle : -angle;
        const glm::vec2 dir(std::sin(turn), std::cos(turn));
        // Distances along the direction to the side edges and to the top or bottom; the nearer one
        // wins. A component close to zero gets a huge distance instead of a division by it, so
        // straight up always meets the top.
        const float sx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
        const float sy = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
        return centre + dir * std::min(sx, sy);
    };
    const auto fraction = [&](const glm::vec2& p) { return (p - box.min) / box.size; };
    // Steps shrink with the fill to keep the arc about equally fine: 0.3 gives 14.4, rounded up to
    // 15, and a tiny fill still gets one.
    const int segments = std::max(1, static_cast<int>(std::ceil(kRadialSegments * amount)));
    // Filling from the end keeps the last part of the turn: at 0.3 the wedge starts after 0.7 of
    // it and finishes at the top.
    const float start = fillFromEnd ? kTau * (1 - amount) : 0.0f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = start + kTau * amount * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = start + kTau * amount * static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec2 p0 = edgePoint(a0), p1 = edgePoint(a1);
        const glm::vec2 points[3] = {centre, p0, p1};
        const glm::vec2 uvs[3] = {UvAt(fraction(centre)), UvAt(fraction(p0)), UvAt(fraction(p1))};
        mesh.AddTriangle(points, uvs, tint);
    }
}

}  // namespace rs
