// The settings window of the shipped home location: the HUD button opens it
// with the stored values, the quality dropdown and the frame-rate toggle store
// and apply their settings (and keep them over a restart), the close buttons
// only hide it, and the save button runs one cloud save at a time and tells
// the player how it ended.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/audio/VolumeController.h"
#include "ui/audio/VolumeEvents.h"
#include "ui/audio/VolumeUIController.h"
#include "ui/settings/DropdownLocalizationUIController.h"
#include "ui/settings/DropdownQualityUIController.h"
#include "ui/settings/FrameRateUIController.h"
#include "ui/settings/QualityController.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/SettingsEvents.h"
#include "ui/settings/SettingsOpenButtonUIController.h"
#include "ui/settings/SettingsUIController.h"

namespace game::settings {

class GraphicRecorder : public platform::Behaviour {
    HF_TYPE_BODY(GraphicRecorder)
public:
    std::vector<std::pair<std::string, std::string>> changes;
    int volumeEvents = 0;
    int refreshes = 0;
    void Refreshed(int) { ++refreshes; }
    void OnGraphic(const SettingsGraphicChanged& e) { changes.emplace_back(e.OldValue, e.NewValue); }
    void OnMusic(const audio::MusicVolumeChanged&) { ++volumeEvents; }
};
HF_TYPE(GraphicRecorder, "Tests.Game.Ui.GraphicRecorder", HF_BASES(platform::Behaviour))

// A settings controller whose cloud save the test ends by hand.
class ScriptedSaveController : public SettingsController {
    HF_TYPE_BODY(ScriptedSaveController)
public:
    platform::Task<bool> ClickButtonSave() override {
        ++saves;
        pending = platform::TaskCompletionSource<bool>();
        return pending.GetTask();
    }
    int saves = 0;
    platform::TaskCompletionSource<bool> pending;
};
HF_TYPE(ScriptedSaveController, "Tests.Game.Ui.ScriptedSaveController", HF_BASES(SettingsController))

namespace {

template <class T>
T& Shipped() {
    T* found = platform::FindObjectOfType<T>(true);
    if (!found) throw platform::InvalidOperationError("the home location places no such view");
    return *found;
}

// The shipped game, standing at home.
struct HomeRun {
    explicit HomeRun(const std::filesystem::path& data) : game(data) {}
    bool Start() {
        return game.StartUp(true) &&
               game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; },
                                      120) &&
               (game.Engine().StepFrames(2), true);
    }
    SettingsUIController& Window() { return Shipped<SettingsUIController>(); }
    bool WindowShown() { return Window().targetObject.Get()->ActiveInHierarchy(); }
    void PressOpen() { Shipped<SettingsOpenButtonUIController>().button.Get()->onClick.Invoke(); }
    gametest::BootedGame game;
};

class SettingsHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.Start());
        quality = platform::FindObjectOfType<QualityController>();
        ASSERT_NE(quality, nullptr) << "the boot scene places the quality controller";
        recorder = &platform::GameObject::Create("Recorder").AddComponent<GraphicRecorder>();
        GameManager::Instance()->Bus()->Subscribe<SettingsGraphicChanged>(recorder, &GraphicRecorder::OnGraphic);
        GameManager::Instance()->Bus()->Subscribe<audio::MusicVolumeChanged>(recorder, &GraphicRecorder::OnMusic);
    }
    void TearDown() override { gametest::ExpectNoErrors(run.game.log); }

    platform::testing::TemporaryFolder data;
    HomeRun run{data.Path()};
    QualityController* quality = nullptr;
    GraphicRecorder* recorder = nullptr;
};

