// The cloud views of the shipped home, over the shipped services and two data
// folders that share one saved-games folder (two devices of one player): the
// first device connects and uploads, the second is offered its snapshot. The
// player's steps are taps and typed text on the running game's input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"
#include "services/controllers/ServiceWaitPanel.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/game/SharedCloud.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "screens/cloud/CloudCodeConfirmPopup.h"
#include "screens/cloud/CloudConnectUIController.h"
#include "screens/cloud/CloudMessagePopup.h"
#include "screens/cloud/CloudRestoreUIController.h"
#include "tests/SourcePaths.h"

namespace ui {
namespace {

constexpr const char* kMarkerKey = "cloud_views_test_marker";

// Every draw the same: the restore code comes out as 42.
class CodeFortyTwo : public platform::RandomSource {
public:
    std::uint32_t NextUInt32() override { return 18'038'863u; }
};

class DisconnectCounter : public platform::Object {
    HF_TYPE_BODY(DisconnectCounter)
public:
    int heard = 0;
    void On(const services::CloudDisconnectedEvent&) { ++heard; }
};
HF_TYPE(DisconnectCounter, "Tests.CloudViews.DisconnectCounter", HF_BASES(platform::Object), .module = "Tests")

bool AtHome() { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }

// What the player reads on a label.
std::string Shown(const platform::WeakRef<CloudAwareBehaviour>& label) {
    const CloudAwareBehaviour* text = label.Get();
    const platform::Text* shown = text ? text->GetGameObject().GetComponent<platform::Text>() : nullptr;
    return shown ? shown->GetText() : std::string("<none>");
}

int Logged(const platform::MemoryLogSink& log, const std::string& text) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

bool Active(const framework::UIPanel* panel) { return panel && panel->IsActive(); }

class CloudViewsTest : public ::testing::Test {
protected:
    // The taps and text of the player, then frames for them to land.
    static void Play(gametest::BootedGame& run, const std::string& lines, int frames = 12) {
        platform::InputScript::FromJson(lines, "player").Play();
        run.Engine().StepFrames(frames);
    }
    static bool ToHome(gametest::BootedGame& run) {
        return run.StartUp() && run.Engine().RunUntil(AtHome, 600);
    }
    static services::CloudController* Cloud() { return platform::FindObjectOfType<services::CloudController>(); }
    template <class T>
    static T* View() {
        return platform::FindObjectOfType<T>(true);
    }
    static bool Settled(gametest::BootedGame& run, const platform::Task<void>& task) {
        return run.Engine().RunUntil([&] { return task.IsCompleted(); }, 300);
    }

    // The first device: connects at start (an upload), then keeps a marker in
    // its state and saves it to the cloud.
    void FirstDeviceUploads(int marker) {
        const auto first = folder.Path().parent_path() / "first";
        std::filesystem::create_directories(first);
        gametest::BootedGame run(first);
        ASSERT_TRUE(ToHome(run));
        ASSERT_EQ(Cloud()->Model()->State(), services::CloudConnectionState::Connected);
        game::PrefsStore::SetInt(kMarkerKey, marker);
        game::PrefsStore::Save();
        auto saved = Cloud()->SaveAsync(true);
        ASSERT_TRUE(run.Engine().RunUntil([&] { return saved.IsCompleted(); }, 300));
        ASSERT_TRUE(saved.Result());
        run.Engine().Quit();
    }

