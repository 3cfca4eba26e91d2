#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace rs {

// A burst of copies of a sprite thrown out of the element's centre on the canvas: each flies at
// its own speed and angle, falls with gravity, shrinks and fades out over its life. It steps on
// game time (it pauses with the game and works headless) and draws no numbers from the game's
// random stream. The element's size is the size of one copy at its birth.
class UiParticles : public Graphic {
    RS_COMPONENT(UiParticles, Graphic)
public:
    struct Particle {
        glm::vec2 offset{0.0f};  // from the element's centre, in canvas units
        glm::vec2 velocity{0.0f};
        float age = 0;
    };

    std::string sprite;         // atlas sprite of each copy; empty: a plain square
    int count = 12;             // copies of one burst
    float lifetime = 0.9f;      // seconds
    glm::vec2 speed{250, 520};  // canvas units a second, drawn between x and y
    float spread = 360;         // degrees around straight up
    float gravity = -900;       // canvas units a second squared, along y
    float endScale = 0.3f;      // a copy's size at the end of its life, of its size at birth
    bool playOnAwake = false;   // also bursts each time the object is enabled again
    RS_FIELDS(RS_F(sprite), RS_F(count), RS_F(lifetime), RS_F(speed), RS_F(spread), RS_F(gravity),
              RS_F(endScale), RS_F(playOnAwake))

    // Throws a new burst, the copies of an earlier one gone.
    void Play();
    // Ends the burst at once.
    void Stop() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void BuildMesh(UiMesh& mesh) const override;
    std::shared_ptr<UiTexture> mainTexture() const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const Sprite* picture_ = nullptr;
    std::vector<Particle> particles_;
    std::minstd_rand draws_{0x5EED};
};

}  // namespace rs
