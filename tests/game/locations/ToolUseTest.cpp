// The player's use of location objects with tools: which tool a list asks
// for, the animation a use plays, the throttled notices and the result
// records, which object's wear a strike costs, and the books balancing over a
// seeded run of strikes, pickups and breaks.
#include <gtest/gtest.h>

#include <random>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemEvents.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/InteractionAnimation.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "game/locations/interactables/MessageThrottle.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

using game::InteractionKind;
using game::ToolKind;

constexpr std::uint32_t kIronAxe = 63;

// Only a text that gets through starts a new interval. The one at 1.01 passes because it is
// measured from 0.0, not from the refused try at 1.0. After it, 1.5 is 0.49 later and held, and
// 2.2 is 1.19 later and shown.
TEST(MessageThrottle, LetsOneTextThroughPerInterval) {
    struct Case {
        float at;
        bool shown;
    };
    // More than the interval must have passed: 1.0 after 0.0 is held back.
    const Case cases[] = {{0.0f, true}, {0.5f, false}, {1.0f, false}, {1.01f, true}, {1.5f, false}, {2.2f, true}};
    // One throttle runs through all the rows, so their order matters and each result depends on
    // the last text shown.
    game::MessageThrottle throttle(1.0f);
    for (const Case& c : cases) EXPECT_EQ(throttle.Allow(c.at), c.shown) << "at " << c.at;
}

