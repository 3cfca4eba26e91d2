#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ShaderProgram.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiRect.h"

namespace rs {

class Canvas;
class UiTexture;

// Draws canvases with OpenGL 3.3 over what is on screen: one textured, alpha-blended triangle
// batch per run of graphics sharing a texture and a clip. Needs the GL context current.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws the canvases back to front on a framebuffer of the given size; returns the draw calls.
    int Draw(const std::vector<Canvas*>& canvases, const glm::ivec2& framebuffer);

private:
    struct Batch {
        std::shared_ptr<UiTexture> texture;
        bool clipped;
        UiRect clip;
        std::vector<UiVertex> vertices;
    };
    struct GpuTexture {
        std::weak_ptr<UiTexture> source;
        unsigned name = 0;
        uint64_t version = 0;
    };
    bool EnsureGl();
    // Forgets everything made in a context that is no longer current (a reopened window).
    void FollowContext();
    unsigned Upload(const std::shared_ptr<UiTexture>& texture);
    void ReleaseUnused();
    int Flush(const Batch& batch, const glm::ivec2& framebuffer);

    bool glReady_ = false;
    bool glFailed_ = false;
    ShaderProgram shader_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    void* context_ = nullptr;
    std::map<const UiTexture*, GpuTexture> textures_;
};

}  // namespace rs