    platform::testing::TemporaryFolder folder;  // the second device's data folder
    const gametest::SharedCloud cloud{folder.Path().parent_path()};  // the first device's too
};

TEST_F(CloudViewsTest, ASecondDeviceIsOfferedTheSnapshotAndRestoresItByTypingTheShownCode) {
    FirstDeviceUploads(7);
    {
        gametest::BootedGame run(folder.Path());
        ASSERT_TRUE(ToHome(run));
        EXPECT_EQ(game::PrefsStore::GetInt(kMarkerKey, -1), -1);
        auto* ask = View<CloudMessagePopup>();
        auto* code = View<CloudCodeConfirmPopup>();
        auto* restore = View<CloudRestoreUIController>();
        auto* connect = View<CloudConnectUIController>();
        ASSERT_TRUE(ask && code && restore && connect);
        ASSERT_TRUE(run.Engine().RunUntil([&] { return Active(ask); }, 120)) << "the ask popup";
        EXPECT_FALSE(restore->Snapshots().empty());
        EXPECT_EQ(Shown(ask->title), "A saved game was found");
        EXPECT_EQ(Shown(ask->confirmLabel), "Load it");
        EXPECT_EQ(Shown(ask->cancelLabel), "Keep this device's");
        EXPECT_FALSE(ask->warningObjects[0].Get()->ActiveInHierarchy());
        EXPECT_FALSE(Active(code));
        EXPECT_FALSE(Active(View<services::ServiceWaitPanel>()));
        EXPECT_EQ(Shown(connect->statusText), "Cloud saves are off");

        // The code is drawn from the game's random source as the popup opens.
        CodeFortyTwo fixed;
        const auto openCode = [&] {
            platform::ScopedRandomSource codes(fixed);
            Play(run, R"({"tap": "CloudPopupConfirm"})");
        };
        openCode();
        ASSERT_TRUE(Active(code));
        EXPECT_FALSE(Active(ask));
        EXPECT_EQ(code->codeLabel.Get()->GetText(), "42");
        EXPECT_EQ(Shown(code->title), "Confirm the load");
        EXPECT_TRUE(code->warningObjects[0].Get()->ActiveInHierarchy());
        platform::Button& confirm = *code->confirmButton.Get();
        EXPECT_FALSE(confirm.Interactable());

        // Leading zeros are other digits: 0042 is not the code 42. Letters are not taken.
        Play(run, "{\"tap\": \"CloudCodeInput\"}\n{\"text\": \"00x42\"}");
        EXPECT_EQ(code->input.Get()->GetText(), "0042");
        EXPECT_FALSE(confirm.Interactable());

        // Back to the ask, and forward again: the typed text stays, the rule holds.
        Play(run, R"({"tap": "CloudCodeCancel"})");
        EXPECT_FALSE(Active(code));
        ASSERT_TRUE(Active(ask));
        EXPECT_EQ(Shown(ask->title), "A saved game was found");
        openCode();
        ASSERT_TRUE(Active(code));
        EXPECT_EQ(code->input.Get()->GetText(), "0042");
        EXPECT_FALSE(confirm.Interactable());
        code->input.Get()->SetText("");
        Play(run, "{\"tap\": \"CloudCodeInput\"}\n{\"text\": \"42\"}");
        EXPECT_TRUE(confirm.Interactable());

        std::vector<std::string> scenes;
        Play(run, R"({"tap": "CloudCodeConfirm"})", 2);
        ASSERT_TRUE(run.Engine().RunUntil(
            [&] {
                const std::string scene = platform::SceneManager::GetActiveScene().name;
                if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
                return scenes.size() > 1 && AtHome();
            },
            900));
        // Restored, committed, and back home through the start scene.
        EXPECT_EQ(game::PrefsStore::GetInt(kMarkerKey, -1), 7);
        EXPECT_EQ(Cloud()->Model()->State(), services::CloudConnectionState::Connected);
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), "InitializationScene"), scenes.end());
        // The home anew: a connected player is offered nothing.
        run.Engine().StepFrames(30);
        EXPECT_FALSE(Active(View<CloudMessagePopup>()));
        EXPECT_EQ(Shown(View<CloudConnectUIController>()->statusText), "Saving to the cloud");
        run.Engine().Quit();
    }

    // The next run starts with the restored state.
    gametest::BootedGame again(folder.Path());
    ASSERT_TRUE(ToHome(again));
    EXPECT_EQ(game::PrefsStore::GetInt(kMarkerKey, -1), 7);
}