TEST(InteractionAnimation, EachKindAndToolPlaysItsTrigger) {
    struct Case {
        InteractionKind kind;
        ToolKind tool;
        const char* trigger;
    };
    const Case cases[] = {
        {InteractionKind::PickUp, ToolKind::None, "PickupTrigger"},
        {InteractionKind::Mining, ToolKind::StonePickaxe, "MiningTrigger"},
        {InteractionKind::Felling, ToolKind::IronAxe, "FellingTrigger"},
        {InteractionKind::Interacting, ToolKind::None, "ActivateTrigger"},
        {InteractionKind::Chest, ToolKind::None, "SurveyTrigger"},
        {InteractionKind::InteractingELock, ToolKind::None, "ActivatePult"},
        {InteractionKind::WreckingWalls, ToolKind::StoneAxe, "AxeWreckingTrigger"},
        {InteractionKind::WreckingWalls, ToolKind::IronPickaxe, "PickAxeWreckingTrigger"},
        {InteractionKind::WreckingWalls, ToolKind::CircularSaw, "CircularSawWreckingTrigger"},
        {InteractionKind::WreckingWalls, ToolKind::FlameCutter, "FlameCutterWreckingTrigger"},
        // A sledgehammer (and the copper tools) wreck without an animation.
        {InteractionKind::WreckingWalls, ToolKind::Sledgehammer, ""},
        {InteractionKind::WreckingWalls, ToolKind::CopperAxe, ""},
        {InteractionKind::WreckingInterior, ToolKind::StonePickaxe, "InteriorWreckingTrigger"},
        {InteractionKind::WreckingInterior, ToolKind::CircularSaw, "CircularSawWreckingInteriorTrigger"},
        {InteractionKind::WreckingInterior, ToolKind::FlameCutter, "FlameCutterWreckingInteriorTrigger"},
        {InteractionKind::WreckingInterior, ToolKind::CopperPickaxe, ""},
        {InteractionKind::None, ToolKind::None, ""},
        {InteractionKind::Loot, ToolKind::None, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::InteractionTrigger(c.kind, c.tool), c.trigger)
            << static_cast<int>(c.kind) << "/" << static_cast<int>(c.tool);
}

// What the uses published: results, full signals, broken tools.
class UseRecords : public platform::Object {
public:
    // One entry for each use, as kind, object and result, such as "Felling:Pine:No Tool".
    std::vector<std::string> results;
    std::vector<std::string> full;
    std::vector<std::string> broken;
    void OnResult(const game::InteractionResultEvent& e) {
        results.push_back(e.interactionType + ":" + e.objectName + ":" + e.result);
    }
    // For a use refused by a full bag, the item name is expected to be the name of the object used
    // and the source to be "Interaction".
    void OnFull(const game::InventoryFullSignal& e) { full.push_back(e.ItemName + ":" + e.Source); }
    // An axe that breaks in the bag is expected to report the slot "Inventory".
    void OnBroken(const game::EquipmentBrokenEvent& e) { broken.push_back(e.SlotID); }
};

class ToolUseTest : public LocationWorld {
protected:
    ToolUseTest() {
        interaction = &platform::GameObject::Create("Controllers").AddComponent<game::LocationInteraction>();
        // Only the two axes get a row. The tool list test relies on the sledgehammer having none.
        interaction->toolItems = {{ToolKind::StoneAxe, kAxe, ""}, {ToolKind::IronAxe, kIronAxe, ""}};
        // The bus calls back into this fixture's own records. GoogleTest builds a new fixture for
        // each test, so the lists start out empty.
        Bus().Subscribe<game::InteractionResultEvent>(&records, &UseRecords::OnResult);
        Bus().Subscribe<game::InventoryFullSignal>(&records, &UseRecords::OnFull);
        Bus().Subscribe<game::EquipmentBrokenEvent>(&records, &UseRecords::OnBroken);
    }

    // A pine that always asks for the stone axe, so using it without one in the bag gives NoTool.
    // The wear is what one strike adds to the axe's CurrentDurability.
    game::PineTreeObject& Pine(const std::string& name, platform::Vector3 at, std::int32_t wear,
                               std::int32_t hits = 100) {
        return Spawn<game::PineTreeObject>(name, at, [&](game::PineTreeObject& t) {
            t.itemId = kLog;
            t.itemCount = 1;
            t.HitCount = hits;
            t.toolWear = wear;
            t.requiredTools = {ToolKind::StoneAxe};
        });
    }
    // Looks the axe up afresh on each call and gives null once it has broken, which the seeded run
    // uses to notice a break. A pointer that must outlast the break has to be taken before the
    // strike.
    game::InventoryItemBase* Axe() const { return manager.FindInLootCollections(kAxe); }

    UseRecords records;
    game::LocationInteraction* interaction = nullptr;
};

TEST_F(ToolUseTest, AToolListEmptyOrLedByNoneAsksForNoTool) {
    struct Case {
        const char* name;
        std::vector<ToolKind> tools;
        bool ownsAxe;
        bool found;
        ToolKind kind;
    };
    // With the iron axe missing, the search goes on to the next kind in the list. A None at the
    // front ends the matter even though a real tool follows it. The last row owns an axe, but the
    // kind it asks for has no tool row, so nothing is found.
    const Case cases[] = {
        {"an empty list", {}, false, false, ToolKind::None},
        {"a list led by None", {ToolKind::None, ToolKind::StoneAxe}, false, false, ToolKind::None},
        {"an axe owned", {ToolKind::StoneAxe}, true, true, ToolKind::StoneAxe},
        {"the iron axe missing, the stone one owned", {ToolKind::IronAxe, ToolKind::StoneAxe}, true, true,
         ToolKind::StoneAxe},
        {"no axe", {ToolKind::StoneAxe}, false, false, ToolKind::None},
        {"a kind without a tool row", {ToolKind::Sledgehammer}, true, false, ToolKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag->Clear(false);
        if (c.ownsAxe) Put(*bag, 0, kAxe, 1);
        // Starts at a kind no case expects, so the rows that find nothing also prove that the
        // search writes None instead of leaving the argument alone.
        ToolKind kind = ToolKind::IronAxe;
        game::InventoryItemBase* item = nullptr;
        EXPECT_EQ(interaction->FindUsableTool(c.tools, kind, item), c.found);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(item, c.found ? Axe() : nullptr);
        const bool noTool = c.tools.empty() || c.tools.front() == ToolKind::None;
        EXPECT_EQ(game::LocationInteraction::NeedsNoTool(c.tools), noTool);
    }
}

TEST_F(ToolUseTest, TheMissingToolNoticeShowsOnceASecondWhileTheKeyIsHeld) {
    game::PineTreeObject& pine = Pine("Pine", {}, 1);
    // Three uses within the second, one after it.
    EXPECT_EQ(interaction->Use(pine), game::UseResult::NoTool);
    StepSeconds(0.5f);
    EXPECT_EQ(interaction->Use(pine), game::UseResult::NoTool);
    EXPECT_EQ(interaction->Use(pine), game::UseResult::NoTool);
    // Brings the time since the first notice to 1.2 seconds, past the interval of one.
    StepSeconds(0.7f);
    EXPECT_EQ(interaction->Use(pine), game::UseResult::NoTool);
    EXPECT_EQ(log.notices.size(), 2u) << "the notice is throttled";
    EXPECT_TRUE(log.messages.empty()) << "a refusal is a floating notice, not the inner voice";
    EXPECT_EQ(records.results.size(), 4u) << "every refusal is recorded";
    EXPECT_EQ(records.results.front(), "Felling:Pine:No Tool");
    // A refused use must not count as an interaction with the pine.
    EXPECT_EQ(pine.InteractCount(), 0);
}

TEST_F(ToolUseTest, EachUseReportsItsResult) {
    struct Case {
        const char* name;
        bool pickup;
        bool roomInBag;
        game::UseResult result;
        const char* record;
        bool fullSignal;
    };
    const Case cases[] = {
        {"a pickup with room", true, true, game::UseResult::Used, "PickUp:Sack:Success", false},
        {"a pickup with a full bag", true, false, game::UseResult::NotAvailable, "PickUp:Sack:Inventory Full", true},
        {"a strike with the axe", false, true, game::UseResult::Used, "Felling:Pine:Success", false},
        {"a strike with a full bag", false, false, game::UseResult::NotAvailable, "Felling:Pine:Inventory Full", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records gather over the whole test, so the last case's entries have to go before
        // this one is checked.
        records.results.clear();
        records.full.clear();
        if (c.roomInBag) {
            bag->Clear(false);
        } else {
            LeaveRoomFor(kStone, 0);
        }
        // The axe is put in for the pickups too, and after the bag is cleared or filled, since
        // clearing later would remove it. With the axe always there, a refused strike can only
        // come from the full bag and not from a missing tool.
        Put(*bag, bag->CollectionSize() - 1, kAxe, 1);
        // Held by the base type, so pickups and strikes go through the same call and the same
        // checks.
        game::InteractableObject* target = nullptr;
        if (c.pickup)
            target = &Spawn<game::PickUpObject>("Sack", {}, [](game::PickUpObject& p) {
                p.itemId = kLog;
                p.itemCount = 1;
            });
        else
            target = &Pine("Pine", {}, 1);
        // The bag's last slot holds the axe; with a full bag nothing more fits.
        EXPECT_EQ(interaction->Use(*target), c.result);
        // Stops the test here if nothing was recorded, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(records.results.empty());
        EXPECT_EQ(records.results.back(), c.record);
        EXPECT_EQ(records.full.size(), c.fullSignal ? 1u : 0u);
        if (c.fullSignal) {
            EXPECT_EQ(records.full.front(), std::string(target->Name()) + ":Interaction");
        }
        platform::DestroyImmediate(target->GetGameObject());
    }
}

// The two pines cost 1 and 4, so the rise in CurrentDurability tells which one was charged: a
// strike on the far pine that took the selected one's wear would add 1 instead of 4.
TEST_F(ToolUseTest, AStrikeWearsTheToolByTheObjectStruckNotTheNearestOne) {
    Put(*bag, 0, kAxe, 1);
    game::PineTreeObject& near = Pine("NearPine", {1, 0, 0}, 1);
    game::PineTreeObject& far = Pine("FarPine", {3, 0, 0}, 4);
    // Fixes the premise: the near pine is the selected target while the far one is struck. Without
    // it the test could pass with nothing to tell apart.
    ASSERT_EQ(interaction->SelectTarget({}), &near);
    const std::int32_t before = Axe()->CurrentDurability;
    ASSERT_EQ(interaction->Use(far), game::UseResult::Used);
    EXPECT_EQ(Axe()->CurrentDurability, before + 4) << "the far pine's wear, not the selected one's";
}

// Keeps two sets of books: what the pines should have cost and what the axes really lost. They
// must agree over all the rounds, whichever actions are drawn, while pickups in between check that
// a double press pays once.
TEST_F(ToolUseTest, EachToolsWearEqualsItsStrikesCostsAndNoPickupPaysTwice) {
    // The fixed seed repeats the same run with the same standard library. Another library may map
    // the numbers to other draws, so the checks below use no exact count of strikes or breaks.
    std::mt19937 random(82);
    std::uniform_int_distribution<int> action(0, 9);
    std::uniform_int_distribution<int> wearOf(1, 5);
    std::int32_t costs = 0;
    std::int32_t worn = 0;
    int breaks = 0;
    int pickups = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // True in the first round and again after each break. With 12 left and at most 5 per
        // strike, an axe takes at least three strikes to use up.
        if (!Axe()) {
            Put(*bag, 3, kAxe, 1);
            Axe()->CurrentDurability = Axe()->MaxDurability() - 12;  // a few strikes before it breaks
        }
        // Taken before the strike, since a fresh lookup finds nothing once the axe has broken and
        // its last wear could not be read.
        game::InventoryItemBase* axe = Axe();
        const std::int32_t start = axe->CurrentDurability;
        // Draws 0 to 6 are strikes and 7 to 9 pickups, about seven rounds in ten against three.
        if (action(random) < 7) {
            const std::int32_t wear = wearOf(random);
            game::PineTreeObject& pine = Pine("Pine", {}, wear);
            ASSERT_EQ(interaction->Use(pine), game::UseResult::Used);
            costs += wear;
            // The breaking strike counts in full. If wear stopped at the maximum, a strike of 5
            // with 2 left would add only 2 here and the totals would differ.
            worn += axe->CurrentDurability - start;  // a broken axe lives to the end of the frame
            if (!Axe()) ++breaks;
            platform::DestroyImmediate(pine.GetGameObject());
        } else {
            const std::uint32_t logs = InBag(kLog);
            auto& sack = Spawn<game::PickUpObject>("Sack", {}, [](game::PickUpObject& p) {
                p.itemId = kLog;
                p.itemCount = 1;
            });
            // The sack may destroy itself during the wait below, so a plain reference could
            // dangle; the weak one tells whether there is still something to remove.
            const platform::WeakRef<game::PickUpObject> alive(&sack);
            interaction->Use(sack);
            interaction->Use(sack);  // a second press at once
            EXPECT_EQ(InBag(kLog), logs + 1) << "the pickup paid once";
            ++pickups;
            StepSeconds(1.5f);
            if (alive) platform::DestroyImmediate(alive->GetGameObject());
        }
        // Ends the frame, after which a broken axe may be gone. The wear therefore has to be read
        // above this line.
        Step();
        // Takes out the logs gained in this round. Otherwise they would pile up over 60 rounds and
        // could fill the bag, and a strike would then no longer return Used.
        bag->RemoveItem(kLog, InBag(kLog));
    }
    // Guards the run itself: without a break, the comparison of broken tools below would pass on
    // two empty lists.
    EXPECT_GT(breaks, 0) << "the run includes breaks";
    EXPECT_GT(pickups, 0);
    EXPECT_EQ(worn, costs);
    // Exactly one event for each break, all from the bag; a doubled event would make the list too
    // long.
    EXPECT_EQ(records.broken, std::vector<std::string>(static_cast<std::size_t>(breaks), "Inventory"));
}

} // namespace
} // namespace locationstest