TEST_F(SettingsHome, TheFirstStartStoresTheEnginesLevelAndLeavesTheRateUnlimited) {
    EXPECT_EQ(quality->GetModel()->Data().QualityLevel, 2) << "the shipped starting level";
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(quality->GetModel()->Data().IsFrameRateClamped);
    EXPECT_EQ(platform::Application::targetFrameRate(), -1);
    EXPECT_EQ(platform::QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_TRUE(recorder->changes.empty()) << "nothing was chosen";
    EXPECT_FALSE(run.WindowShown()) << "the window starts closed";
}

TEST_F(SettingsHome, TheHudButtonOpensTheWindowWithTheStoredValues) {
    auto* volume = platform::FindObjectOfType<audio::VolumeController>();
    ASSERT_NE(volume, nullptr);
    volume->GetModel()->Data().MusicVolume = 0.25f;
    quality->GetModel()->Data().QualityLevel = 1;
    quality->GetModel()->Data().IsFrameRateClamped = true;

    run.PressOpen();
    ASSERT_TRUE(run.WindowShown());
    auto& music = Shipped<audio::MusicVolumeUIController>();
    EXPECT_FLOAT_EQ(music.slider.Get()->Value(), 0.25f);
    EXPECT_EQ(music.label.Get()->GetText(), "25%");
    platform::Dropdown* levels = Shipped<DropdownQualityUIController>().dropdown.Get();
    EXPECT_EQ(levels->Value(), 1);
    EXPECT_EQ(levels->captionText.Get()->GetText(), "Medium");
    auto& frameRate = Shipped<FrameRateUIController>();
    EXPECT_FALSE(frameRate.toggle.Get()->IsOn());
    EXPECT_EQ(frameRate.label.Get()->GetText(), "30 FPS");
    platform::Dropdown* languages = Shipped<DropdownLocalizationUIController>().dropdown.Get();
    ASSERT_GE(languages->options.size(), 2u);
    EXPECT_EQ(languages->captionText.Get()->GetText(), "English");
    EXPECT_EQ(recorder->changes.size(), 0u) << "showing the values changes none";
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 2) << "nor applies any";
}

TEST_F(SettingsHome, EachDropdownChoiceStoresAppliesAndPublishesTheLevel) {
    run.PressOpen();
    platform::Dropdown* levels = Shipped<DropdownQualityUIController>().dropdown.Get();
    struct Case {
        int entry;
        const char* oldText;
        const char* newText;
    };
    const Case cases[] = {{0, "2", "0"}, {2, "0", "2"}, {1, "2", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        recorder->changes.clear();
        levels->SetValue(c.entry);
        EXPECT_EQ(quality->GetModel()->Data().QualityLevel, c.entry);
        EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), c.entry);
        EXPECT_EQ(recorder->changes, (std::vector<std::pair<std::string, std::string>>{{c.oldText, c.newText}}));
    }
    // The stored level again still publishes and applies.
    recorder->changes.clear();
    quality->ChangeQuality(1);
    EXPECT_EQ(recorder->changes, (std::vector<std::pair<std::string, std::string>>{{"1", "1"}}));
}

