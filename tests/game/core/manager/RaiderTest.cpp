// Raider state and the stolen items: the stored text read back field by field
// (the repair state included), the store-once rule and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/GameControllersHost.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/manager/RaiderItemsText.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Turns raid events from the bus and status callbacks from the controller into one list of text
// lines. The text format is tested on its own first. The controller tests then store items, reset
// them or rebuild the controller, and compare its state with the preference store and with this
// list.
class RaidRecorder : public platform::Object {
    HF_TYPE_BODY(RaidRecorder)
public:
    std::vector<std::string> heard;
    void OnRaided(const game::HasBeenRaidedCondition& e) {
        heard.push_back(std::string("raided=") + (e.Value() ? "true" : "false"));
    }
    void OnStatus(std::int32_t status) { heard.push_back("status=" + std::to_string(status)); }
};
HF_TYPE(RaidRecorder, "Tests.Game.RaidRecorder", HF_BASES(platform::Object))

namespace {

using game::RaiderItemRecord;
using game::RaiderItemsText;

TEST(RaiderItemsTextTest, ReadsKnownFieldsAndDropsRecordsWithoutAnId) {
    struct Case {
        const char* text;
        std::vector<RaiderItemRecord> expected;
    };
    // Expected records list id, amount, durability and repair, whatever the order in the text, and
    // a field left out is 0. "amount=3" has no id and is dropped, as is an id of -1. An unknown
    // name, a name without a value and a value without a name are skipped, while the rest of the
    // record is kept: ID 3 still gets its amount of 6.
    const std::vector<Case> cases{
        {"ID=5&amount=2;amount=3;ID=7&repair=1&durability=40", {{5, 2, 0, 0}, {7, 0, 40, 1}}},
        {"", {}},
        {"ID=-1&amount=4", {}},
        {"ID=3&colour=red&amount&=9&amount=6", {{3, 6, 0, 0}}},
        {"ID=8;;ID=9", {{8, 0, 0, 0}, {9, 0, 0, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RaiderItemsText::Parse(c.text), c.expected) << c.text;
}

TEST(RaiderItemsTextTest, WrittenTextReadsBackWithItsRepairState) {
    const std::vector<RaiderItemRecord> items{{12, 1, 35, 2}, {40, 7, 0, 0}};
    const std::string text = RaiderItemsText::Write(items);
    // Writing puts out all four fields, zeros included, and separates records with a semicolon
    // that does not follow the last one.
    EXPECT_EQ(text, "ID=12&amount=1&durability=35&repair=2;ID=40&amount=7&durability=0&repair=0");
    EXPECT_EQ(RaiderItemsText::Parse(text), items);
    EXPECT_EQ(RaiderItemsText::Write({}), "");
}

class RaiderTest : public CoreWorld {
protected:
    RaiderTest() {
        Bus().Subscribe<game::HasBeenRaidedCondition>(&recorder, &RaidRecorder::OnRaided);
        raiders.OnRaiderStatusChanged.Add({&recorder, &RaidRecorder::OnStatus});
    }
    // A fatal assertion leaves only the function it stands in, so if this fails the calling test
    // still goes on. It is also why the helper returns void.
    void StartManager() { ASSERT_NE(StartGameManager(), nullptr); }

    RaidRecorder recorder;
    game::GameManagerRaiderController raiders{nullptr, &Bus()};
};

TEST_F(RaiderTest, StolenItemsSurviveARestartWithTheirRepairState) {
    StartManager();
    const std::vector<RaiderItemRecord> loot{{5, 2, 10, 1}, {7, 1, 40, 0}};
    EXPECT_TRUE(raiders.StoreStolenItems(loot));
    // Items already held are not replaced or added to; the second haul is refused and the first
    // stays as it was.
    EXPECT_FALSE(raiders.StoreStolenItems({{9, 1, 0, 0}})) << "items are already held";
    EXPECT_EQ(raiders.StolenItems(), loot);

    // A new controller shares nothing with the first but the store, so the items it has after Init
    // must have been read back from the saved text.
    game::GameManagerRaiderController restarted{nullptr, &Bus()};
    restarted.Init();
    EXPECT_EQ(restarted.StolenItems(), loot);
}

TEST_F(RaiderTest, StoringNeedsTheGameManagerAndReportsWhetherAnythingWasTaken) {
    // Without a running game manager the call is refused, and the key check shows that nothing was
    // written either.
    EXPECT_FALSE(raiders.StoreStolenItems({{5, 1, 0, 0}}));
    EXPECT_FALSE(game::PrefsStore::HasKey("RaiderItems"));
    StartManager();
    // An empty haul returns false like a refusal, so the result alone does not tell the two apart.
    // It does not count as items held: the next haul is accepted.
    EXPECT_FALSE(raiders.StoreStolenItems({})) << "an empty haul stores but reports nothing taken";
    EXPECT_TRUE(raiders.StoreStolenItems({{5, 1, 0, 0}}));
}

TEST_F(RaiderTest, ResetAnnouncesTheRaidAndForgetsTheItems) {
    // Written before Init, which loads the stored text into the controller.
    game::PrefsStore::SetString("RaiderItems", "ID=5&amount=2");
    raiders.Init();
    ASSERT_EQ(raiders.StolenItems().size(), 1u);
    raiders.ResetRaiders();
    EXPECT_TRUE(raiders.StolenItems().empty());
    // The fallback "unset" would come back if the key were missing, so this shows that the reset
    // overwrites the text and keeps the key.
    EXPECT_EQ(game::PrefsStore::GetString("RaiderItems", "unset"), "");
    // A reset publishes the raid event but sends no status line.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"raided=true"}));
}

TEST_F(RaiderTest, StateIsStoredUnderItsKeys) {
    EXPECT_EQ(raiders.RaiderStatus(), 0);
    raiders.SetRaiderStatus(3);
    raiders.SetRaiderLocationClose(2);
    raiders.SetRaidersComing("Level02");
    raiders.SetRaiderTimerSeconds(42.5f);
    EXPECT_TRUE(raiders.MarkRaiderAttackPassed());
    EXPECT_EQ(game::PrefsStore::GetInt("RaiderStatus"), 3);
    EXPECT_EQ(game::PrefsStore::GetInt("RaiderLocationClose"), 2);
    // The key is spelled this way in the store, and saved games depend on the exact text.
    EXPECT_EQ(game::PrefsStore::GetString("RaideriesIsComming"), "Level02");
    EXPECT_FLOAT_EQ(game::PrefsStore::GetFloat("SecondsTimerRaider"), 42.5f);
    EXPECT_TRUE(game::PrefsX::GetBool("isRaiderAttackPassed"));
    // Of the setters above only the status one notifies; location, coming raid, timer and the
    // passed flag are stored silently.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"status=3"}));
}

} // namespace
} // namespace gametest
