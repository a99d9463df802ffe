// The tutorial gates: the stored record, the gate operations and their saves
// and events, the completed and reset sets, and the resource hints.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "game/core/state/TutorialManager.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::TutorialFeature;
using game::TutorialManager;

// Hears the manager's events and the bus's completion event.
class TutorialListener : public platform::Object {
public:
    void OnStep(TutorialFeature step) {
        // Recorded before the throw, so a failing listener still shows that it was called.
        steps.push_back(step);
        if (throwOnStep) throw std::runtime_error("listener failed");
    }
    void OnComplete() { ++completions; }
    void OnCompletedEvent(const game::HomeTutorialCompletedEvent&) { ++published; }

    std::vector<TutorialFeature> steps;
    // Completion arrives by two routes, the manager's own listener list and the event bus.
    // Separate counts let a test check each of them.
    int completions = 0;
    int published = 0;
    bool throwOnStep = false;
};

class TutorialManagerTest : public PrefsWorld {
protected:
    // Starts a registry whose only manager is the tutorial manager. The listeners are added after
    // Initialize(), so they hear nothing of the start itself. A further call replaces the
    // registry, and a manager reference from an earlier call must not be used after that.
    TutorialManager& Start() {
        game::StateManagersSettings settings;
        settings.ManagerTypes = {&platform::TypeOf<TutorialManager>()};
        settings.StateProvider = &provider;
        settings.Log = &stateLog;
        registry = std::make_unique<game::StateManagersRegistry>(settings, &bus, nullptr, nullptr);
        registry->Initialize();
        TutorialManager& manager = registry->GetManager<TutorialManager>();
        manager.AddTutorialStepListener({&listener, &TutorialListener::OnStep});
        manager.AddHomeTutorialCompleteListener({&listener, &TutorialListener::OnComplete});
        return manager;
    }
    // Parses the store's text anew at each call, so it shows what was saved and not what the
    // manager holds in memory. Text that is not JSON throws.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(game::PrefsStore::GetString(TutorialManager::kSaveKey));
    }
    // at() throws for a missing member, so a misspelt name fails the test and does not read as
    // false.
    static bool StoredFlag(const char* member) { return Stored().at(member).get<bool>(); }

    framework::EventManager bus;
    game::StateProvider provider;
    game::StateLog stateLog;
    TutorialListener listener;
    // Declared last and therefore destroyed first, while the bus, provider, log and listener it
    // was given are still alive.
    std::unique_ptr<game::StateManagersRegistry> registry;
};

TEST_F(TutorialManagerTest, AFreshRecordIsSavedClosedWithItsTwentySevenMembersInOrder) {
    TutorialManager& manager = Start();
    // Nothing has been called on the manager's gates yet, so this record was written by the start
    // itself.
    const nlohmann::json stored = Stored();
    const std::vector<std::string> expected = {
        "IsHomeZombiesSpawned", "IsBaseBoxFilledUp", "IsHealthBarMiniTutorialCompleted",
        "IsInventoryMiniTutorialCompleted", "IsQuestButtonTutorialCompleted", "IsCraftWindowMiniTutorialCompleted",
        "IsResourceHintsEnabled", "IsBushHintShowed", "IsPineLogsHintShowed", "IsStoneHintShowed", "IsTreeHintShowed",
        "IsStoneMineHintShowed", "IsYuccaHintShowed", "WaitForExitFromHomeLocation", "IsReanimatorTutorialCompleted",
        "IsExperienceEnabled", "IsHealthEnabled", "IsInventoryEnabled", "IsQuestsEnabled", "IsCraftEnabled",
        "IsBuildEnabled", "IsShopEnabled", "IsMailEnabled", "IsItemDropEnabled", "IsMailBoxBarMiniTutorialCompleted",
        "IsShopButtonMiniTutorialCompleted", "IsQuestWindowTutorialCompleted"};
    std::vector<std::string> names;
    // A plain nlohmann::json object sorts its members by name; only the ordered kind still shows
    // the order in which they were written.
    const auto ordered = nlohmann::ordered_json::parse(game::PrefsStore::GetString(TutorialManager::kSaveKey));
    for (const auto& [name, value] : ordered.items()) {
        names.push_back(name);
        EXPECT_EQ(value.get<bool>(), name == "IsReanimatorTutorialCompleted") << name;
    }
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(manager.State().IsReanimatorTutorialCompleted());
    EXPECT_FALSE(manager.State().IsHomeTutorialCompleted());
    EXPECT_FALSE(manager.State().CanExitFromHomeLocation());
    EXPECT_FALSE(game::PrefsStore::HasKey(TutorialManager::kHomeTutorialFlag)) << "absent reads as not completed";
}