// In the child: restores on the second device through the popups, and waits
// for the kill the moment the restore has been made.
[[noreturn]] void RestoreAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // The report names the step that did not come: home, the offer, the code
    // popup, the restore; 'R' when restored.
    const auto report = [&](char step) { gametest::ReportAndAwaitKill(reportFd, step); };
    gametest::BootedGame run(dataDir);  // never closed: the kill ends it
    if (!run.StartUp() || !run.Engine().RunUntil(AtHome, 600)) report('H');
    auto* ask = platform::FindObjectOfType<CloudMessagePopup>(true);
    if (!ask || !run.Engine().RunUntil([&] { return Active(ask); }, 120)) report('A');
    {
        CodeFortyTwo fixed;
        platform::ScopedRandomSource codes(fixed);
        platform::InputScript::FromJson(R"({"tap": "CloudPopupConfirm"})").Play();
        run.Engine().StepFrames(12);
    }
    auto* code = platform::FindObjectOfType<CloudCodeConfirmPopup>(true);
    if (!code || !Active(code)) report('C');
    platform::InputScript::FromJson("{\"tap\": \"CloudCodeInput\"}\n{\"text\": \"42\"}\n{\"wait\": 2}\n{\"tap\": \"CloudCodeConfirm\"}")
        .Play();
    // Logged once the restore is committed, before the game moves on.
    if (!run.Engine().RunUntil([&] { return Logged(run.log, "Restored the cloud snapshot") > 0; }, 300)) report('L');
    report('R');
    std::abort();  // not reached
}

TEST_F(CloudViewsTest, ARunKilledRightAfterTheRestoreStartsWithTheRestoredState) {
    FirstDeviceUploads(7);
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int fd) { RestoreAndWait(folder.Path(), fd); });
    ASSERT_TRUE(child.killed);
    ASSERT_EQ(child.report, 'R') << "the child restored";

    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(ToHome(run));
    EXPECT_EQ(game::PrefsStore::GetInt(kMarkerKey, -1), 7);
    EXPECT_EQ(Cloud()->Model()->State(), services::CloudConnectionState::Connected);
    run.Engine().StepFrames(30);
    EXPECT_FALSE(Active(View<CloudMessagePopup>()));
}

TEST_F(CloudViewsTest, TheRestoreScriptPlaysHeadless) {
    FirstDeviceUploads(7);
    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(ToHome(run));
    CodeFortyTwo fixed;
    platform::ScopedRandomSource codes(fixed);
    platform::InputScript::FromFile(std::string(HF_TEST_DATA_DIR) + "/cloud/RestoreFromCloud.play").Play();
    ASSERT_TRUE(run.Engine().RunUntil([&] { return Logged(run.log, "Restored the cloud snapshot") > 0; }, 1500));
    ASSERT_TRUE(run.Engine().RunUntil(AtHome, 900));
    EXPECT_EQ(game::PrefsStore::GetInt(kMarkerKey, -1), 7);
    EXPECT_EQ(Cloud()->Model()->State(), services::CloudConnectionState::Connected);
    EXPECT_TRUE(run.log.Errors().empty());
}

TEST_F(CloudViewsTest, DecliningTheOfferUploadsTheLocalStateAndConnects) {
    FirstDeviceUploads(7);
    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(ToHome(run));
    auto* ask = View<CloudMessagePopup>();
    ASSERT_TRUE(run.Engine().RunUntil([&] { return Active(ask); }, 120));
    const std::vector<services::GameSnapshot> offered = View<CloudRestoreUIController>()->Snapshots();
    ASSERT_FALSE(offered.empty());
    game::PrefsStore::SetInt(kMarkerKey, 3);
    game::PrefsStore::Save();

    Play(run, R"({"tap": "CloudPopupCancel"})", 2);
    auto* wait = View<services::ServiceWaitPanel>();
    ASSERT_TRUE(run.Engine().RunUntil(
        [&] { return Cloud()->Model()->State() == services::CloudConnectionState::Connected && !Active(wait); }, 300));
    EXPECT_FALSE(Active(ask));
    EXPECT_FALSE(Active(View<CloudCodeConfirmPopup>()));
    // A snapshot of its own went up, and none of the offered ones was loaded.
    ASSERT_TRUE(Cloud()->LoadedSnapshot.has_value());
    for (const services::GameSnapshot& snapshot : offered) EXPECT_NE(Cloud()->LoadedSnapshot->Save.Id, snapshot.Save.Id);
    EXPECT_EQ(game::PrefsStore::GetInt(kMarkerKey, -1), 3);  // the local state stays
    EXPECT_EQ(Shown(View<CloudConnectUIController>()->statusText), "Saving to the cloud");
}

