#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/RenderContext.h"
#include "platform/runtime/EngineSystem.h"

namespace rs {

class Window;
class Camera;
class GpuMesh;
class ShaderProgram;
class TextureCache;
class BillboardBatch;
class RenderTarget;
class BlurPass;

// Draws the scene from every enabled camera at the end of each frame, then the overlay passes,
// then shows the picture. Without a window (headless) it draws nothing and costs nothing.
class Renderer : public EngineSystem {
public:
    using OverlayPass = std::function<void(const RenderContext&)>;

    explicit Renderer(Window* window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the running game, nullptr when none was made.
    static Renderer* Current();

    void EndFrame() override;
    // Draws the current scene into the back buffer without presenting it.
    void DrawFrame();

    // Passes run after the 3D picture in ascending order; a token removes all of its passes.
    void AddOverlayPass(int order, const void* token, OverlayPass pass);
    void RemoveOverlayPass(const void* token);

    // Draws a camera that stands among the canvases now, from inside an overlay pass; one that no
    // pass drew in a frame is drawn after the overlays, over them.
    void DrawAmongCanvases(const Camera& camera, const RenderContext& context);

    // The next drawn frame is read back before it is shown (capturedFrame()).
    void CaptureNextFrame() { capturePending_ = true; }
    const Image& capturedFrame() const { return captured_; }

    const RenderStats& lastFrameStats() const { return stats_; }
    bool headless() const { return window_ == nullptr; }
    void SetPresentEnabled(bool on) { present_ = on; }  // benchmarks skip the swap

private:
    struct MeshBatches;
    struct Overlay {
        int order;
        const void* token;
        OverlayPass pass;
    };

    void InitGl();
    void DrawCamera(const Camera& camera, int width, int height);
    void DrawMeshes(const Camera& camera);
    void PrepareMeshShader(const ShaderProgram& shader, const Camera& camera);
    void DrawBillboards(const Camera& camera);
    void DrawOverlays(int width, int height);
    void ReadBack(int width, int height);

    Window* window_;
    bool glReady_ = false;
    bool capturePending_ = false;
    bool present_ = true;
    Image captured_;
    RenderStats stats_;
    std::vector<Overlay> overlays_;
    std::vector<const Camera*> drawnAmongCanvases_;  // this frame's
    std::unique_ptr<ShaderProgram> meshShader_;      // textured
    std::unique_ptr<ShaderProgram> plainMeshShader_;
    std::unique_ptr<ShaderProgram> billboardShader_;
    std::vector<std::unique_ptr<GpuMesh>> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<BillboardBatch> billboards_;
    std::unique_ptr<RenderTarget> sceneTarget_;
    std::unique_ptr<BlurPass> blur_;
    std::unique_ptr<MeshBatches> meshBatches_;
};

}  // namespace rs