TEST_F(TutorialManagerTest, AStoredFalseReanimatorFlagStillReadsTrue) {
    // Two members are enough for a readable record: the shop flag is taken over as stored, while
    // the reanimator flag is forced to true.
    game::PrefsStore::SetString(TutorialManager::kSaveKey, R"({"IsReanimatorTutorialCompleted":false,"IsShopEnabled":true})");
    TutorialManager& manager = Start();
    EXPECT_TRUE(manager.State().IsReanimatorTutorialCompleted());
    EXPECT_TRUE(manager.State().IsShopEnabled());
    EXPECT_TRUE(StoredFlag("IsReanimatorTutorialCompleted")) << "written as true";
}

// Each gate: whether opening it saves and which step it raises; a second call does nothing.
TEST_F(TutorialManagerTest, GatesOpenOnceRaiseTheirStepAndSaveAsTheySay) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Gates with a
        // parameter have it fixed inside the lambda, so the shop can appear once saved and once
        // unsaved.
        void (*open)(TutorialManager&);
        const char* member;
        TutorialFeature step;
        // False means that opening the gate changes only the state in memory; the stored flag
        // stays false until something else saves the record.
        bool saves;
    };
    const std::vector<Case> cases = {
        {"experience", [](TutorialManager& m) { m.EnableExperience(); }, "IsExperienceEnabled",
         TutorialFeature::ExperienceEnabled, true},
        {"hints", [](TutorialManager& m) { m.EnableResourceHints(); }, "IsResourceHintsEnabled",
         TutorialFeature::ResourceHintsEnabled, true},
        {"quests", [](TutorialManager& m) { m.EnableQuests(); }, "IsQuestsEnabled", TutorialFeature::QuestsEnabled, true},
        {"health", [](TutorialManager& m) { m.EnableHealth(); }, "IsHealthEnabled", TutorialFeature::HealthEnabled, true},
        {"shop saved", [](TutorialManager& m) { m.EnableShop(true); }, "IsShopEnabled", TutorialFeature::ShopEnabled, true},
        {"shop unsaved", [](TutorialManager& m) { m.EnableShop(false); }, "IsShopEnabled", TutorialFeature::ShopEnabled,
         false},
        {"mail", [](TutorialManager& m) { m.EnableMail(false); }, "IsMailEnabled", TutorialFeature::MailEnabled, false},
        {"inventory", [](TutorialManager& m) { m.EnableInventory(true); }, "IsInventoryEnabled",
         TutorialFeature::InventoryEnabled, true},
        {"craft", [](TutorialManager& m) { m.EnableCraft(false); }, "IsCraftEnabled", TutorialFeature::CraftEnabled, false},
        {"build", [](TutorialManager& m) { m.EnableBuild(true); }, "IsBuildEnabled", TutorialFeature::BuildEnabled, true},
        {"item drop", [](TutorialManager& m) { m.EnableItemDrop(); }, "IsItemDropEnabled",
         TutorialFeature::ItemDropEnabled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a closed gate. Without the clearing, "shop unsaved" would load the gate
        // that "shop saved" had just stored as open, and would then raise no step.
        game::PrefsStore::Clear();
        listener.steps.clear();
        TutorialManager& manager = Start();
        c.open(manager);
        c.open(manager);
        EXPECT_EQ(listener.steps, std::vector<TutorialFeature>{c.step});
        // Has to come before Save(). For "shop unsaved" the store still holds the false written at
        // the start; after Save() both kinds of row read true and could not be told apart.
        EXPECT_EQ(StoredFlag(c.member), c.saves);
        manager.Save();
        EXPECT_TRUE(StoredFlag(c.member)) << "a later Save stores it";
    }
}

