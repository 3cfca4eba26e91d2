#pragma once

#include "platform/render/RenderTarget.h"
#include "platform/render/ShaderProgram.h"

namespace rs {

// Blurs a picture onto the screen: half-size copy, then separable Gaussian passes whose sample
// spacing grows with the blur size, then a stretch back to full size.
class BlurPass {
public:
    BlurPass() = default;
    ~BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;

    // Draws source blurred into framebuffer 0 of the given size; returns the draw calls issued.
    int Apply(GLuint source, int width, int height, float blurSize, int iterations);

private:
    void Init();
    void FullScreen(const ShaderProgram& program, GLuint texture);

    ShaderProgram copy_;
    ShaderProgram gaussian_;
    RenderTarget ping_;
    RenderTarget pong_;
    GLuint emptyVao_ = 0;
};

}  // namespace rs
