#pragma once

namespace rs {

// Counters of one drawn frame.
struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int billboardVertices = 0;
    int cameras = 0;
};

// Handed to overlay passes: the drawable size in pixels, with the GL context current, the
// screen's framebuffer bound, the viewport covering it and depth testing off.
struct RenderContext {
    int width = 0;
    int height = 0;
    RenderStats* stats = nullptr;

    void CountDrawCalls(int calls) const {
        if (stats) {
            stats->drawCalls += calls;
        }
    }
};

}  // namespace rs
