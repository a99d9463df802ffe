// The shipped loading screen and main-menu background: a scene change fades
// the screen in on unscaled time, shows a bar that follows the load and is
// full at its end, then fades out and hides; a screen that starts listening
// while a load runs shows at once; the picture is the same within one minute
// and an empty collection shows none; the menu background follows "MainMenu".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/map/scenes/BackgroundAssetCollection.h"
#include "game/map/scenes/RandomImageBehaviour.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "game/map/scenes/SceneLoadingUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {

// The loader's phases as the screen saw them, frame by frame.
class ScreenSampler : public platform::Object {
    // Keeps only the latest phase. A sample taken after a frame therefore carries the last phase
    // that was raised, even if two were raised within that frame.
    HF_TYPE_BODY(ScreenSampler)
public:
    std::string phase = "idle";
    void OnPreload(const game::LoadData&) { phase = "preload"; }
    void OnLoading() { phase = "loading"; }
    void OnAfter(const game::LoadData&) { phase = "after"; }
};
HF_TYPE(ScreenSampler, "Tests.Game.Map.ScreenSampler", HF_BASES(platform::Object))

namespace {

// What one frame left behind. Take fills this by position, so a change in the order of the fields
// has to be made there as well.
struct Sample {
    std::string phase;
    bool shown;
    float alpha;
    bool blocks;
    float fill;
    float progress;
};

// Boots the whole game for each test and waits until the start's own load has finished, so that
// everything a test sees afterwards belongs to the load it asked for.
class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.StartUp(true));
        ASSERT_TRUE(run.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        screen = platform::FindObjectOfType<game::SceneLoadingUIController>(true);
        loader = platform::FindObjectOfType<game::SceneLoadingController>();
        ASSERT_NE(screen, nullptr) << "the boot scene places the loading screen";
        ASSERT_NE(loader, nullptr);
        // Hidden alone is not enough: a fade that is still running would mix its alpha values into
        // the first samples of a test.
        ASSERT_TRUE(run.Engine().RunUntil([&] { return !Shown() && !screen->IsFading(); }, 120))
            << "the start's load ends with the screen hidden";
    }
    // An error logged anywhere in the run fails the test, even when its own expectations hold.
    void TearDown() override { ExpectNoErrors(run.log); }

    // Asks for the state in the hierarchy, so the screen also counts as hidden when a parent of
    // its target is inactive.
    bool Shown() const { return screen->targetObject.Get()->ActiveInHierarchy(); }
    Sample Take() const {
        platform::CanvasGroup* group = screen->canvasGroup.Get();
        return {sampler.phase, Shown(), group->Alpha(), group->blocksRaycasts, screen->progressBar.Get()->FillAmount(),
                loader->Progress()};
    }
    // Called by the tests after SetUp, so the sampler never hears the start's load and its phase
    // stays "idle" until the requested one begins.
    void Listen() {
        loader->PreloadStarted.Add({&sampler, &ScreenSampler::OnPreload});
        loader->LoadingStarted.Add({&sampler, &ScreenSampler::OnLoading});
        loader->AfterLoadingStarted.Add({&sampler, &ScreenSampler::OnAfter});
    }
    // HomeLocation is already the active scene, so this reloads it, and objects that must outlive
    // the load have to be marked for that.
    void RequestHome() { game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("HomeLocation")); }

    // Declared before the game because the game is built from its path; members are destroyed in
    // reverse order, so the game also goes before the folder it uses.
    platform::testing::TemporaryFolder data;
    BootedGame run{data.Path()};
    game::SceneLoadingUIController* screen = nullptr;
    game::SceneLoadingController* loader = nullptr;
    ScreenSampler sampler;
};