TEST_F(TutorialManagerTest, MiniTutorialsAndTheExitStep) {
    TutorialManager& manager = Start();
    manager.CompleteQuestWindowTutorial();
    EXPECT_TRUE(StoredFlag("IsQuestWindowTutorialCompleted"));
    manager.EnableExitFromHome();
    manager.EnableExitFromHome();
    // The quest window tutorial was saved without raising a step, and the second call for the exit
    // added none, so one entry remains.
    EXPECT_EQ(listener.steps, std::vector<TutorialFeature>{TutorialFeature::ExitFromHomeEnabled});
    EXPECT_TRUE(manager.State().CanExitFromHomeLocation());
    EXPECT_FALSE(StoredFlag("WaitForExitFromHomeLocation")) << "the wait is not saved";
    EXPECT_TRUE(listener.steps.size() == 1 && listener.completions == 0);
}

TEST_F(TutorialManagerTest, CompletingOnExitOpensEveryGatePublishesOnceAndStopsTheHints) {
    int published = 0;
    TutorialListener hub;
    // Subscribed before Start(), so an event published during the start would be counted as well.
    bus.Subscribe<game::HomeTutorialCompletedEvent>(&hub, &TutorialListener::OnCompletedEvent);
    TutorialManager& manager = Start();
    manager.EnableResourceHints();
    manager.EnableExitFromHome();
    // Completes by the exit route first. The call after it takes the other route, finds the
    // tutorial completed and repeats neither the event nor the listener call.
    manager.CompleteHomeTutorialOnExit();
    manager.CompleteHomeTutorial();
    published = hub.published;
    EXPECT_EQ(published, 1);
    EXPECT_EQ(listener.completions, 1);
    // Completion is kept under a key of its own, outside the JSON record. The record's gates are
    // checked separately below.
    EXPECT_TRUE(game::PrefsX::GetBool(TutorialManager::kHomeTutorialFlag, false));
    for (const char* member : {"IsExperienceEnabled", "IsHealthEnabled", "IsInventoryEnabled", "IsQuestsEnabled",
                               "IsCraftEnabled", "IsBuildEnabled", "IsShopEnabled", "IsMailEnabled",
                               "IsItemDropEnabled", "IsBushHintShowed", "IsYuccaHintShowed", "IsHomeZombiesSpawned"})
        EXPECT_TRUE(StoredFlag(member)) << member;
    // Completion does not simply set every member: the hints switched on above are off again and
    // the wait for the exit is cleared, while the hints count as showed.
    EXPECT_FALSE(StoredFlag("IsResourceHintsEnabled"));
    EXPECT_FALSE(StoredFlag("WaitForExitFromHomeLocation"));
    EXPECT_FALSE(StoredFlag("IsQuestWindowTutorialCompleted")) << "left as it was";
    // The exit stays open although the wait flag is false again: completion is enough by itself.
    // In a fresh record, with neither of the two, it is closed.
    EXPECT_TRUE(manager.State().CanExitFromHomeLocation());
    // The hint handler is gone with the tutorial.
    EXPECT_EQ(bus.SubscriberCount<game::TriggerUsedEvent>(), 0);
}

TEST_F(TutorialManagerTest, TheResetSetKeepsOnlyTheBoxAndTwoMiniTutorials) {
    TutorialManager& manager = Start();
    manager.MarkBaseBoxFilled();
    manager.CompleteMailBoxBarMiniTutorial();
    manager.CompleteShopButtonMiniTutorial();
    manager.CompleteQuestWindowTutorial();
    manager.CompleteQuestButtonTutorial();
    manager.SetHomeTutorialCompleted(true);
    // No gate was opened by hand in this test, so this comes from the completed set. It also makes
    // the false after the reset meaningful.
    EXPECT_TRUE(manager.State().IsHealthEnabled());
    manager.SetHomeTutorialCompleted(false);
    EXPECT_FALSE(manager.State().IsHealthEnabled());
    // This one and the quest button flag were completed above and are cleared again, unlike the
    // mail box and shop button flags set in the same way.
    EXPECT_FALSE(manager.State().IsQuestWindowTutorialCompleted());
    EXPECT_FALSE(manager.State().IsQuestButtonTutorialCompleted());
    EXPECT_TRUE(manager.State().IsMailBoxBarMiniTutorialCompleted());
    EXPECT_TRUE(manager.State().IsShopButtonMiniTutorialCompleted());
    EXPECT_TRUE(manager.IsBaseBoxFilledUp());
    // Not a matter of what was done before the reset: this flag reads true in a fresh record as
    // well.
    EXPECT_TRUE(manager.State().IsReanimatorTutorialCompleted());
    EXPECT_TRUE(listener.steps.empty()) << "the sets raise no event";
}