TEST_F(CloudViewsTest, TheCloudButtonDisconnectsAfterItsConfirmationOncePerClickAndConnectsAgain) {
    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(ToHome(run));
    auto* connect = View<CloudConnectUIController>();
    auto* popup = View<CloudMessagePopup>();
    ASSERT_TRUE(connect && popup);
    run.Engine().StepFrames(10);
    // Connected: the restore check logged the state and showed nothing.
    EXPECT_GE(Logged(run.log, "Cloud State 2"), 1);
    EXPECT_FALSE(Active(popup));
    EXPECT_EQ(Shown(connect->statusText), "Saving to the cloud");
    platform::Button& button = *connect->cloudButton.Get();
    EXPECT_TRUE(button.GetGameObject().ActiveInHierarchy());

    DisconnectCounter counter;
    framework::EventManager& bus = *framework::ArchitectureCore::Instance()->GetEventManager();
    bus.Subscribe<services::CloudDisconnectedEvent>(&counter, &DisconnectCounter::On);
    // Asked and cancelled twice, then confirmed on the third showing.
    for (int shown = 0; shown < 2; ++shown) {
        Play(run, R"({"tap": "CloudButton"})");
        ASSERT_TRUE(Active(popup));
        EXPECT_EQ(Shown(popup->title), "Stop cloud saves?");
        EXPECT_TRUE(popup->warningObjects[0].Get()->ActiveInHierarchy());
        EXPECT_FALSE(button.Interactable());
        Play(run, R"({"tap": "CloudPopupCancel"})");
        EXPECT_FALSE(Active(popup));
        EXPECT_TRUE(button.Interactable());
    }
    Play(run, R"({"tap": "CloudButton"})");
    Play(run, R"({"tap": "CloudPopupConfirm"})", 20);
    EXPECT_EQ(counter.heard, 1);
    EXPECT_FALSE(Active(popup));
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(Cloud()->Model()->State(), services::CloudConnectionState::NotConnected);
    EXPECT_EQ(Shown(connect->statusText), "Cloud saves are off");

    // Not connected, a press uploads and connects without asking.
    Play(run, R"({"tap": "CloudButton"})", 2);
    ASSERT_TRUE(Settled(run, connect->Running()));
    EXPECT_EQ(Cloud()->Model()->State(), services::CloudConnectionState::Connected);
    EXPECT_EQ(Shown(connect->statusText), "Saving to the cloud");
    EXPECT_FALSE(Active(popup));
    EXPECT_EQ(counter.heard, 1);
    bus.Unsubscribe<services::CloudDisconnectedEvent>(&counter, &DisconnectCounter::On);
}

TEST_F(CloudViewsTest, WithoutACloudServiceTheButtonIsHiddenAndNothingIsOffered) {
    FirstDeviceUploads(7);  // a snapshot is there; without the service nobody sees it

    // The shipped services with the cloud service switched off.
    std::ifstream in(std::string(HF_CONTENT_DIR) + "/settings/services.json");
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    bool found = false;
    for (auto& entry : settings["ServiceSettingsList"])
        if (entry["ServiceTypeName"] == "Services.Cloud.CloudService, Services") {
            entry["IsEnabled"] = false;
            found = true;
        }
    ASSERT_TRUE(found);
    const auto file = folder.Path().parent_path() / "services.json";
    std::ofstream(file) << settings.dump(1);
    game::GameBootstrap::SetServiceSettingsOverride(file.string());
    struct Restore {
        ~Restore() { game::GameBootstrap::SetServiceSettingsOverride(std::nullopt); }
    } restoreSettings;
    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(ToHome(run));
    run.Engine().StepFrames(30);
    auto* connect = View<CloudConnectUIController>();
    ASSERT_NE(connect, nullptr);
    EXPECT_FALSE(connect->cloudButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Active(View<CloudMessagePopup>()));
    EXPECT_FALSE(Active(View<services::ServiceWaitPanel>()));
    EXPECT_TRUE(View<CloudRestoreUIController>()->Snapshots().empty());
    EXPECT_GE(Logged(run.log, "Cloud State 0"), 1);
}

} // namespace
} // namespace ui
