#pragma once

namespace Corvex {

// What the main gun asks of the run's wave director (SpawnControler). Without one a fight is
// always running.
class WaveDirectorHook {
public:
    virtual ~WaveDirectorHook() = default;
    virtual bool IsEndWave() const { return false; }
};

}  // namespace Corvex