TEST_F(TutorialManagerTest, TheBaseBoxAfterCompletionIsMarkedInMemoryOnly) {
    // Only the completion flag is stored, with no record beside it, so the manager has to take its
    // completed state from this flag alone.
    game::PrefsX::SetBool(TutorialManager::kHomeTutorialFlag, true);
    TutorialManager& manager = Start();
    EXPECT_FALSE(manager.CanFillUpBaseBox());
    EXPECT_TRUE(manager.IsBaseBoxFilledUp());
    // Memory answers true just above while the stored record still says false. The shop flag in
    // the same record is true, so the record was written with the completed set but without the
    // box.
    EXPECT_FALSE(StoredFlag("IsBaseBoxFilledUp"));
    EXPECT_TRUE(StoredFlag("IsShopEnabled")) << "the completed set is applied at every start";
}

TEST_F(TutorialManagerTest, ResourceHintsAreMarkedOnlyWhileEnabled) {
    TutorialManager& manager = Start();
    // This event is dropped and not kept for later: when the loop below comes to "Stone", with
    // hints enabled, its hint must still be unmarked.
    bus.Publish(game::TriggerUsedEvent("Stone", "Home"));
    EXPECT_FALSE(manager.State().IsStoneHintShowed()) << "hints are off";
    manager.EnableResourceHints();
    const struct {
        const char* target;
        // A pointer to a member function lets one loop ask a different getter in each row. The
        // calls below need the extra parentheses because .* binds more loosely than the call.
        bool (game::ITutorialState::*hint)() const;
    } hints[] = {{"Berries", &game::ITutorialState::IsBushHintShowed},
                 {"PineLog", &game::ITutorialState::IsPineLogsHintShowed},
                 {"Stone", &game::ITutorialState::IsStoneHintShowed},
                 {"PineTree", &game::ITutorialState::IsTreeHintShowed},
                 {"StoneMine", &game::ITutorialState::IsStoneMineHintShowed},
                 {"Yucca", &game::ITutorialState::IsYuccaHintShowed}};
    // No hint belongs to "Door", and the first check in each pass of the loop confirms that it
    // marked none.
    bus.Publish(game::TriggerUsedEvent("Door", "Home"));
    for (const auto& h : hints) {
        // Also catches a target that marks a hint of a later row: "Stone" comes before
        // "StoneMine", so a match on the beginning of the name would fail here.
        EXPECT_FALSE((manager.State().*h.hint)()) << h.target;
        // The second argument differs from the "Home" used above and the hint is still marked, so
        // it does not limit the match.
        bus.Publish(game::TriggerUsedEvent(h.target, "Anywhere"));
        EXPECT_TRUE((manager.State().*h.hint)()) << h.target;
    }
    // The test calls no Save(), so the mark was stored while the event was handled.
    EXPECT_TRUE(StoredFlag("IsStoneMineHintShowed"));
}

TEST_F(TutorialManagerTest, AThrowingListenerReachesTheCallerAfterTheChangeAndItsSave) {
    TutorialManager& manager = Start();
    TutorialListener later;
    // Goes in behind the listener that Start() has already added, which makes it the one to be
    // skipped when that listener throws.
    manager.AddTutorialStepListener({&later, &TutorialListener::OnStep});
    manager.AddTutorialStepListener({&listener, &TutorialListener::OnStep});  // already there
    listener.throwOnStep = true;
    // The gate is opened and saved before the step is raised. A caller that catches this exception
    // must not conclude that nothing changed.
    EXPECT_THROW(manager.EnableHealth(), std::runtime_error);
    EXPECT_TRUE(StoredFlag("IsHealthEnabled"));
    EXPECT_EQ(listener.steps.size(), 1u) << "added once";
    EXPECT_TRUE(later.steps.empty()) << "listeners after the failing one are skipped";
    manager.RemoveTutorialStepListener({&listener, &TutorialListener::OnStep});
    // Removing a listener that is no longer there does nothing. throwOnStep is still set, so a
    // listener left in the list would make EnableQuests() throw.
    manager.RemoveTutorialStepListener({&listener, &TutorialListener::OnStep});
    manager.EnableQuests();
    // Only the new step is here: the health step that this listener missed is not delivered later.
    EXPECT_EQ(later.steps, std::vector<TutorialFeature>{TutorialFeature::QuestsEnabled});
}

} // namespace
} // namespace gametest
