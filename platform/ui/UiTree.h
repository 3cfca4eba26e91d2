#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UiRect.h"

namespace rs {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask;
class RectTransform;
class Transform;

// The elements under a canvas flattened in drawing order (each object before its children). The
// list is made again only when the subtree's hierarchy changes; activity, enabled flags and
// geometry are read afresh on every use, so moved, shown or hidden elements need no rebuild.
class UiTree {
public:
    struct DrawItem {
        Graphic* graphic;
        bool clipped;
        UiRect clip;  // screen pixels
    };

    // Places the elements whose placement or parent rectangle changed since they were last placed.
    void Layout(Transform& root);
    // Visible graphics back to front with the clip of enclosing masks; the root's own are drawn only
    // for a nested canvas (whose root is an element). Subtrees of nested canvases that override the
    // sorting are left to them.
    std::vector<DrawItem> DrawList(Transform& root, bool withRoot = false);
    // Appends the raycast-target graphics under a screen point, front to back.
    void Raycast(Transform& root, const glm::vec2& screen, std::vector<Graphic*>& out, bool withRoot = false);

private:
    static constexpr uint32_t kNoParent = ~0u;

    struct Node {
        GameObject* object;
        Transform* transform;
        RectTransform* rect;
        ContentSizeFitter* fitter;
        LayoutGroup* group;
        RectMask* mask;
        Canvas* canvas;  // a nested canvas on this node
        uint32_t parent;
        uint32_t end;  // one past the last node of its subtree
        uint32_t firstGraphic;
        uint32_t graphicCount;
        uint32_t firstGroup;
        uint32_t groupCount;
    };
    // What a draw or a raycast finds at one node.
    struct Reach {
        glm::mat4 toScreen;
        UiRect box;
        UiRect clip;  // of its own graphics
        UiRect childClip;
        bool clipped;
        bool childClipped;
        bool raycasts;
        uint64_t pass;  // the raycast that reached it
    };

    void Sync(Transform& root);
    void Build(Transform& root);
    void Add(Transform& transform, uint32_t parent);
    // Lays out every node once; false when a fitter or group changed the hierarchy meanwhile.
    bool LayoutOnce(Transform& root);
    void Clip(uint32_t index, const Reach& parent, Reach& reach) const;
    void CollectHits(uint32_t index, const glm::vec2& screen, std::vector<Graphic*>& out) const;
    // A node whose subtree a nested canvas draws on its own.
    bool DrawnElsewhere(uint32_t index) const;

    std::vector<Node> nodes_;
    std::vector<Graphic*> graphics_;
    std::vector<CanvasGroup*> groups_;
    std::vector<UiRect> boxes_;
    std::vector<Reach> reach_;
    uint64_t version_ = 0;
    uint64_t pass_ = 0;
    bool built_ = false;
};

}  // namespace rs
