#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/SavedDataType.h"
#include "framework/state/StateManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/framework/FrameworkWorld.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/audio/VolumeController.h"
#include "ui/audio/VolumeEvents.h"
#include "ui/audio/VolumeUIController.h"
#include "ui/pointer/PointerRelays.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/UiTypes.h"

namespace game::audio {
namespace {

float Level(const char* name) {
    float dB = 0;
    EXPECT_TRUE(platform::AudioMixer::Main().GetFloat(name, dB));
    return dB;
}

// Notes what the listeners and the bus hand it.
class VolumeRecorder : public platform::Behaviour {
    HF_TYPE_BODY(VolumeRecorder)
public:
    std::vector<std::pair<char, float>> heard;
    void Sound(float v) { heard.push_back({'s', v}); }
    void Music(float v) { heard.push_back({'m', v}); }
    void OnMusic(const MusicVolumeChanged& e) { heard.push_back({'m', e.NewValue}); }
    void OnSound(const SoundVolumeChanged& e) { heard.push_back({'s', e.NewValue}); }
};
HF_TYPE(VolumeRecorder, "Tests.Game.Ui.VolumeRecorder", HF_BASES(platform::Behaviour))

TEST(VolumeLevelTest, VolumeToDecibels) {
    struct Case {
        float volume, music, sound;
    };
    const Case cases[] = {{0, -80, -80}, {0.5f, -45, -40}, {1, -10, 0}, {1.5f, -10, 0}, {-0.2f, -80, -80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_NEAR(AudioSettingsBehaviour::MusicDecibels(c.volume), c.music, 1e-4);
        EXPECT_NEAR(AudioSettingsBehaviour::SoundDecibels(c.volume), c.sound, 1e-4);
    }
}

// A core with a state manager that keeps VolumeData in the player preferences.
class VolumeTest : public frameworktest::FrameworkWorld {
protected:
    VolumeTest() {
        general::RegisterUiComponents();
        StartCore();
        types->Add<VolumeData>();
        core->SetStateManager(std::make_unique<framework::StateManager>(
            Models(), std::make_unique<framework::PreferencesJsonSerializer>(), types));
    }

    // The settings scene's pair, initialised as the controllers host would.
    VolumeController& Start() {
        platform::GameObject& go = platform::GameObject::Create("Settings");
        VolumeModel& model = go.AddComponent<VolumeModel>();
        VolumeController& controller = go.AddComponent<VolumeController>();
        controller.SetModel(&model);
        controller.SetEventManager(&Bus());
        controller.Initialize();
        return controller;
    }

    std::shared_ptr<framework::SavedDataTypes> types = std::make_shared<framework::SavedDataTypes>();
};

TEST_F(VolumeTest, FirstStartIsFullVolumeOnTheMixer) {
    VolumeController& controller = Start();
    EXPECT_EQ(controller.GetMusicVolume(), 1);
    EXPECT_EQ(controller.GetSoundVolume(), 1);
    EXPECT_NEAR(Level("VolumeMusic"), -10, 1e-4);
    EXPECT_NEAR(Level("VolumeSound"), 0, 1e-4);
}

TEST_F(VolumeTest, SetStoresAsGivenAppliesClampedAndPublishesEachTime) {
    VolumeController& controller = Start();
    VolumeRecorder& recorder = platform::GameObject::Create("Recorder").AddComponent<VolumeRecorder>();
    Bus().Subscribe<MusicVolumeChanged>(&recorder, &VolumeRecorder::OnMusic);
    Bus().Subscribe<SoundVolumeChanged>(&recorder, &VolumeRecorder::OnSound);

    controller.SetMusicVolume(1.5f);
    EXPECT_EQ(controller.GetMusicVolume(), 1.5f) << "the record keeps what the slider gave";
    EXPECT_NEAR(Level("VolumeMusic"), -10, 1e-4);
    controller.SetMusicVolume(1.5f);
    controller.SetSoundVolume(-0.2f);
    EXPECT_EQ(controller.GetSoundVolume(), -0.2f);
    EXPECT_NEAR(Level("VolumeSound"), -80, 1e-4);
    EXPECT_EQ(recorder.heard, (std::vector<std::pair<char, float>>{{'m', 1.5f}, {'m', 1.5f}, {'s', -0.2f}}));
}

TEST_F(VolumeTest, MusicSavedAtASavePointIsOnTheMixerRightAfterTheNextStart) {
    VolumeController& first = Start();
    first.SetMusicVolume(0.2f);
    first.GetModel()->Save();
    EXPECT_EQ(platform::PlayerPrefs::GetString(platform::TypeOf<VolumeData>().fullName),
              R"({"SoundVolume":1.0,"MusicVolume":0.2})");

    // The next start: a new settings scene and a new routing object, the mixer back at 0 dB.
    platform::DestroyImmediate(first.GetGameObject());
    platform::DestroyImmediate(AudioSettingsBehaviour::Instance().GetGameObject());
    platform::AudioMixer::Main().ClearFloat("VolumeMusic");
    platform::AudioMixer::Main().ClearFloat("VolumeSound");

    VolumeController& next = Start();
    EXPECT_NEAR(next.GetMusicVolume(), 0.2f, 1e-6);
    EXPECT_NEAR(Level("VolumeMusic"), -66, 1e-4);
    EXPECT_NEAR(Level("VolumeSound"), 0, 1e-4);
}

TEST_F(VolumeTest, RefreshTellsSoundThenMusicListenersWithoutStoring) {
    VolumeController& controller = Start();
    controller.GetModel()->Data().MusicVolume = 0.37f;
    VolumeRecorder& recorder = platform::GameObject::Create("Recorder").AddComponent<VolumeRecorder>();
    controller.AddSoundVolumeListener({&recorder, &VolumeRecorder::Sound});
    controller.AddMusicVolumeListener({&recorder, &VolumeRecorder::Music});
    controller.Refresh();
    EXPECT_EQ(recorder.heard, (std::vector<std::pair<char, float>>{{'s', 1.f}, {'m', 0.37f}}));
    EXPECT_NEAR(Level("VolumeMusic"), -10, 1e-4) << "Refresh applies nothing";

    controller.RemoveMusicVolumeListener({&recorder, &VolumeRecorder::Music});
    recorder.heard.clear();
    controller.Refresh();
    EXPECT_EQ(recorder.heard.size(), 1u);
}

TEST_F(VolumeTest, RoutingAndANewInstanceAfterDestruction) {
    AudioSettingsBehaviour& settings = AudioSettingsBehaviour::Instance();
    EXPECT_EQ(settings.GetGameObject().Name(), "AudioSettings");
    ASSERT_NE(settings.templateSource, nullptr);
    auto& source = platform::GameObject::Create("Fx").AddComponent<platform::AudioSource>();
    EXPECT_EQ(settings.RouteToSoundGroup(&source), &source);
    EXPECT_EQ(source.outputAudioMixerGroup, &platform::AudioMixer::Main().Sound());
    settings.RouteToMusicGroup(&source);
    EXPECT_EQ(source.outputAudioMixerGroup, &platform::AudioMixer::Main().Music());
    EXPECT_EQ(settings.RouteToSoundGroup(nullptr), nullptr);

    EXPECT_EQ(&AudioSettingsBehaviour::Instance(), &settings);
    platform::DestroyImmediate(settings.GetGameObject());
    AudioSettingsBehaviour& again = AudioSettingsBehaviour::Instance();
    EXPECT_FALSE(platform::IsDestroyed(&again));
}

// A settings slider shown over the controller: a slider and a label on the view's object.
template <class View>
View& MakeSlider(VolumeController& controller) {
    platform::GameObject& go = platform::GameObject::Create("Slider");
    go.SetActive(false);
    View& view = go.AddComponent<View>();
    view.slider = &go.AddComponent<platform::Slider>();
    view.label = &go.AddComponent<platform::Text>();
    view.SetController(&controller);
    go.SetActive(true);
    return view;
}

TEST_F(VolumeTest, ASliderDragMovesTheLabelOnlyAndTheReleaseStoresOnce) {
    struct Case {
        const char* name;
        bool music;
        const char* parameter;
        float releasedDb;
    };
    for (const Case& c : {Case{"music", true, "VolumeMusic", -66}, Case{"sound", false, "VolumeSound", -64}}) {
        SCOPED_TRACE(c.name);
        VolumeController& controller = Start();
        VolumeRecorder& recorder = platform::GameObject::Create("Recorder").AddComponent<VolumeRecorder>();
        Bus().Subscribe<MusicVolumeChanged>(&recorder, &VolumeRecorder::OnMusic);
        Bus().Subscribe<SoundVolumeChanged>(&recorder, &VolumeRecorder::OnSound);
        VolumeUIController& view = c.music ? static_cast<VolumeUIController&>(MakeSlider<MusicVolumeUIController>(controller))
                                           : MakeSlider<SoundVolumeUIController>(controller);
        platform::Slider& slider = *view.slider;
        const float before = Level(c.parameter);
        controller.Refresh();
        EXPECT_EQ(view.label->GetText(), "100%");

        for (float dragged : {0.8f, 0.5f, 0.2f}) slider.SetValue(dragged);
        EXPECT_EQ(view.label->GetText(), "20%");
        EXPECT_NEAR(Level(c.parameter), before, 1e-4) << "a drag leaves the mixer";
        EXPECT_EQ(c.music ? controller.GetMusicVolume() : controller.GetSoundVolume(), 1.f);
        EXPECT_TRUE(recorder.heard.empty());

        auto* relay = slider.GetGameObject().GetComponent<pointer::PointerUpHandler>();
        ASSERT_NE(relay, nullptr) << "the view adds the release relay to its slider";
        platform::PointerEventData release;
        relay->OnPointerUp(release);
        EXPECT_NEAR(c.music ? controller.GetMusicVolume() : controller.GetSoundVolume(), 0.2f, 1e-6);
        EXPECT_NEAR(Level(c.parameter), c.releasedDb, 1e-3);
        ASSERT_EQ(recorder.heard.size(), 1u) << "published once, on release";
        EXPECT_NEAR(recorder.heard[0].second, 0.2f, 1e-6);

        // Refresh at 0.37 sets slider and label without storing or publishing.
        recorder.heard.clear();
        (c.music ? controller.GetModel()->Data().MusicVolume : controller.GetModel()->Data().SoundVolume) = 0.37f;
        controller.Refresh();
        EXPECT_NEAR(slider.Value(), 0.37f, 1e-6);
        EXPECT_EQ(view.label->GetText(), "37%");
        EXPECT_TRUE(recorder.heard.empty());
        EXPECT_NEAR(Level(c.parameter), c.releasedDb, 1e-3);
        view.Display(0.999f);
        EXPECT_EQ(view.label->GetText(), "99%");

        // Hidden, the slider follows nothing and its release stores nothing.
        view.Disable();
        controller.Refresh();
        slider.SetValue(0.6f);
        relay->OnPointerUp(release);
        EXPECT_EQ(view.label->GetText(), "99%");
        EXPECT_TRUE(recorder.heard.empty());

        platform::DestroyImmediate(view.GetGameObject());
        platform::DestroyImmediate(recorder.GetGameObject());
        platform::DestroyImmediate(controller.GetGameObject());
    }
}

}  // namespace
}  // namespace game::audio