TEST_F(LoadingScreen, ASceneChangeFadesInFollowsTheLoadAndFadesOutOnUnscaledTime) {
    Listen();
    platform::Time::SetTimeScale(0);  // a paused game still sees its loading screen
    RequestHome();
    std::vector<Sample> samples;
    // The phase has to be part of the stop condition: before the fade-in the screen is also hidden
    // and not fading, and the loop would end without taking a sample. The 200 frames bound a load
    // that never finishes.
    for (int frame = 0; frame < 200 && !(sampler.phase == "after" && !Shown() && !screen->IsFading()); ++frame) {
        run.Engine().StepFrames(1);
        samples.push_back(Take());
    }
    // The time scale is global, so it is restored before the first ASSERT, which would leave the
    // test at once on failure.
    platform::Time::SetTimeScale(1);
    ASSERT_EQ(sampler.phase, "after");

    // Starting at -1 lets the first preload sample pass even at alpha 0.
    float lastAlpha = -1, lastFill = 0;
    bool sawPartialFadeIn = false, sawLoading = false, sawFadeOut = false;
    for (const Sample& s : samples) {
        if (s.phase == "preload") {
            EXPECT_GE(s.alpha, lastAlpha) << "the fade-in only rises";
            EXPECT_TRUE(s.blocks);
            // A jump straight from 0 to 1 would satisfy the rising check above, so at least one
            // value strictly between them is needed to prove a fade.
            sawPartialFadeIn = sawPartialFadeIn || (s.alpha > 0 && s.alpha < 1);
            lastAlpha = s.alpha;
        } else if (s.phase == "loading") {
            sawLoading = true;
            EXPECT_TRUE(s.shown);
            EXPECT_FLOAT_EQ(s.alpha, 1);
            EXPECT_TRUE(s.blocks);
            // The bar shows the progress of the frame before, and never goes back.
            EXPECT_LE(s.fill, s.progress);
            // With the bar at 0.4 in one frame, 0.4 or more is accepted in the next and 0.3 is
            // not. The last value is kept for the check after the loop that the bar left zero.
            EXPECT_GE(s.fill, lastFill);
            lastFill = s.fill;
        } else if (s.phase == "after" && s.shown) {
            // Samples taken once the screen has hidden do not reach this branch; the last of them
            // is checked separately below.
            sawFadeOut = sawFadeOut || (s.alpha > 0 && s.alpha < 1);
            EXPECT_FALSE(s.blocks) << "the loaded scene takes input while the screen fades out";
            EXPECT_FLOAT_EQ(s.fill, 1) << "full at the end";
        }
    }
    EXPECT_TRUE(sawPartialFadeIn) << "the fade-in ran with the time scale at 0";
    EXPECT_TRUE(sawLoading);
    EXPECT_GT(lastFill, 0) << "the bar moved";
    EXPECT_TRUE(sawFadeOut);
    // The loop also ends when its frames run out, so these checks on the last sample confirm that
    // the fade-out really came to its end.
    const Sample end = samples.back();
    EXPECT_FALSE(end.shown);
    EXPECT_FLOAT_EQ(end.alpha, 0);
    EXPECT_FALSE(end.blocks) << "a hidden screen lets input through";
    EXPECT_NE(screen->background.Get()->sprite, nullptr) << "the preload chose a picture";
}

TEST_F(LoadingScreen, AScreenThatStartsListeningDuringALoadShowsAtOnceAndTracksIt) {
    platform::GameObject& holder = platform::GameObject::Create("LateScreen");
    platform::DontDestroyOnLoad(holder);  // the home reloads under it
    // The holder stays inactive while the component is added and its references are set, so the
    // screen starts listening only when the holder is switched on in the middle of the load.
    holder.SetActive(false);
    platform::GameObject& view = platform::GameObject::Create("View");
    view.GetTransform().SetParent(&holder.GetTransform(), false);
    // Switched off on its own account, not just through its parent. ActiveSelf can then turn true
    // only if the component shows the view, not because the holder was activated.
    view.SetActive(false);
    auto& group = view.AddComponent<platform::CanvasGroup>();
    auto& bar = view.AddComponent<platform::Image>();
    auto& late = holder.AddComponent<game::SceneLoadingUIController>();
    late.targetObject = &view;
    late.canvasGroup = &group;
    late.progressBar = &bar;
    late.loader = loader;

    Listen();
    RequestHome();
    ASSERT_TRUE(run.Engine().RunUntil([&] { return sampler.phase == "loading"; }, 120));
    // Guards the premise: if the load were already done here, the late screen would have nothing
    // to catch up with.
    ASSERT_FALSE(loader->IsDone());
    // No frame is stepped between this and the three checks that follow, so the view must be
    // shown, opaque and tracking by the time the call returns.
    holder.SetActive(true);
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(late.IsTracking());
    ASSERT_TRUE(run.Engine().RunUntil([&] { return loader->IsDone(); }, 200));
    // The bar lags the load by a frame, so it needs one more frame after the loader is done to
    // reach 1 and stop tracking.
    run.Engine().StepFrames(1);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
    EXPECT_FALSE(late.IsTracking());
    // Kept across scene loads, so no scene change would remove it.
    platform::Destroy(holder);
}

