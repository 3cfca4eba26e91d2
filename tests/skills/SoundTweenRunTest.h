#pragma once

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/tween/TweenSystem.h"
#include "run/RunFixture.h"

namespace skills_test {

// The run test with the headless sound recorder and the tween system stepping, for screens whose
// feedback is cues and tweens.
class SoundTweenRunTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        audio = rs::AudioSystem::CreateHeadless();
        engine.AddSystem(audio.get());
        engine.AddSystem(&tweens);
    }
    void TearDown() override {
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        engine.RemoveSystem(audio.get());
        audio.reset();
        RunTest::TearDown();
    }
    rs::HeadlessAudioBackend& recorder() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }

    std::unique_ptr<rs::AudioSystem> audio;
    rs::TweenSystem tweens;
};

}  // namespace skills_test
