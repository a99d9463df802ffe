// The shipped boot scene wired into the game: a queued clip and a window's
// show sound reach the audio log through the sound group at the saved volume,
// and Escape reaches the back-press listeners.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/InputScript.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/VolumeController.h"
#include "ui/windows/BackPressRegistry.h"
#include "ui/windows/IBackPressListener.h"
#include "ui/windows/UIWindow.h"

namespace game::audio {

class BackScreen : public platform::Behaviour, public windows::IBackPressListener {
    HF_TYPE_BODY(BackScreen)
public:
    int presses = 0;
    bool OnBackPress() override {
        ++presses;
        return true;
    }
};
HF_TYPE(BackScreen, "Tests.Game.Ui.BackScreen", HF_BASES(platform::Behaviour))

namespace {

const platform::AudioEvent* Played(const std::string& clip) {
    const platform::AudioEvent* found = nullptr;
    for (const auto& event : platform::AudioLog::Events())
        if (event.clip == clip && event.kind != platform::AudioEventKind::Stop && event.kind != platform::AudioEventKind::End)
            found = &event;
    return found;
}

TEST(BootedAudio, ClipsAndWindowSoundsPlayAtTheSavedVolumeAndEscapeReachesTheListeners) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    auto* volume = platform::FindObjectOfType<VolumeController>();
    ASSERT_NE(volume, nullptr);
    volume->SetSoundVolume(0.5f);  // -40 dB on the sound group: a gain of 0.01
    run.Engine().StepFrames(AudioManager::kEnableAfterFrames + 1);
    platform::AudioLog::Clear();

    auto* hide = platform::Resources::Load<platform::AudioClip>("Sounds/WindowHide");
    auto* show = platform::Resources::Load<platform::AudioClip>("Sounds/WindowShow");
    ASSERT_NE(hide, nullptr);
    ASSERT_NE(show, nullptr);
    auto queued = std::make_shared<AudioClipInfo>();
    queued->audioClip = hide;
    AudioManager::PlayClip(queued);

    platform::GameObject& windowObject = platform::GameObject::Create("Chest");
    windowObject.AddComponent<platform::AudioSource>();
    auto& window = windowObject.AddComponent<windows::UIWindow>();
    window.windowName = "Chest";
    window.showSound.audioClip = show;
    run.Engine().StepFrames(2);
    window.Show();
    run.Engine().StepFrames(2);

    for (const char* clip : {"WindowHide", "WindowShow"}) {
        SCOPED_TRACE(clip);
        const platform::AudioEvent* event = Played(clip);
        ASSERT_NE(event, nullptr);
        EXPECT_FALSE(event->group.empty()) << "routed through the mixer";
        EXPECT_NEAR(event->effectiveVolume, event->volume * 0.01f, 1e-4f);
    }

    auto& screen = platform::GameObject::Create("Menu").AddComponent<BackScreen>();
    windows::BackPressRegistry::Instance()->AddListener(&screen);
    platform::InputScript().Back().Play();
    run.Engine().StepFrames(3);
    EXPECT_EQ(screen.presses, 1);
    gametest::ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace game::audio
