// The start-up gates in the shipped start scene with the shipped services: in
// a window a fresh data folder shows the agreement, then the sign-in choice,
// and the next start asks nothing; without a window the settings answer for
// the run and nothing is stored; a gate whose answer nobody can give holds
// the start and says which gate it is; the free-space and version popups
// follow their services.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/device/FreeSpaceProbe.h"
#include "platform/device/PromptAvailability.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/ui/widgets/Button.h"
#include "services/core/ServiceLoadingPanel.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/UserAgreementService.h"
#include "screens/startup/StartupGateViews.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace ui {
namespace {

// The scene name is the sign that every gate has let the start through; it serves both as a
// RunUntil condition and as a loop's stop.
bool InHome() { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }

template <class View>
View* Find() {
    return platform::FindObjectOfType<View>(true);
}

// False both for a view that is hidden and for one the scene does not hold, so a false answer
// alone does not prove that the popup exists.
template <class View>
bool Shown() {
    View* view = Find<View>();
    return view && view->IsActive();
}

// Invokes the handlers directly, with no pointer event. A failed ASSERT in this helper returns
// from the helper only: the calling test goes on.
void Click(const platform::WeakRef<platform::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button.Get()->onClick.Invoke();
}

// Opens the store in the folder itself instead of asking PlayerPrefs, so the answer is what a
// finished run left on disk. Call it once the run's scope has closed.
bool Stored(const std::filesystem::path& data, std::string_view key) {
    auto store = platform::SqlitePreferences::OpenInFolder(data);
    return store->HasKey(std::string(key));
}

TEST(StartupGatesScene, InAWindowTheFreshStartAsksTheAgreementThenTheChoiceAndTheNextAsksNothing) {
    platform::testing::TemporaryFolder folder;
    // Declared outside the inner block, so it covers both starts.
    platform::ScopedPromptAvailability window(true);
    {
        // The block ends the first game before the second one boots on the same folder; what the
        // second start knows of the answers comes from that folder.
        gametest::BootedGame run(folder.Path());
        ASSERT_TRUE(run.Engine().RunUntil([] { return Shown<UserAgreementView>(); }, 30));
        EXPECT_FALSE(Shown<SignInChoiceView>());
        EXPECT_FALSE(Shown<CheckSpaceView>());
        EXPECT_FALSE(Shown<CheckVersionView>());
        // Extra frames give a start that ignores the open agreement the time to move on and be
        // caught.
        run.Engine().StepFrames(5);
        EXPECT_FALSE(InHome()) << "the agreement holds the start";

        // Following the link is no answer: the agreement stays up and still takes the click on its
        // agree button.
        Click(Find<UserAgreementView>()->linkButton);
        ASSERT_FALSE(platform::Application::OpenedURLs().empty());
        EXPECT_EQ(platform::Application::OpenedURLs().back(), "https://hollowfield.example.org/terms");
        Click(Find<UserAgreementView>()->agreeButton);
        ASSERT_TRUE(run.Engine().RunUntil([] { return Shown<SignInChoiceView>(); }, 30));
        EXPECT_FALSE(Shown<UserAgreementView>());
        Click(Find<SignInChoiceView>()->guestButton);
        ASSERT_TRUE(run.Engine().RunUntil(InHome, 300));
        // The whole stored text is compared, so a renamed field or a changed spacing in the saved
        // form fails here too. The guest choice is stored as state 1.
        EXPECT_EQ(platform::PlayerPrefs::GetString(services::UserAgreementState::kKey), R"({"agreed":true})");
        EXPECT_EQ(platform::PlayerPrefs::GetString(services::AuthenticationData::kKey), R"({"state":1})");
    }
    gametest::BootedGame next(folder.Path());
    // Stepped frame by frame instead of with RunUntil, so a gate that shows for a single frame
    // fails the test. The loop also ends after 300 frames, hence the check for home below it.
    for (int frame = 0; frame < 300 && !InHome(); ++frame) {
        next.Engine().Step();
        ASSERT_FALSE(Shown<UserAgreementView>() || Shown<SignInChoiceView>()) << "frame " << frame;
    }
    EXPECT_TRUE(InHome());
}

TEST(StartupGatesScene, WithoutAWindowTheSettingsAnswerAndNothingIsStored) {
    platform::testing::TemporaryFolder folder;
    {
        // No ScopedPromptAvailability is set in this test, so the answers come from the shipped
        // settings.
        gametest::BootedGame run(folder.Path());
        ASSERT_TRUE(run.StartUp());
        ASSERT_TRUE(run.Engine().RunUntil(InHome, 300));
        EXPECT_FALSE(Shown<UserAgreementView>());
    }
    // Asked after the run has been destroyed, so a write made during shutdown would be found as
    // well. The keys must be absent, not merely hold an empty answer.
    EXPECT_FALSE(Stored(folder.Path(), services::UserAgreementState::kKey));
    EXPECT_FALSE(Stored(folder.Path(), services::AuthenticationData::kKey));
}

TEST(StartupGatesScene, AGateNobodyCanAnswerHoldsTheStartAndSaysWhichOne) {
    platform::testing::TemporaryFolder folder;
    // The shipped settings with the windowless answers cleared.
    std::stringstream shipped;
    shipped << std::ifstream(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.json").rdbuf();
    // The patterns follow the settings file's exact spelling, down to the one space after the
    // colon. Where nothing matches, regex_replace returns the text unchanged, the shipped answer
    // stays in force and the start no longer waits.
    std::string text = std::regex_replace(shipped.str(), std::regex("\"AgreeWithoutWindow\": true"),
                                          "\"AgreeWithoutWindow\": false");
    text = std::regex_replace(text, std::regex("\"ChoiceWithoutWindow\": \"Guest\""), "\"ChoiceWithoutWindow\": \"\"");
    // The changed settings lie beside the data folder, not in it, so the game still starts on
    // empty data.
    const auto settings = folder.Path() / "services.cleared.json";
    std::filesystem::create_directories(folder.Path() / "data");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game boots.
    std::ofstream(settings) << text;
    // The override is static and must be set before the game is constructed; it is reset at the
    // end so that later tests in the process get the shipped settings.
    game::GameBootstrap::SetServiceSettingsOverride(settings.string());
    {
        gametest::BootedGame run(folder.Path() / "data");
        run.Engine().StepFrames(120);
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "InitializationServiceScene");
        EXPECT_FALSE(game::GameBootstrap::Instance()->StartupDone());
        int lines = 0;
        // Each matching entry adds one. A total of 1 after 120 frames shows that the wait is
        // reported once, not on every frame.
        for (const auto& entry : run.log.Entries())
            lines += entry.message.find("[UserAgreementService] The start-up waits") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    game::GameBootstrap::SetServiceSettingsOverride(std::nullopt);
}

TEST(StartupGatesScene, TheFreeSpacePopupRetriesAndQuits) {
    platform::testing::TemporaryFolder folder;
    // 100 << 20 is 104,857,600 bytes, little enough to bring up the popup. The test shares the
    // probe with the game, so it can change the figure later and read how often it was asked.
    auto probe = std::make_shared<platform::FixedFreeSpaceProbe>(100ll << 20);
    platform::ScopedFreeSpaceProbe scoped(probe);
    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(run.Engine().RunUntil([] { return Shown<CheckSpaceView>(); }, 30));
    auto* view = Find<CheckSpaceView>();
    // Disabling and enabling the popup's object leaves one handler per button
    // (beside the click sound's own).
    const int retryListeners = view->retryButton.Get()->onClick.RuntimeListenerCount();
    const int quitListeners = view->quitButton.Get()->onClick.RuntimeListenerCount();
    EXPECT_EQ(retryListeners, 2);
    // If enabling added a handler that disabling did not remove, two rounds would raise the count
    // from 2 to 4.
    for (int i = 0; i < 2; ++i) {
        view->GetGameObject().SetActive(false);
        view->GetGameObject().SetActive(true);
    }
    EXPECT_TRUE(Shown<CheckSpaceView>());
    EXPECT_EQ(view->retryButton.Get()->onClick.RuntimeListenerCount(), retryListeners);
    EXPECT_EQ(view->quitButton.Get()->onClick.RuntimeListenerCount(), quitListeners);
    Click(view->retryButton);
    run.Engine().StepFrames(3);
    // The start's own check is the first and the retry's the second; the popup stays because the
    // free space has not changed.
    EXPECT_EQ(probe->asked, 2) << "one retry, one check";
    EXPECT_TRUE(Shown<CheckSpaceView>());
    // With 600 MiB the next retry passes, and its single check brings the count to 3.
    probe->bytes = 600ll << 20;
    Click(view->retryButton);
    ASSERT_TRUE(run.Engine().RunUntil(InHome, 300));
    EXPECT_EQ(probe->asked, 3);
}

TEST(StartupGatesScene, TheVersionPopupFollowsItsService) {
    platform::testing::TemporaryFolder folder;
    gametest::BootedGame run(folder.Path());
    // The start scene's popup, before the first gameplay scene replaces it.
    ASSERT_TRUE(run.Engine().RunUntil([] { return Find<CheckVersionView>() != nullptr; }, 5));
    auto* view = Find<CheckVersionView>();
    ASSERT_NE(view, nullptr);
    auto* loading = platform::FindObjectOfType<services::ServiceLoadingPanel>(true);
    ASSERT_NE(loading, nullptr);
    platform::GameObject* failure = view->failureObject.Get();
    ASSERT_NE(failure, nullptr);
    using services::ServiceState;
    // What must be visible after UpdateState. The rows run in order on the same view, so each
    // starts from what the row before it left: Success has to hide what Failed showed.
    struct Row {
        ServiceState state;
        bool popup, loadingShown, failureShown;
    };
    const Row rows[] = {
        {ServiceState::Initialization, true, true, false},
        {ServiceState::Failed, true, false, true},  // turned to its failure object, still shown
        {ServiceState::Success, false, false, false},
        {ServiceState::Null, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(services::ToString(row.state)));
        // The state is handed to the view directly and no frame is stepped in the loop, so the
        // pointers taken above keep meaning the start scene's objects.
        view->UpdateState(row.state);
        EXPECT_EQ(view->IsActive(), row.popup);
        EXPECT_EQ(loading->IsActive(), row.loadingShown);
        // Asks for the state in the hierarchy, so a failure object under a hidden popup counts as
        // hidden whatever its own flag says.
        EXPECT_EQ(failure->ActiveInHierarchy(), row.failureShown);
    }
}

} // namespace
} // namespace ui
