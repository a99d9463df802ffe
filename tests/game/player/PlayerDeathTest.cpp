// Death and reanimation in the shipped forest: the dying mark, the popup after
// its delay or the reanimator tutorial, the drone revival that only follows a
// real spend, the respawn at home without the carried items, the unset death
// record, and the dying mark surviving a kill of the process.

#include <memory>

#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/InventoryItemBase.h"
#include "game/monetisation/shop/ShopController.h"
#include "tests/game/monetisation/RecordingShopView.h"
#include "game/player/death/IReanimatorTutorial.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/KilledChild.h"
#include "tests/game/player/ForestRun.h"

namespace playertest {
namespace {

constexpr std::uint32_t kJacketId = 420;
constexpr std::uint32_t kWood = 21;

// Reads the preferences themselves, under the record type's full name, so a test sees what was
// really written and not what the controller holds in memory.
std::string StoredDeathRecord() {
    return platform::PlayerPrefs::GetString(platform::TypeOf<game::PlayerDeathData>().fullName);
}

// Also 0 when there is no inventory manager, so a test that expects 0 after a respawn should first
// see something carried.
std::size_t Carried() {
    const game::InventoryManager* inventory = game::InventoryManager::Current();
    return inventory ? inventory->GetAllLootItems().size() : 0;
}


// Logs what the death controller signals, so the tests can check which signals came, in what
// number and with what values, without a real popup.
class PlayerDeath : public ForestRun {
protected:
    // The base comes first, because the connections need the death controller of the running game.
    void SetUp() override {
        ForestRun::SetUp();
        shown_ = Death().DeathShown.Connect([this](std::int32_t seconds) { shown.push_back(seconds); });
        counts_ = Death().ReanimatorsChanged.Connect([this](std::int32_t count) { counts.push_back(count); });
        hidden_ = Death().HideRequested.Connect([this] { ++hides; });
        started_ = Death().ReanimationStarted.Connect([this](platform::Transform* at) { reanimatedAt.push_back(at); });
        respawned_ = Death().Respawned.Connect([this] { ++respawns; });
        shopView = std::make_unique<shoptest::BoundShopView>();
    }

    // Looks at the last call only. Where the shop may have been opened earlier in the test,
    // compare the number of calls as well, as the button test does.
    bool ShopOpenedAtReanimators() const {
        return !shopView->calls.empty() && shopView->calls.back() == "lot 101";
    }

    std::unique_ptr<shoptest::BoundShopView> shopView;