TEST_F(SettingsHome, TheToggleSwitchesTheCapAndItsLabel) {
    run.PressOpen();
    auto& frameRate = Shipped<FrameRateUIController>();
    struct Case {
        bool on;
        bool clamped;
        int rate;
        const char* label;
    };
    const Case cases[] = {{false, true, 30, "30 FPS"}, {true, false, -1, "Unlimited FPS"}, {false, true, 30, "30 FPS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        frameRate.toggle.Get()->SetIsOn(c.on);
        EXPECT_EQ(quality->GetModel()->Data().IsFrameRateClamped, c.clamped);
        EXPECT_EQ(platform::Application::targetFrameRate(), c.rate);
        EXPECT_EQ(frameRate.label.Get()->GetText(), c.label);
    }
}

TEST_F(SettingsHome, OpeningTwiceRefreshesTwiceAndChangesNothing) {
    quality->AddQualityListener({recorder, &GraphicRecorder::Refreshed});
    const QualityPlayerData before = quality->GetModel()->Data();
    run.PressOpen();
    run.PressOpen();
    EXPECT_EQ(recorder->refreshes, 2);
    EXPECT_TRUE(run.WindowShown());
    EXPECT_EQ(quality->GetModel()->Data().QualityLevel, before.QualityLevel);
    EXPECT_EQ(quality->GetModel()->Data().IsFrameRateClamped, before.IsFrameRateClamped);
    EXPECT_TRUE(recorder->changes.empty());
    EXPECT_EQ(recorder->volumeEvents, 0);
    quality->RemoveQualityListener({recorder, &GraphicRecorder::Refreshed});
}

// The shipped window over a settings controller whose saves the test ends.
class SettingsSave : public SettingsHome {
protected:
    void SetUp() override {
        SettingsHome::SetUp();
        scripted = &platform::GameObject::Create("ScriptedSettings").AddComponent<ScriptedSaveController>();
        window = &run.Window();
        window->SetActive(false);
        window->GetGameObject().SetActive(false);
        window->SetController(scripted);
        window->GetGameObject().SetActive(true);
        scripted->Open();
        ASSERT_TRUE(run.WindowShown());
    }
    ScriptedSaveController* scripted = nullptr;
    SettingsUIController* window = nullptr;
};

TEST_F(SettingsSave, EitherCloseButtonHidesTheWindowAndSavesNothing) {
    ASSERT_EQ(window->closeButtons.size(), 2u);
    for (const auto& close : window->closeButtons) {
        scripted->Open();
        ASSERT_TRUE(run.WindowShown());
        close.Get()->onClick.Invoke();
        EXPECT_FALSE(run.WindowShown());
    }
    EXPECT_EQ(scripted->saves, 0);
}

TEST_F(SettingsSave, TheButtonWaitsForTheSaveAndTheLabelTellsHowItEnded) {
    platform::Button* save = window->saveButton.Get();
    platform::Text* status = window->statusLabel.Get();
    struct Case {
        const char* name;
        std::function<void(platform::TaskCompletionSource<bool>&)> end;
        const char* shown;
    };
    const Case cases[] = {
        {"saved", [](auto& source) { source.SetResult(true); }, "Saved"},
        {"refused", [](auto& source) { source.SetResult(false); }, "The cloud save did not go through"},
        {"error",
         [](auto& source) { source.SetException(std::make_exception_ptr(platform::InvalidOperationError("offline"))); },
         "The cloud save failed with an error"},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save->onClick.Invoke();
        ++saves;
        EXPECT_FALSE(save->Interactable()) << "no second press while the save runs";
        save->onClick.Invoke();
        EXPECT_EQ(scripted->saves, saves) << "a press during the save starts none";
        EXPECT_EQ(status->GetText(), "");
        c.end(scripted->pending);
        run.game.Engine().StepFrames(1);
        EXPECT_TRUE(save->Interactable());
        EXPECT_FALSE(window->IsSaving());
        EXPECT_EQ(status->GetText(), c.shown);
    }
    EXPECT_TRUE(run.game.log.Contains("[Settings] The cloud save failed: offline", platform::LogLevel::Warning));
}

TEST_F(SettingsHome, TheShippedSaveButtonSavesToTheCloudAndComesBack) {
    run.PressOpen();
    SettingsUIController& window = run.Window();
    window.saveButton.Get()->onClick.Invoke();
    ASSERT_TRUE(run.game.Engine().RunUntil([&] { return !window.IsSaving(); }, 300));
    EXPECT_TRUE(window.saveButton.Get()->Interactable());
    const std::string shown = window.statusLabel.Get()->GetText();
    EXPECT_TRUE(shown == "Saved" || shown == "The cloud save did not go through") << shown;
}

// Two runs over one data folder: what the first stores, the second applies at start.
TEST(SettingsRestart, TheStoredSettingsApplyFromTheStart) {
    struct Case {
        const char* name;
        int storedLevel;
        bool clamped;
        int level;
        int rate;
        bool logged;
    };
    const Case cases[] = {
        {"capped at the lowest level", 0, true, 0, 30, false},
        {"a level the engine lacks, unlimited", 7, false, 2, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TemporaryFolder data;
        {
            HomeRun first(data.Path());
            ASSERT_TRUE(first.Start());
            auto* quality = platform::FindObjectOfType<QualityController>();
            quality->GetModel()->Data().QualityLevel = c.storedLevel;
            quality->SetFrameRateClamped(c.clamped);
            first.game.Engine().Quit();
        }
        HomeRun again(data.Path());
        ASSERT_TRUE(again.Start());
        auto* quality = platform::FindObjectOfType<QualityController>();
        EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(quality->GetModel()->Data().QualityLevel, c.level);
        EXPECT_EQ(platform::Application::targetFrameRate(), c.rate);
        EXPECT_EQ(again.game.log.Contains("[Quality] The stored quality level " + std::to_string(c.storedLevel) +
                                              " is not one of the 3 levels; using " + std::to_string(c.level),
                                          platform::LogLevel::Warning),
                  c.logged);
        again.PressOpen();
        auto& frameRate = Shipped<FrameRateUIController>();
        EXPECT_EQ(frameRate.toggle.Get()->IsOn(), !c.clamped);
        EXPECT_EQ(frameRate.label.Get()->GetText(), c.clamped ? "30 FPS" : "Unlimited FPS");
        EXPECT_EQ(Shipped<DropdownQualityUIController>().dropdown.Get()->Value(), c.level);
        gametest::ExpectNoErrors(again.game.log);
    }
}

}  // namespace
}  // namespace game::settings
