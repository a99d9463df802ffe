/*
 * Drives SaveController by pause, focus, quit and advertisement requests, and checks when it saves
 * and what reaches the platform store. At a save point each TestSaver puts its value into
 * PrefsStore, SaveCounter counts the save request heard on the bus, and Stored() reads the
 * resulting snapshot back from PlayerPrefs. Apart from quitting, one frame allows one save and the
 * controller's first frame allows none, so the order of Step() calls decides what a test sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/state/BeforeSaveHandler.h"
#include "game/core/GameControllersHost.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/state/SaveController.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/codec/Json.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// A saver that writes its value into PrefsStore at every save point.
class TestSaver : public platform::Behaviour {
    HF_TYPE_BODY(TestSaver)
public:
    std::string key;
    int value = 0;
    // Makes the handler throw before it writes, so a failing saver leaves no value of its own.
    bool fail = false;
    // The lambda reads the fields when the save point comes, so a test may still change them after
    // Saver() has subscribed it.
    game::BeforeSaveHandler onBeforeSave{*this, [this] {
                                              if (fail) throw std::runtime_error("disk full");
                                              game::PrefsStore::SetInt(key, value);
                                          }};
};
HF_TYPE(TestSaver, "Tests.Game.TestSaver", HF_BASES(platform::Behaviour))

class SaveCounter : public platform::Object {
    HF_TYPE_BODY(SaveCounter)
public:
    int saves = 0;
    void OnSaveRequested(const game::SaveRequestedEvent&) { ++saves; }
};
HF_TYPE(SaveCounter, "Tests.Game.SaveCounter", HF_BASES(platform::Object))

namespace {

class SaveControllerTest : public CoreWorld {
protected:
    SaveControllerTest() {
        platform::GameObject::Create("Prefs").AddComponent<game::SaveToCloudPrefs>();
        auto& go = platform::GameObject::Create("Game");
        // Kept inactive until all three components are attached, so that none becomes active while
        // the others are absent.
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        controller = &go.AddComponent<game::SaveController>();
        go.AddComponent<game::ApplicationEventHub>();
        go.SetActive(true);
        Step();  // started: the controller's first frame
        Bus().Subscribe<game::SaveRequestedEvent>(&counter, &SaveCounter::OnSaveRequested);
        // After a single Step the controller would still refuse to save, as
        // NoSaveInTheFrameItWasInitialised shows. This second one lets the test bodies save
        // straight away.
        Step();
    }

    TestSaver& Saver(const std::string& key, int value) {
        auto& saver = platform::GameObject::Create(key).AddComponent<TestSaver>();
        saver.key = key;
        saver.value = value;
        saver.onBeforeSave.Subscribe(Bus());
        return saver;
    }
    // The snapshot as the platform store holds it.
    game::DataPlayerPrefs Stored() {
        game::DataPlayerPrefs data;
        const std::string text = platform::PlayerPrefs::GetString(game::SaveToCloudPrefs::StorageKey());
        // Empty text is not handed to the JSON reader; the record is then returned as constructed.
        if (!text.empty()) platform::Json::ReadInto(text, data);
        return data;
    }
    static bool HasInt(const game::DataPlayerPrefs& data, const std::string& key, int value) {
        for (const auto& entry : data.listInt)
            if (entry.Key == key && entry.Value == value) return true;
        return false;
    }

    game::SaveController* controller = nullptr;
    SaveCounter counter;
};

TEST_F(SaveControllerTest, SavePointWritesEverySaverAndReachesTheDisk) {
    Saver("Gold", 5);
    Saver("Wood", 7);
    game::PrefsStore::SetString("quest_manager_state", "{}");
    engine.SetPaused(true);
    EXPECT_EQ(counter.saves, 1);
    const auto stored = Stored();
    EXPECT_TRUE(HasInt(stored, "Gold", 5));
    EXPECT_TRUE(HasInt(stored, "Wood", 7));
    ASSERT_EQ(stored.listSting.size(), 1u);
    // No unsaved changes means the snapshot was flushed as well, not just set in the platform
    // store.
    EXPECT_FALSE(engine.Preferences().HasUnsavedChanges());
}

TEST_F(SaveControllerTest, FailingSaverIsLoggedAndTheOthersStillWrite) {
    // The exception stops this saver alone: Wood is still in the snapshot and the flush still
    // takes place.
    Saver("Gold", 5).fail = true;
    Saver("Wood", 7);
    ExpectError("Tests.Game.TestSaver failed to save: disk full");
    engine.SetFocus(false);
    EXPECT_TRUE(HasInt(Stored(), "Wood", 7));
    EXPECT_FALSE(engine.Preferences().HasUnsavedChanges());
}

TEST_F(SaveControllerTest, AtMostOneSavePerFrame) {
    // Going to the background is a loss of focus and a pause in one frame.
    engine.SetFocus(false);
    engine.SetPaused(true);
    EXPECT_EQ(counter.saves, 1);
    // The pause was the second save point of the frame, so its save is refused but remembered. The
    // Step below does not make it here: the count is still 1 after the game has come back.
    EXPECT_TRUE(controller->SavePending());
    Step();
    engine.SetPaused(false);
    engine.SetFocus(true);
    EXPECT_EQ(counter.saves, 1);  // coming back never saves
    engine.SetFocus(false);
    EXPECT_EQ(counter.saves, 2);
}

TEST_F(SaveControllerTest, OpenAdvertisementRequestsHoldTheSave) {
    struct Case {
        const char* name;
        int requests;
    };
    for (const Case& row : {Case{"one request", 1}, Case{"two overlapping requests", 2}}) {
        SCOPED_TRACE(row.name);
        // The first row saves in the current frame, so without a new one the second row would run
        // into the limit of one save per frame.
        Step();
        const int before = counter.saves;
        for (int i = 0; i < row.requests; ++i) controller->OnAdRequestStarted();
        controller->OnPause(true);
        EXPECT_EQ(counter.saves, before);
        for (int i = 0; i < row.requests; ++i) {
            // Open requests are counted, not just flagged. With two of them this check also runs
            // between the finishes, when one is still open and the save must still wait.
            EXPECT_EQ(counter.saves, before);
            controller->OnAdRequestFinished();
        }
        // Made at once when the last request finishes.
        EXPECT_EQ(counter.saves, before + 1);
        EXPECT_FALSE(controller->SavePending());
    }
}

// A request whose finish never comes holds saving only up to the limit; the save
// refused behind it is made then, and the request's late finish changes nothing.
TEST_F(SaveControllerTest, AnAdvertisementRequestThatNeverEndsHoldsSavingOnlyForItsLimit) {
    // A limit of 1 s is crossed within a few frames: 27 frames are 0.9 s, so each is 1/30 s, and
    // the 6 that follow bring the total to 1.1 s.
    controller->maxAdRequestSeconds = 1;
    Step();
    const int before = counter.saves;
    controller->OnAdRequestStarted();
    controller->OnPause(true);
    Step(27);  // 0.9 s
    EXPECT_EQ(counter.saves, before);
    EXPECT_TRUE(controller->SavePending());
    Step(6);
    EXPECT_EQ(counter.saves, before + 1);
    EXPECT_FALSE(controller->SavePending());
    // Passing the limit also takes the request off the count, so its late finish finds nothing
    // left to close.
    EXPECT_EQ(controller->OpenAdRequests(), 0);
    const auto entries = log.Entries();
    // Counts the line instead of just finding it, because frames go on after the limit and must
    // not repeat the message.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& entry) {
                                return entry.message ==
                                       "[SaveController] 1 advertisement request(s) open for over 1 s no longer hold saving";
                            }),
              1);
    controller->OnAdRequestFinished();
    Step();
    controller->OnFocus(false);
    EXPECT_EQ(counter.saves, before + 2);
}

TEST_F(SaveControllerTest, MoreFinishesThanStartsDoNotBlockLaterSaves) {
    controller->OnAdRequestFinished();
    controller->OnAdRequestFinished();
    // The count stops at 0. If it fell to -2, two later requests would only bring it back to 0 and
    // would hold nothing.
    EXPECT_EQ(controller->OpenAdRequests(), 0);
    controller->OnPause(true);
    EXPECT_EQ(counter.saves, 1);
}

TEST_F(SaveControllerTest, QuitAlwaysSaves) {
    // Uses up this frame's save, and the request opened next would hold an ordinary one. Quitting
    // passes both limits.
    controller->OnPause(true);
    controller->OnAdRequestStarted();
    Saver("Gold", 9);
    controller->OnQuit();  // same frame, and a request open
    EXPECT_EQ(counter.saves, 2);
    EXPECT_TRUE(HasInt(Stored(), "Gold", 9));
}

// Separate from SaveControllerTest, whose constructor has already stepped past the frame examined
// here.
class SaveControllerStartTest : public CoreWorld {};

TEST_F(SaveControllerStartTest, NoSaveInTheFrameItWasInitialised) {
    auto& go = platform::GameObject::Create("Game");
    go.SetActive(false);
    go.AddComponent<game::GameControllersHost>();
    auto& controller = go.AddComponent<game::SaveController>();
    go.SetActive(true);
    SaveCounter counter;
    // Subscribed before the first Step, so a save made during initialisation would be counted too.
    Bus().Subscribe<game::SaveRequestedEvent>(&counter, &SaveCounter::OnSaveRequested);
    Step();  // initialised in this frame
    controller.OnPause(true);
    EXPECT_EQ(counter.saves, 0);
    Step();
    controller.OnPause(true);
    EXPECT_EQ(counter.saves, 1);
}

} // namespace
} // namespace gametest