TEST_F(LoadingScreen, AnEmptyPictureCollectionShowsNoPicture) {
    // Emptied before the request, because the picture is chosen during preload.
    loader->backgrounds.pictures.clear();
    Listen();
    RequestHome();
    // By the loading phase the preload is over, so the choice of picture has already been made.
    ASSERT_TRUE(run.Engine().RunUntil([&] { return sampler.phase == "loading"; }, 120));
    platform::Image* picture = screen->background.Get();
    EXPECT_EQ(picture->sprite, nullptr);
    EXPECT_FALSE(picture->Enabled());
    EXPECT_TRUE(Shown()) << "the screen itself still shows";
    // Lets the load and the fade-out run to their end, so that errors logged on the way are still
    // caught at teardown.
    ASSERT_TRUE(run.Engine().RunUntil([&] { return sampler.phase == "after" && !Shown(); }, 200));
}

TEST_F(LoadingScreen, OneMinuteGivesOnePictureAndTheMinutesShareThemOut) {
    const game::BackgroundAssetCollection& shipped = loader->backgrounds;
    ASSERT_EQ(shipped.pictures.size(), 3u);
    for (const auto* picture : shipped.pictures) ASSERT_NE(picture, nullptr) << "each shipped picture loads";
    struct Case {
        platform::DateTime a, b;
    };
    // The second pair differs in month, day, hour and second but shares minute 5, so a choice that
    // used any other part of the time could give two pictures. The third pair covers minute 0.
    const Case cases[] = {
        {platform::DateTime(2027, 3, 1, 12, 5, 0), platform::DateTime(2027, 3, 1, 12, 5, 59)},
        {platform::DateTime(2027, 3, 1, 12, 5, 30), platform::DateTime(2027, 6, 9, 23, 5, 1)},  // the minute alone counts
        {platform::DateTime(2027, 3, 1, 0, 0, 0), platform::DateTime(2027, 3, 1, 0, 0, 42)},
    };
    for (const Case& c : cases) EXPECT_EQ(shipped.Choose(c.a), shipped.Choose(c.b)) << c.a.ToString();
    // Holds distinct sprites. Three entries from 60 minutes mean that each picture came up, given
    // that a minute yields one of the three shipped ones.
    std::set<const platform::Sprite*> seen;
    for (int minute = 0; minute < 60; ++minute) seen.insert(shipped.Choose(platform::DateTime(2027, 3, 1, 9, minute, 0)));
    EXPECT_EQ(seen.size(), 3u) << "every picture comes up within an hour";
    EXPECT_EQ(game::BackgroundAssetCollection{}.Choose(platform::DateTime(2027, 3, 1, 9, 0, 0)), nullptr);
}

TEST_F(LoadingScreen, TheMenuBackgroundFollowsTheMainMenuScene) {
    auto* menu = platform::FindObjectOfType<game::RandomImageBehaviour>(true);
    ASSERT_NE(menu, nullptr) << "the loading screen carries the menu background";
    platform::GameObject* background = menu->targetObject.Get();
    EXPECT_FALSE(background->ActiveSelf()) << "no main menu in this game's start";
    for (const char* name : {"MainMenu", "Other"}) {
        const auto file = data.Path() / (std::string(name) + ".json");
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the scene is registered. The scenes hold no objects; only their names
        // matter to the background.
        std::ofstream(file) << "{\"name\": \"" << name << "\", \"objects\": []}";
        platform::SceneManager::RegisterFile(name, -1, file);
    }
    struct Step {
        const char* action;
        const char* scene;
        bool shown;
    };
    // Loads are additive, so MainMenu stays loaded through the two middle steps. Neither the
    // arrival nor the departure of another scene may hide the background; only unloading MainMenu
    // does.
    const Step steps[] = {
        {"load", "MainMenu", true}, {"load", "Other", true}, {"unload", "Other", true}, {"unload", "MainMenu", false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.action) + " " + s.scene);
        if (std::string(s.action) == "load")
            platform::SceneManager::LoadSceneAsync(s.scene, platform::LoadSceneMode::Additive);
        else
            platform::SceneManager::UnloadSceneAsync(s.scene);
        // Loading and unloading are asynchronous, so the result is looked at only after a few
        // frames.
        run.Engine().StepFrames(3);
        EXPECT_EQ(background->ActiveSelf(), s.shown);
    }
}

}  // namespace
}  // namespace gametest