    std::vector<std::int32_t> shown, counts;
    std::vector<platform::Transform*> reanimatedAt;
    int hides = 0, respawns = 0;

private:
    // Kept as members because the handlers have to listen for the whole test. Declared last, they
    // are destroyed before the vectors and counters the handlers write to.
    platform::Connection shown_, counts_, hidden_, started_, respawned_;
};

TEST_F(PlayerDeath, ThePopupFollowsTheDelayWithTheTimeSurvived) {
    // Sets the last respawn to the present test time; moving the clock on by 300 then makes the
    // time survived exactly 300.
    Death().SetData(0, false, now);
    now += 300;
    // Two different counts in a row, so the second is a change whatever number the save started
    // with.
    SetReanimators(1);
    SetReanimators(2);
    EXPECT_EQ(counts.back(), 2) << "a change of the count is told at once";
    counts.clear();
    Kill();
    EXPECT_TRUE(Death().IsDead());
    EXPECT_TRUE(PlayerDown());
    EXPECT_EQ(Trail().Starting("Survived:"), std::vector<std::string>{"Survived:300"});
    // The ordered form keeps the keys as they were stored, so the comparison below covers their
    // order too.
    const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(StoredDeathRecord());
    // Dying sets only the mark: the count is still 0 and the time is still that of the last
    // respawn, as both change at the revival.
    EXPECT_EQ(stored.dump(), R"({"IsStartDie":true,"DeathCount":0,"LastRespawnTime":1000000})")
        << "the mark is written at once, in the record's own form";
    // The two waits lie on either side of the delay: 2.3 s is short of it, and 2.3 + 0.4 = 2.7 s
    // is past it.
    StepSeconds(2.3f);
    EXPECT_TRUE(shown.empty()) << "not before 2.5 s";
    StepSeconds(0.4f);
    EXPECT_EQ(shown, std::vector<std::int32_t>{300});
    // The log was emptied before the death, so this single entry is the count told again for the
    // popup.
    EXPECT_EQ(counts, std::vector<std::int32_t>{2});
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(PlayerDeath, TheReanimateButtonByReanimatorCount) {
    Kill();
    StepSeconds(3);
    struct Case {
        std::int32_t reanimators;
        bool shop;
        int hides;
    };
    // Both rows run on the same death, which works because the button revives nobody. Without a
    // reanimator it opens the shop and keeps the popup; with one it hides the popup and starts the
    // reanimation at the player.
    const Case cases[] = {{0, true, 0}, {1, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reanimators << " reanimators");
        SetReanimators(c.reanimators);
        hides = 0;
        reanimatedAt.clear();
        // Taken before the click, so a shop opening from the row before is not mistaken for one
        // from this row.
        const std::size_t opened = shopView->calls.size();
        Death().ReanimateClicked();
        EXPECT_EQ(shopView->calls.size() > opened, c.shop);
        if (c.shop) {
            EXPECT_TRUE(ShopOpenedAtReanimators());
        }
        EXPECT_EQ(hides, c.hides);
        EXPECT_EQ(reanimatedAt, c.hides ? std::vector<platform::Transform*>{&Player().GetTransform()}
                                        : std::vector<platform::Transform*>{});
        EXPECT_TRUE(Death().IsDead()) << "the button alone revives nobody";
    }
}

TEST_F(PlayerDeath, ADroneRevivesOnlyAfterASpendThatHappened) {
    // Starts from 2 so that a count wrongly raised or reset by the drone would show.
    Death().SetData(2, false, now);
    SetReanimators(1);
    Kill();
    StepSeconds(3);
    // Called directly, in place of a drone arriving. This is where the reanimator is spent, not at
    // the button.
    Death().ReanimateUsingDrones();
    EXPECT_FALSE(Death().IsDead());
    EXPECT_FALSE(PlayerDown());
    EXPECT_EQ(Currency().ReanimatorsCount(), 0);
    EXPECT_EQ(Death().Data()->DeathCount, 2) << "a drone keeps the count";
    EXPECT_EQ(Death().Data()->LastRespawnTime, now);
    EXPECT_EQ(game::GameManager::Instance()->Stats().HP(), 100.0f);
    EXPECT_EQ(Trail().Starting("Revived:"), std::vector<std::string>{"Revived:UsingDrones"});

    // The drone's arrival with nothing left to spend: no revival, the popup again, the shop.
    Kill();
    StepSeconds(3);
    // The delay has already shown the popup for this death, so one more showing must come from the
    // refused revival.
    const std::size_t shownBefore = shown.size();
    Death().ReanimateUsingDrones();
    EXPECT_TRUE(Death().IsDead());
    EXPECT_TRUE(PlayerDown());
    EXPECT_EQ(shown.size(), shownBefore + 1);
    EXPECT_TRUE(ShopOpenedAtReanimators());
    // Still the one entry from the first revival; the refusal leaves no trace of its own.
    EXPECT_EQ(Trail().Starting("Revived:").size(), 1u);
}

TEST_F(PlayerDeath, ARespawnAtHomeLeavesTheItemsBehind) {
    ASSERT_TRUE(Inventory().AddItem(kJacketId, "Test", 1));
    game::InventoryItemBase* jacket = Inventory().FindInLootCollections(kJacketId);
    ASSERT_NE(jacket, nullptr);
    // Using the jacket puts it on, so the respawn has both a worn item and a carried one to take.
    ASSERT_EQ(jacket->Use(), 1);
    ASSERT_TRUE(Inventory().AddItem(kWood, "Test", 5));
    ASSERT_GT(Carried(), 0u);
    game::Quest* slots = game::Quest::Instance();
    ASSERT_NE(slots, nullptr);
    // The adventurer's current delivery, its item in hand.
    ASSERT_TRUE(slots->Slot(0) && slots->Slot(0)->item);
    slots->SetQuestCurrentIndex(0);
    slots->StartQuest(0);
    // Handing over the slot's own item is what moves the delivery on to TakeItem, a state the
    // respawn then has to undo.
    ASSERT_TRUE(Inventory().AddItem(static_cast<std::uint32_t>(slots->Slot(0)->item->item), "Test", 1));
    ASSERT_EQ(slots->Slot(0)->status, game::QuestSlotStatus::TakeItem);
    Death().SetData(-1, false, -1);  // never set: an old save
    now = 2'000'000;
    Kill();
    EXPECT_EQ(Carried(), Inventory().GetAllLootItems().size());
    EXPECT_GT(Carried(), 0u) << "dying takes nothing yet";
    // The true asks for the home scene to be loaded; the tests that pass false respawn where they
    // are.
    Death().ClickPlayerReanimate(true);
    EXPECT_FALSE(Death().IsDead());
    // The unset -1 is taken as 0 before the respawn is added; plain counting up would have given
    // 0.
    EXPECT_EQ(Death().Data()->DeathCount, 1) << "the first respawn counts as one";
    EXPECT_EQ(Death().Data()->LastRespawnTime, now);
    EXPECT_EQ(Carried(), 0u);
    EXPECT_EQ(Inventory().GetEquippedItem(game::EquipmentSlotKind::Body), nullptr);
    EXPECT_EQ(slots->Slot(0)->status, game::QuestSlotStatus::In) << "the delivery starts over";
    EXPECT_EQ(slots->QuestCurrentIndex(), -1);
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(Trail().Starting("Load:"), std::vector<std::string>{"Load:HomeLocation"});
    EXPECT_EQ(Trail().Starting("Revived:"), std::vector<std::string>{"Revived:WithoutDrones"});
    EXPECT_EQ(game::GameManager::Instance()->Map().NameNextScene(), "HomeLocation");
}

TEST_F(PlayerDeath, ARespawnWithoutQuestSlotsGoesOnAfterABoundedWait) {
    game::Quest* slots = game::Quest::Instance();
    ASSERT_NE(slots, nullptr);
    // With the quest slots gone, the respawn has to wait for something that will not come.
    platform::DestroyImmediate(*slots);
    Kill();
    Death().ClickPlayerReanimate(false);
    // The respawn goes on over several frames, so it is still running when the click returns.
    EXPECT_TRUE(Death().RespawnRunning());
    // Stops five frames short of the limit, and the ten that follow end five past it, so the test
    // does not depend on the exact frame.
    Steps(game::PlayerDeathController::kQuestSlotWaitFrames - 5);
    EXPECT_EQ(respawns, 0);
    Steps(10);
    EXPECT_EQ(respawns, 1);
    EXPECT_FALSE(PlayerDown());
    EXPECT_TRUE(Game().log.Contains("No quest-slot manager", platform::LogLevel::Warning));
    EXPECT_TRUE(Trail().Starting("Load:").empty()) << "asked not to load a scene";
}

TEST_F(PlayerDeath, AnUnsetRespawnTimeIsFilledAtTheFirstTrustedStart) {
    Death().SetData(-1, false, -1);
    // While the time is not trusted, the record must stay unset instead of taking a start time
    // that may be wrong.
    Death().TimeTrusted = [] { return false; };
    Steps(3);
    EXPECT_EQ(Death().Data()->LastRespawnTime, -1);
    Kill();
    EXPECT_EQ(Trail().Starting("Survived:"), std::vector<std::string>{"Survived:0"})
        << "no time since the reference date";
    Death().ClickPlayerReanimate(false);
    Steps(2);
    // The respawn above has filled the record in, so it is unset again before the trusted start is
    // tried.
    Death().SetData(-1, false, -1);
    Death().TimeTrusted = [] { return true; };
    now = 5'000'000;
    Steps(2);
    EXPECT_EQ(Death().Data()->LastRespawnTime, 5'000'000);
    now += 42;
    Kill();
    // Takes the last entry because the first death left its Survived:0 in the trail; 5000042 -
    // 5000000 gives 42.
    EXPECT_EQ(Trail().Starting("Survived:").back(), "Survived:42");
}

// The test drives both sides by hand: it raises StepReached itself, and the flag only answers
// whether the tutorial was already finished.
struct Tutorial final : game::IReanimatorTutorial {
    bool complete = false;
    bool IsReanimatorTutorialComplete() const override { return complete; }
};

TEST_F(PlayerDeath, ThePopupWaitsForTheReanimatorTutorialStep) {
    Tutorial tutorial;
    // This points to a local object, so it has to be set back to null before the test ends. The
    // checks in between are EXPECT ones, which do not leave the test early.
    game::IReanimatorTutorial::SetCurrent(&tutorial);
    Kill();
    // Longer than the popup's delay, so its absence is due to the unfinished tutorial and not to
    // the time.
    StepSeconds(3);
    EXPECT_TRUE(shown.empty());
    tutorial.StepReached(std::string("SomethingElse"));
    EXPECT_TRUE(shown.empty());
    tutorial.StepReached(std::string(game::IReanimatorTutorial::kCompleteStep));
    EXPECT_EQ(shown.size(), 1u);
    // Ends the first death, so that the second one can begin with the tutorial complete.
    Death().ClickPlayerReanimate(false);
    Steps(2);
    tutorial.complete = true;
    Kill();
    StepSeconds(3);
    EXPECT_EQ(shown.size(), 2u) << "a complete tutorial lets the delay show it";
    tutorial.StepReached(std::string(game::IReanimatorTutorial::kCompleteStep));
    EXPECT_EQ(shown.size(), 2u) << "no longer listening";
    game::IReanimatorTutorial::SetCurrent(nullptr);
}

// Over deaths, drone revivals, refusals and respawns: reanimators spent equal
// drone revivals, items leave only at respawns, the count equals the respawns.
TEST_F(PlayerDeath, ReanimatorsItemsAndTheCountStayInStep) {
    // A fixed seed, so a failing step comes up again on the next run.
    std::mt19937 random(75);
    Death().SetData(0, false, now);
    SetReanimators(3);
    const std::int32_t start = Currency().ReanimatorsCount();
    std::int32_t added = 0;
    int droneRevivals = 0, respawnsDone = 0;
    ASSERT_TRUE(Inventory().AddItem(kWood, "Test", 3));
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        const std::size_t carried = Carried();
        // The number means different things by state. Alive: 4 adds a reanimator, the others kill.
        // Dead: 0 and 1 send a drone, 2 presses the button, 3 and 4 respawn.
        const int op = std::uniform_int_distribution<int>(0, 4)(random);
        if (!Death().IsDead()) {
            if (op == 4) {
                Currency().AddReanimators(1, "Test");
                ++added;
            } else {
                Kill();
            }
        } else if (op <= 1) {
            // Read before the call, because the revival spends the reanimator that decides its
            // outcome.
            const bool had = Currency().ReanimatorsCount() >= 1;
            Death().ReanimateUsingDrones();
            droneRevivals += had;
            EXPECT_EQ(Death().IsDead(), !had);
        } else if (op == 2) {
            Death().ReanimateClicked();
            EXPECT_TRUE(Death().IsDead());
        } else {
            Death().ClickPlayerReanimate(false);
            ++respawnsDone;
            EXPECT_EQ(Carried(), 0u);
            // Carries wood again, so a later step has something to lose. The continue then skips
            // the checks below, whose carried count was taken before the respawn emptied
            // everything.
            ASSERT_TRUE(Inventory().AddItem(kWood, "Test", 3));
            continue;
        }
        Steps(2);
        EXPECT_EQ(Carried(), carried) << "items leave only at respawns";
        // Those spent are what there was, plus what was added, less what is left: 3 at the start,
        // 1 added and 2 left make 2 drone revivals. The button must therefore spend nothing.
        EXPECT_EQ(start + added - Currency().ReanimatorsCount(), droneRevivals);
        EXPECT_EQ(Death().Data()->DeathCount, respawnsDone);
    }
    // Makes sure the random run really went through both kinds of revival; otherwise the
    // equalities could hold with nothing done.
    EXPECT_GT(droneRevivals, 0);
    EXPECT_GT(respawnsDone, 0);
}

// In the child: carry items, pass a save point, die, and wait in the popup for the kill.
[[noreturn]] void DieAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Stays E unless the forest was entered, both items were taken, the jacket was put on and the
    // character is dead, so the parent does not go on from a half-made state.
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (EnterForest(game)) {
            game.Engine().StepFrames(10);
            game::InventoryManager* inventory = game::InventoryManager::Current();
            game::InventoryItemBase* jacket = nullptr;
            if (inventory->AddItem(kJacketId, "Test", 1)) jacket = inventory->FindInLootCollections(kJacketId);
            const bool equipped = jacket && jacket->Use() == 1;
            const bool carried = inventory->AddItem(kWood, "Test", 4);
            // A count of 3 lets the parent recognise this very record: one more respawn must make
            // it 4.
            game::PlayerDeathController::Instance()->SetData(3, false, 100);
            // Puts the items into the save before the death, so the restarted game finds them
            // there and has to remove them itself.
            game.Engine().SetFocus(false);  // a save point
            game.Engine().SetFocus(true);
            game.Engine().StepFrames(2);
            game::DamageInfo blow;
            // Well above the 100 health of a revived character, so one blow is meant to kill.
            blow.damage = 1000;
            blow.type = game::DamageType::Hit;
            game::PlayerMainCharacterController::Instance()->TakeDamage(blow);
            game.Engine().StepFrames(90);  // the popup shows
            if (equipped && carried && game::PlayerDeathController::Instance()->IsDead()) report = 'D';
        }
        // Reported inside the block, while the game object still exists: the kill comes before its
        // destructor, so no orderly shutdown can save anything.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(PlayerDeathKilled, AKillDuringThePopupRestartsIntoTheRespawnAtHome) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { DieAndWait(data.Path(), fd); });
    // Stops here when the child was not ready, as the checks on the restarted game would say
    // nothing then.
    ASSERT_EQ(child.report, 'D') << "the child did not die with its items";
    ASSERT_TRUE(child.killed);

    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    ASSERT_TRUE(next.Engine().RunUntil(
        [] {
            auto* death = game::PlayerDeathController::Instance();
            // The controller and its record may not be there yet in the first frames, so both are
            // tested before use. The wait ends only when the respawn is over and a location is
            // loaded.
            return death && death->Data() && !death->IsDead() && !death->RespawnRunning() &&
                   game::LocationSettings::Instance();
        },
        600));
    // 3 + 1: nobody clicks in this run, so the restart alone, finding the dying mark, has finished
    // the respawn and counted it.
    EXPECT_EQ(game::PlayerDeathController::Instance()->Data()->DeathCount, 4);
    // The items were saved before the death, so an empty inventory here means the restart took
    // them out.
    EXPECT_EQ(Carried(), 0u);
    EXPECT_EQ(game::InventoryManager::Current()->GetEquippedItem(game::EquipmentSlotKind::Body), nullptr);
    EXPECT_TRUE(next.log.Contains("Delete Inventory After Die"));
}

} // namespace
} // namespace playertest
