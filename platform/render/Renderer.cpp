/*
 * Draws each frame of the scene with OpenGL: ordinary cameras first, then overlay passes, then
 * cameras placed among canvases that no pass has drawn yet. For each camera, enabled components
 * are gathered from their ComponentList; meshes are culled, batched and drawn instanced, and
 * sprites, particles, lines and trails follow as blended billboards. GL objects are created on the
 * first frame, once the window's context is current. The parts share GL state, so each sets what
 * it needs and puts back what the next relies on.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <epoxy/gl.h>

#include "platform/render/BillboardBatch.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/BlurPass.h"
#include "platform/render/Camera.h"
#include "platform/render/ComponentList.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace rs {

namespace {

Renderer* g_renderer = nullptr;

// The instance matrix fills locations 3 to 6, so the colour starts at 7. For an axis scaled by 2,
// the normal's part is divided by 4 and multiplied by 2, giving the needed factor of one half. The
// lower bound avoids dividing by zero on a flattened axis.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUv;
layout(location = 9) in float iLit;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vLit;
void main() {
    mat3 basis = mat3(iModel);
    // Dividing by the squared axis scales gives the inverse-transpose of rotation * scale.
    vec3 scale2 = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    vNormal = basis * (aNormal / max(scale2, vec3(1e-8)));
    vUv = aUv * iUv.xy + iUv.zw;
    vColor = iColor;
    vLit = iLit;
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
})";

// Compiled twice: with TEXTURED for materials with a main texture, without it for plain colours
// (which then skip texture sampling, the dearest step on a software renderer).
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vLit;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
void main() {
#ifdef TEXTURED
    vec4 base = texture(uTex, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * facing);
    fragColor = vec4(mix(base.rgb, lit, vLit), base.a);
})";

const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

const char* kBillboardFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUv) * vColor; })";

// Objects drawn smaller than these many pixels across use the coarser meshes.
constexpr float kCoarseBelowPixels = 40.0f;
constexpr float kTinyBelowPixels = 14.0f;

// A sphere around the object's mesh: the generated meshes reach at most 1.12 units from their centre
// along a scaled axis (the plane 5 * sqrt(2)).
float BoundingRadius(const glm::mat4& model, PrimitiveType mesh) {
    // The length of each of the first three columns is the scale along that axis; the largest
    // covers the others.
    const float extent = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                   glm::length(glm::vec3(model[2]))});
    // A little above the real reach, to absorb rounding. A plane whose largest scale is 2 gets a
    // radius of 14.2.
    return extent * (mesh == PrimitiveType::Plane ? 7.1f : 1.2f);
}

// Picks the mesh detail, where a higher number is coarser: 50 pixels gives 0, 30 gives 1 and 10
// gives 2.
int DetailFor(float pixelsAcross) {
    return pixelsAcross < kTinyBelowPixels ? 2 : pixelsAcross < kCoarseBelowPixels ? 1 : 0;
}

// Estimates how many pixels across an object is drawn by the camera.
class PixelSizer {
public:
    // pixelsPerUnit_ is the pixels one unit covers, at depth 1 for a perspective camera. With a 60
    // degree field of view and 1080 pixels of height it is 1080 / (2 * tan 30), about 935. The
    // lower bounds keep a zero size or angle from dividing by zero.
    PixelSizer(const Camera& camera, int screenHeight)
        : eye_(camera.transform()->position()),
          forward_(camera.transform()->forward()),
          orthographic_(camera.orthographic),
          pixelsPerUnit_(
              camera.orthographic
                  ? static_cast<float>(screenHeight) / (2.0f * std::max(camera.orthographicSize, 1e-4f))
                  : static_cast<float>(screenHeight) /
                        (2.0f * std::tan(glm::radians(std::max(camera.fieldOfView, 1e-3f)) * 0.5f))) {}

    // Uses the largest axis scale as the object's size. With 935 pixels per unit, a unit object at
    // depth 10 measures about 94 pixels and one at depth 30 about 31, which takes detail 1.
    float PixelsAcross(const glm::mat4& model) const {
        const float extent = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                       glm::length(glm::vec3(model[2]))});
        if (orthographic_) {
            return extent * pixelsPerUnit_;
        }
        const float depth = glm::dot(glm::vec3(model[3]) - eye_, forward_);
        // An origin level with or behind the eye has no usable depth, yet a large object there may
        // still reach into view, so it counts as huge and gets the full mesh.
        return depth > 1e-3f ? extent * pixelsPerUnit_ / depth : 1e9f;
    }

private:
    glm::vec3 eye_;
    glm::vec3 forward_;
    bool orthographic_;
    float pixelsPerUnit_;
};

bool Visible(const Camera& camera, const Component& component) {
    return camera.Sees(component.gameObject()->layer());
}

}  // namespace

// Instances of one frame grouped by (transparent, mesh, texture); the map orders opaque batches
// first. Kept between frames so the vectors keep their storage.
struct Renderer::MeshBatches {
    // The int is an index into meshes_, combining detail and type. As false sorts before true,
    // opaque keys come first.
    std::map<std::tuple<bool, int, GLuint>, std::vector<GpuMesh::Instance>> byKey;
};

Renderer* Renderer::Current() {
    return g_renderer;
}

// The newest renderer becomes the one Current returns.
Renderer::Renderer(Window* window) : window_(window), meshBatches_(std::make_unique<MeshBatches>()) {
    g_renderer = this;
}

Renderer::~Renderer() {
    // A renderer created later may have taken over the pointer; it must stay registered.
    if (g_renderer == this) {
        g_renderer = nullptr;
    }
    if (glReady_ && window_) {
        window_->MakeCurrent();  // GL objects below are released with the context current
    }
}

// Needs the window's context current, which is why DrawFrame calls it and the constructor does
// not.
void Renderer::InitGl() {
    plainMeshShader_ = std::make_unique<ShaderProgram>();
    plainMeshShader_->Build(kMeshVertex, (std::string("#version 330 core\n") + kMeshFragment).c_str());
    meshShader_ = std::make_unique<ShaderProgram>();
    billboardShader_ = std::make_unique<ShaderProgram>();
    // GLSL wants the version line before anything else, so the define is placed between it and the
    // shared source.
    meshShader_->Build(kMeshVertex,
                       (std::string("#version 330 core\n#define TEXTURED\n") + kMeshFragment).c_str());
    billboardShader_->Build(kBillboardVertex, kBillboardFragment);
    // The order fixes the index DrawMeshes computes: all types of detail 0, then of 1, then of 2.
    for (int detail = 0; detail < MeshFactory::kDetailLevels; ++detail) {
        for (int i = 0; i < static_cast<int>(PrimitiveType::Count); ++i) {
            auto mesh = std::make_unique<GpuMesh>();
            mesh->Upload(MeshFactory::Shared(static_cast<PrimitiveType>(i), detail));
            meshes_.push_back(std::move(mesh));
        }
    }
    textures_ = std::make_unique<TextureCache>();
    billboards_ = std::make_unique<BillboardBatch>();
    sceneTarget_ = std::make_unique<RenderTarget>();
    blur_ = std::make_unique<BlurPass>();
    glReady_ = true;
}

void Renderer::AddOverlayPass(int order, const void* token, OverlayPass pass) {
    // upper_bound places a new pass behind those of equal order, so equals run in the order they
    // were added. Adding 10 to 0, 10, 20 puts it third.
    const auto after = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                        [](int o, const Overlay& overlay) { return o < overlay.order; });
    overlays_.insert(after, Overlay{order, token, std::move(pass)});
}

// Removes every pass added with this token, not just the first.
void Renderer::RemoveOverlayPass(const void* token) {
    std::erase_if(overlays_, [token](const Overlay& overlay) { return overlay.token == token; });
}

// Draws the frame and, unless presenting is switched off, swaps it onto the screen.
void Renderer::EndFrame() {
    if (!window_ || !window_->isOpen()) {
        return;
    }
    DrawFrame();
    if (present_) {
        window_->SwapBuffers();
    }
}

void Renderer::DrawFrame() {
    if (!window_ || !window_->isOpen()) {
        return;
    }
    window_->MakeCurrent();
    if (!glReady_) {
        InitGl();
    }
    // Cleared before the size check, so a minimised window reports zeros and not the last frame's
    // counts.
    stats_ = {};
    const glm::ivec2 size = window_->drawableSize();
    // Leaving here keeps a pending capture waiting for the next frame that has a size.
    if (size.x <= 0 || size.y <= 0) {
        return;  // minimised: nothing to draw into
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    std::vector<Camera*> cameras = Camera::allCameras();
    // These cameras are drawn later, between or after the overlay passes.
    std::erase_if(cameras, [](const Camera* camera) { return camera->amongCanvases; });
    // With no camera to clear the screen, the buffer would keep whatever it held before.
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        DrawCamera(*camera, size.x, size.y);
    }
    // Emptied before the overlays run, so a camera that a pass draws through DrawAmongCanvases is
    // remembered and the loop below skips it.
    drawnAmongCanvases_.clear();
    DrawOverlays(size.x, size.y);
    const RenderContext context{size.x, size.y, &stats_};
    for (const Camera* camera : Camera::camerasAmongCanvases()) {
        DrawAmongCanvases(*camera, context);
    }
    // Read after everything is drawn but before EndFrame swaps, since a swap leaves the back
    // buffer's contents undefined.
    if (capturePending_) {
        ReadBack(size.x, size.y);
        capturePending_ = false;
    }
}

// Draws a camera at most once per frame, however often it is asked for.
void Renderer::DrawAmongCanvases(const Camera& camera, const RenderContext& context) {
    if (std::find(drawnAmongCanvases_.begin(), drawnAmongCanvases_.end(), &camera) !=
        drawnAmongCanvases_.end()) {
        return;
    }
    drawnAmongCanvases_.push_back(&camera);
    DrawCamera(camera, context.width, context.height);
    // DrawCamera turns depth testing on and may bind another framebuffer, so the state promised to
    // overlay passes in RenderContext is set up again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, context.width, context.height);
    glDisable(GL_DEPTH_TEST);
}

// Draws one camera's view, straight to the screen or, with an enabled BlurEffect, into
// sceneTarget_ first.
void Renderer::DrawCamera(const Camera& camera, int width, int height) {
    ++stats_.cameras;
    const BlurEffect* blur = camera.GetComponent<BlurEffect>();
    const bool blurred = blur && blur->isActiveAndEnabled();
    if (blurred) {
        sceneTarget_->Ensure(width, height, true);
        sceneTarget_->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    // glClear obeys the depth mask; with writes off the depth buffer would keep its old values.
    glDepthMask(GL_TRUE);
    // A blurred camera clears colour whatever its flags say, because the shared offscreen target
    // may still hold another camera's or frame's picture. Without blur, the Depth flag keeps the
    // colours already drawn and lays this view over them.
    if (camera.clearFlags == CameraClearFlags::SolidColor || blurred) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(camera);
    DrawBillboards(camera);
    if (blurred) {
        // Blurring needs the finished scene, so it comes last; the draw calls it returns are added
        // to the frame's count.
        stats_.drawCalls +=
            blur_->Apply(sceneTarget_->texture(), width, height, blur->blurSize, blur->iterations);
    }
}

void Renderer::DrawMeshes(const Camera& camera) {
    auto& batches = meshBatches_->byKey;
    // Empties the lists but keeps the keys and their storage, so batches unused by this camera
    // stay in the map and are skipped when drawing.
    for (auto& [key, instances] : batches) {
        instances.clear();
    }
    const PixelSizer sizer(camera, Screen::height());
    const Frustum frustum(camera.viewProjectionMatrix());
    for (const MeshRenderer* renderer : ComponentList<MeshRenderer>::All()) {
        if (!Visible(camera, *renderer)) {
            continue;
        }
        const Material& m = renderer->material;
        const glm::mat4 model = renderer->transform()->localToWorldMatrix();
        // The fourth column of the matrix is the object's position, the centre of its bounding
        // sphere.
        if (!frustum.Intersects(glm::vec3(model[3]), BoundingRadius(model, renderer->mesh))) {
            continue;
        }
        // Keeps a stored value outside the enum from indexing past meshes_.
        const int type =
            std::clamp(static_cast<int>(renderer->mesh), 0, static_cast<int>(PrimitiveType::Count) - 1);
        const int detail = DetailFor(sizer.PixelsAcross(model));
        // Matches the upload order in InitGl. With seven types, a capsule (3) at detail 1 is mesh
        // 1 * 7 + 3 = 10.
        const int mesh = detail * static_cast<int>(PrimitiveType::Count) + type;
        // Scale and offset share one vector, read in the shader as iUv.xy and iUv.zw. The last
        // value is the lit factor: 0 shows the plain colour, 1 the shaded one.
        batches[{m.transparent(), mesh, textures_->Get(m.mainTexture)}].push_back(
            {model, m.color, glm::vec4(m.mainTextureScale, m.mainTextureOffset), m.unlit ? 0.0f : 1.0f});
    }
    // Uniforms belong to a program, and a batch may use either one, so both are filled in.
    PrepareMeshShader(*plainMeshShader_, camera);
    PrepareMeshShader(*meshShader_, camera);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_CULL_FACE);
    // Triangles that run clockwise on screen count as front faces; the others are culled.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const auto& [key, instances] : batches) {
        if (instances.empty()) {
            continue;
        }
        const bool transparent = std::get<0>(key);
        // Blended surfaces are tested against depth but do not write it, so they don't hide one
        // another. Transparent batches sort last, so no opaque batch follows with writes off.
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const GLuint texture = std::get<2>(key);
        (texture == textures_->white() ? plainMeshShader_ : meshShader_)->Use();
        glBindTexture(GL_TEXTURE_2D, texture);
        stats_.drawCalls +=
            meshes_[static_cast<size_t>(std::get<1>(key))]->DrawInstanced(instances.data(), instances.size());
        stats_.meshInstances += static_cast<int>(instances.size());
    }
    // Undoes what transparent batches may have set.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void Renderer::PrepareMeshShader(const ShaderProgram& shader, const Camera& camera) {
    shader.Use();
    shader.Set("uViewProjection", camera.viewProjectionMatrix());
    shader.Set("uTex", 0);
    // The light's forward is the way its rays travel; the fragment shader negates it to compare
    // with the normal.
    if (const Light* light = Light::active()) {
        shader.Set("uLightDirection", light->transform()->forward());
        shader.Set("uLightColor", glm::vec3(light->color) * light->intensity);
        shader.Set("uAmbient", glm::vec3(light->ambient));
    } else {
        // Without a light, full ambient and a black light colour leave each object's own colour
        // unchanged.
        shader.Set("uLightDirection", glm::vec3(0, -1, 0));
        shader.Set("uLightColor", glm::vec3(0.0f));
        shader.Set("uAmbient", glm::vec3(1.0f));
    }
}

// Collects sprites, particles, lines and trails into one batch and draws it after the meshes, so
// their depth can hide what lies behind them.
void Renderer::DrawBillboards(const Camera& camera) {
    const Transform* eye = camera.transform();
    // The camera's right and up axes are what lets the quads face it, so the batch is begun anew
    // for each camera.
    billboards_->Begin(eye->right(), eye->up(), eye->position());
    for (const SpriteRenderer* sprite : ComponentList<SpriteRenderer>::All()) {
        if (Visible(camera, *sprite)) {
            const glm::vec3 scale = sprite->transform()->lossyScale();
            billboards_->AddQuad(textures_->Get(sprite->sprite), sprite->transform()->position(),
                                 sprite->size * glm::vec2(scale), sprite->color, sprite->flipX, sprite->flipY,
                                 sprite->region);
        }
    }
    for (const ParticleSystem* system : ComponentList<ParticleSystem>::All()) {
        if (!Visible(camera, *system)) {
            continue;
        }
        const GLuint texture =
            system->texture.empty() ? textures_->softDot() : textures_->Get(system->texture);
        for (const ParticleSystem::Particle& p : system->particles()) {
            billboards_->AddQuad(texture, system->WorldPosition(p), glm::vec2(p.size),
                                 system->CurrentColor(p));
        }
    }
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    for (const LineRenderer* line : ComponentList<LineRenderer>::All()) {
        // Fewer than two points make no strip, and a single one would make the division below 0 /
        // 0.
        if (!Visible(camera, *line) || line->positionCount() < 2) {
            continue;
        }
        const std::vector<glm::vec3> points = line->WorldPoints();
        widths.resize(points.size());
        colors.resize(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            // Runs from 0 at the first point to 1 at the last: three points get 0, 0.5 and 1.
            const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            widths[i] = glm::mix(line->startWidth, line->endWidth, t);
            colors[i] = glm::mix(line->startColor, line->endColor, t);
        }
        billboards_->AddStrip(textures_->Get(line->texture), points, widths, colors);
    }
    for (const TrailRenderer* trail : ComponentList<TrailRenderer>::All()) {
        if (!Visible(camera, *trail)) {
            continue;
        }
        const std::vector<glm::vec3> points = trail->WorldPoints();
        if (points.size() < 2) {
            continue;
        }
        widths.resize(points.size());
        colors.resize(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            // Oldest first: the tail gets the end width and colour, the head the start ones.
            const float age = trail->AgeFraction(i);
            widths[i] = glm::mix(trail->startWidth, trail->endWidth, age);
            colors[i] = glm::mix(trail->startColor, trail->endColor, age);
        }
        billboards_->AddStrip(textures_->Get(trail->texture), points, widths, colors);
    }
    stats_.billboardVertices += static_cast<int>(billboards_->vertexCount());
    billboardShader_->Use();
    billboardShader_->Set("uViewProjection", camera.viewProjectionMatrix());
    billboardShader_->Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    // Strips and flipped quads may show either side, so culling is off.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Billboards are hidden by nearer meshes but write no depth, so the clear corners of one quad
    // can't cut holes in another.
    glDepthMask(GL_FALSE);
    stats_.drawCalls += billboards_->Draw();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawOverlays(int width, int height) {
    if (overlays_.empty()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const RenderContext context{width, height, &stats_};
    // Iterates over a copy, so a pass may add or remove passes while running; such changes take
    // effect from the next frame.
    for (const Overlay& overlay : std::vector<Overlay>(overlays_)) {
        overlay.pass(context);
        // A pass may bind its own framebuffer or change the viewport, so the next one gets the
        // promised state again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_DEPTH_TEST);
}

// Copies the screen's pixels into captured_, four bytes each. OpenGL counts rows from the bottom,
// so the first row stored is the lowest on screen.
void Renderer::ReadBack(int width, int height) {
    captured_.width = width;
    captured_.height = height;
    captured_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, matching the size reserved above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, captured_.rgba.data());
}

}  // namespace rs
