/*
 * Turns the canvases' draw lists into OpenGL triangle batches. Draw first settles which context is
 * current, then builds the shader and buffers if needed, then frees textures whose sources are
 * gone; each step relies on the one before. A graphic's mesh joins the pending batch while texture
 * and clip match, and a mismatch flushes it, which uploads the texture if its version has changed
 * and issues one draw call. GPU textures are keyed by the source's address with a weak reference,
 * so the cache keeps no picture alive.
 */
#include "platform/ui/UiRenderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <memory>

#include "platform/render/DriverAllocationScope.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTexture.h"

namespace rs {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

// Object names mean something only in the context that made them, so they are deleted only while
// it is current; otherwise the shader is told to let go of its own without deleting.
UiRenderer::~UiRenderer() {
    if (glReady_ && SDL_GL_GetCurrentContext() == context_) {
        glDeleteBuffers(1, &vbo_);
        glDeleteVertexArrays(1, &vao_);
        for (const auto& [key, gpu] : textures_) {
            glDeleteTextures(1, &gpu.name);
        }
    } else {
        shader_.Abandon();
    }
}

void UiRenderer::FollowContext() {
    void* current = SDL_GL_GetCurrentContext();
    if (current == context_) {
        return;
    }
    // The old context's objects went with it.
    context_ = current;
    // The names are dropped, not deleted: in the new context the same numbers could belong to
    // other objects. Clearing both flags makes EnsureGl build everything again, even after an
    // earlier failure.
    shader_.Abandon();
    glReady_ = false;
    glFailed_ = false;
    textures_.clear();
}

// Deletes GL names, so it must run after FollowContext has thrown out those of another context.
void UiRenderer::ReleaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool UiRenderer::EnsureGl() {
    // A failure is remembered too, so a shader that cannot be built is tried and logged once per
    // context instead of on every frame.
    if (glReady_ || glFailed_) {
        return glReady_;
    }
    if (!shader_.Build(kVertexShader, kFragmentShader)) {
        DevLog().error("ui: the interface shader cannot be built");
        glFailed_ = true;
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout along with the buffer bound at each pointer
    // call, so both must be bound before the pointers are set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    glReady_ = true;
    return true;
}

unsigned UiRenderer::Upload(const std::shared_ptr<UiTexture>& texture) {
    // A texture not seen before gets an entry with name 0, which leads to a new GL name below.
    GpuTexture& gpu = textures_[texture.get()];
    // A texture freed and another made at the same address is a new texture.
    if (gpu.name != 0 && gpu.source.lock() != texture) {
        gpu.version = 0;
    }
    gpu.source = texture;
    // An unchanged version costs no transfer. The texture is not bound on this path, so the caller
    // has to bind the returned name.
    if (gpu.name != 0 && gpu.version == texture->version()) {
        return gpu.name;
    }
    if (gpu.name == 0) {
        glGenTextures(1, &gpu.name);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = texture->version();
    return gpu.name;
}

int UiRenderer::Flush(const Batch& batch, const glm::ivec2& framebuffer) {
    // Draw starts with an empty batch that has no texture; leaving here keeps Upload from
    // dereferencing it.
    if (batch.vertices.empty()) {
        return 0;
    }
    if (batch.clipped) {
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec2 lo(glm::floor(batch.clip.min));
        const glm::ivec2 size(glm::ceil(batch.clip.size));
        // A negative width or height is an error to glScissor, hence the floor of zero.
        glScissor(lo.x, lo.y, std::max(0, size.x), std::max(0, size.y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, Upload(batch.texture));
    // The buffer is given new storage for each batch, so draws already queued keep the vertices
    // they were issued with.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    DriverAllocationScope::Run(
        [&] { glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size())); });
    (void)framebuffer;
    return 1;
}

int UiRenderer::Draw(const std::vector<Canvas*>& canvases, const glm::ivec2& framebuffer) {
    FollowContext();
    if (!EnsureGl()) {
        return 0;
    }
    ReleaseUnused();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is blended with its own factors so that coverage adds up: 0.5 over 0.5 leaves 0.5 +
    // 0.5 * 0.5 = 0.75 in the framebuffer.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    shader_.Use();
    shader_.Set("uScreen", glm::vec2(framebuffer));
    shader_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Binding the vertex array does not restore the array buffer binding, which glBufferData in
    // Flush needs.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    int drawCalls = 0;
    Batch batch{nullptr, false, {}, {}};
    for (Canvas* canvas : canvases) {
        for (const Canvas::DrawItem& item : canvas->DrawList()) {
            Graphic* graphic = item.graphic;
            const RectTransform* rect = graphic->rectTransform();
            if (!rect) {
                continue;
            }
            // Comes before the texture is asked for, so whatever the graphic prepares for its
            // scale is in the texture used here.
            graphic->PrepareTexture(std::abs(rect->transform()->lossyScale().x));
            std::shared_ptr<UiTexture> texture = graphic->mainTexture();
            if (!texture) {
                continue;
            }
            UiMesh mesh(rect->transform()->localToWorldMatrix());
            graphic->BuildMesh(mesh);
            if (mesh.vertices().empty()) {
                continue;
            }
            // Clip rectangles are compared only when both sides are clipped; for unclipped
            // graphics their contents do not matter.
            const bool sameClip =
                batch.clipped == item.clipped &&
                (!item.clipped || (batch.clip.min == item.clip.min && batch.clip.size == item.clip.size));
            // Only neighbours are merged, which keeps the back-to-front order: textures A, B, A
            // make three batches, not two.
            if (batch.texture != texture || !sameClip) {
                drawCalls += Flush(batch, framebuffer);
                batch = Batch{texture, item.clipped, item.clip, {}};
            }
            batch.vertices.insert(batch.vertices.end(), mesh.vertices().begin(), mesh.vertices().end());
        }
    }
    // The last batch has met no mismatch to flush it, so it is still pending.
    drawCalls += Flush(batch, framebuffer);
    // A scissor left on would cut whatever is drawn next, including a camera drawn between
    // canvases.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    return drawCalls;
}

}  // namespace rs
