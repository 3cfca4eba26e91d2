/*
 * Draws a texture to framebuffer 0, blurred on the way when blurSize is above 0. Apply copies the
 * source into a half-size target, runs horizontal and vertical Gaussian draws back and forth
 * between ping_ and pong_, then stretches the result over the full size. Init builds the programs
 * once, on the first Apply.
 */
#include "platform/render/BlurPass.h"

#include <algorithm>

#include "platform/render/DriverAllocationScope.h"

namespace rs {

namespace {

// One triangle covers the screen without a vertex buffer: vertex IDs 0, 1 and 2 give corners
// (0,0), (2,0) and (0,2), hence positions (-1,-1), (3,-1) and (-1,3).
const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUv); })";

// The centre weight plus twice the other four comes to about 1, so brightness is kept.
const char* kGaussianFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec2 uStep;
const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
void main() {
    vec4 sum = texture(uTex, vUv) * weights[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(uTex, vUv + uStep * float(i)) * weights[i];
        sum += texture(uTex, vUv - uStep * float(i)) * weights[i];
    }
    fragColor = sum;
})";

}  // namespace

BlurPass::~BlurPass() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void BlurPass::Init() {
    if (emptyVao_) {
        return;
    }
    copy_.Build(kFullScreenVertex, kCopyFragment);
    gaussian_.Build(kFullScreenVertex, kGaussianFragment);
    // The core profile needs a vertex array bound to draw, even when no attributes are read.
    glGenVertexArrays(1, &emptyVao_);
}

void BlurPass::FullScreen(const ShaderProgram& program, GLuint texture) {
    program.Use();
    program.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(emptyVao_);
    DriverAllocationScope::Run([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
}

int BlurPass::Apply(GLuint source, int width, int height, float blurSize, int iterations) {
    Init();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    int calls = 0;
    if (blurSize > 0.0f) {
        const int w = std::max(1, width / 2);
        const int h = std::max(1, height / 2);
        ping_.Ensure(w, h, false);
        pong_.Ensure(w, h, false);
        ping_.Bind();
        FullScreen(copy_, source);
        ++calls;
        for (int i = 0; i < std::max(1, iterations); ++i) {
            // With blurSize 2 the spread is 1 in the first round and 1.5 in the second; the
            // farthest samples lie 4 spreads out.
            const float spread = blurSize * (1.0f + 0.5f * static_cast<float>(i)) * 0.5f;  // half-size pixels
            gaussian_.Use();
            pong_.Bind();
            gaussian_.Set("uStep", glm::vec2(spread / static_cast<float>(w), 0.0f));
            FullScreen(gaussian_, ping_.texture());
            ping_.Bind();
            gaussian_.Use();
            gaussian_.Set("uStep", glm::vec2(0.0f, spread / static_cast<float>(h)));
            FullScreen(gaussian_, pong_.texture());
            calls += 2;
        }
        // Each round ends with the vertical draw into ping_, so the finished blur is there.
        source = ping_.texture();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    FullScreen(copy_, source);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    // blurSize 2 with 2 iterations returns 1 + 4 + 1 = 6; blurSize 0 returns 1.
    return calls + 1;
}

}  // namespace rs
