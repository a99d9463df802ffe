#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/VolumeController.h"
#include "ui/windows/BackPressRegistry.h"
#include "ui/windows/WindowRegistrar.h"

namespace game::audio {
namespace {

float MusicLevel() {
    float dB = 0;
    EXPECT_TRUE(platform::AudioMixer::Main().GetFloat("VolumeMusic", dB));
    return dB;
}

// The shipped boot scene: music set to 0.2 before a save point is on the mixer
// as soon as the next run has started, before any slider is touched.
TEST(VolumeRestart, MusicSetBeforeASavePointIsOnTheMixerAtTheNextStart) {
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));  // the scene's first frames have run
        auto* controller = platform::FindObjectOfType<VolumeController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_NEAR(MusicLevel(), -10, 1e-4) << "first start: full volume";
        EXPECT_NE(AudioManager::instance(), nullptr);
        EXPECT_NE(windows::WindowRegistrar::Instance(), nullptr);
        EXPECT_NE(windows::BackPressRegistry::Instance(), nullptr);
        // The placeholder window sounds ship with the content.
        for (const char* clip : {"Sounds/WindowShow", "Sounds/WindowHide"}) {
            auto* loaded = platform::Resources::Load<platform::AudioClip>(clip);
            ASSERT_NE(loaded, nullptr) << clip;
            EXPECT_NEAR(loaded->Length(), 0.1f, 1e-3);
        }
        controller->SetMusicVolume(0.2f);
        run.Engine().Quit();  // a save point
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    EXPECT_NEAR(MusicLevel(), -66, 1e-4);
    EXPECT_NEAR(platform::FindObjectOfType<VolumeController>()->GetMusicVolume(), 0.2f, 1e-6);
    gametest::ExpectNoErrors(again.log);
}

}  // namespace
}  // namespace game::audio
