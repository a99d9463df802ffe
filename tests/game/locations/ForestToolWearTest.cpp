// Tools wear in the forest: each strike of a pine costs the axe the tree's
// tool wear; the strike that uses it up breaks the axe, which leaves the bag
// with its broken record and notice, and the next strike needs a tool again;
// a strike without the axe floats the notice of the tool it needs.

#include <gtest/gtest.h>

#include "game/items/InventoryItemBase.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "platform/ui/widgets/Image.h"
#include "tests/game/player/ForestRun.h"

namespace locationstest {
namespace {

constexpr std::uint32_t kStoneAxe = 60;

class ForestToolWear : public playertest::ForestRun {
protected:
    struct Broken : platform::Object {
        std::vector<std::string> seen;
        void On(const game::EquipmentBrokenEvent& e) { seen.push_back(e.SlotID + ":" + e.ItemID); }
    };

    // A pine that needs an axe, with the player standing beside it.
    game::PineTreeObject* StandByPine() {
        for (const auto& entry : game::LocationSettings::Instance()->Interactables()) {
            auto* pine = dynamic_cast<game::PineTreeObject*>(entry.Get());
            // The pine by the spawn point needs no tool (the road's first wood).
            if (!pine || !pine->CanInteract() || pine->RequiredTools().front() == game::ToolKind::None) continue;
            Player().GetTransform().SetPosition(pine->Position() + platform::Vector3(0.8f, 0, 0));
            Steps(2);
            return pine;
        }
        return nullptr;
    }
    // One press of the use key, then the time a strike takes.
    void Strike() {
        Player().Interact();
        StepSeconds(1);
    }
};

TEST_F(ForestToolWear, EachStrikeWearsTheAxeAndTheLastOneBreaksIt) {
    Broken broken;
    game::GameManager::Instance()->Bus()->Subscribe<game::EquipmentBrokenEvent>(&broken, &Broken::On);
    ASSERT_TRUE(Inventory().AddItem(kStoneAxe, "Test", 1));
    game::InventoryItemBase* axe = Inventory().FindInLootCollections(kStoneAxe);
    ASSERT_NE(axe, nullptr);
    const std::int32_t max = axe->MaxDurability();

    ASSERT_GT(max, 2);
    axe->CurrentDurability = max - 2;  // two strikes left
    game::PineTreeObject* pine = StandByPine();
    ASSERT_NE(pine, nullptr);
    const std::int32_t wear = pine->ToolWear();
    ASSERT_EQ(wear, 1);

    Strike();
    EXPECT_EQ(axe->CurrentDurability, max - 1);
    EXPECT_TRUE(broken.seen.empty());
    EXPECT_EQ(Inventory().FindInLootCollections(kStoneAxe), axe);

    Strike();
    ASSERT_EQ(broken.seen.size(), 1u) << "the second strike uses the axe up";
    EXPECT_EQ(broken.seen.front().rfind("Inventory:", 0), 0u) << broken.seen.front();
    EXPECT_EQ(Inventory().FindInLootCollections(kStoneAxe), nullptr) << "a broken axe leaves the bag";
    EXPECT_EQ(Trail().Starting("Notice:"), (std::vector<std::string>{"Notice:My tool broke"}));

    const std::int32_t strikesBefore = pine->InteractCount();
    Strike();
    EXPECT_EQ(pine->InteractCount(), strikesBefore) << "without an axe the pine takes no strike";
}

TEST_F(ForestToolWear, TheHudShowsTheAxesDurabilityFallingWithEachStrike) {
    ASSERT_TRUE(Inventory().AddItem(kStoneAxe, "Test", 1));
    game::InventoryItemBase* axe = Inventory().FindInLootCollections(kStoneAxe);
    ASSERT_NE(axe, nullptr);
    game::PineTreeObject* pine = StandByPine();
    ASSERT_NE(pine, nullptr);
    EXPECT_EQ(Player().InteractionTarget(), &pine->GetGameObject()) << "the pine beside the player is selected";
    game::LocationSceneController* hud = game::LocationSceneController::Instance();
    ASSERT_NE(hud, nullptr);
    platform::Image* bar = hud->TargetDurabilityBar.Get();
    ASSERT_NE(bar, nullptr) << "the shipped HUD has the target durability bar";
    EXPECT_TRUE(bar->Enabled());
    EXPECT_FLOAT_EQ(bar->FillAmount(), axe->DurabilityPercentage());
    const float before = bar->FillAmount();
    Strike();
    EXPECT_LT(bar->FillAmount(), before) << "a strike wears the axe and the bar follows";
    EXPECT_FLOAT_EQ(bar->FillAmount(), axe->DurabilityPercentage());
}

TEST_F(ForestToolWear, APineStruckWithoutItsAxeSaysWhichToolItNeedsOnceASecond) {
    ASSERT_EQ(Inventory().FindInLootCollections(kStoneAxe), nullptr) << "the forest starts without an axe";
    game::PineTreeObject* pine = StandByPine();
    ASSERT_NE(pine, nullptr);
    const std::int32_t strikes = pine->InteractCount();
    Player().Interact();
    Steps(2);
    Player().Interact();
    Steps(2);
    EXPECT_EQ(pine->InteractCount(), strikes);
    // The refusal floats over the HUD as the broken tool's notice does; a
    // second press within the second is not said again.
    EXPECT_EQ(Trail().Starting("Notice:"), (std::vector<std::string>{"Notice:I need a Stone Axe for this"}));
    StepSeconds(1.5f);
    Player().Interact();
    Steps(2);
    EXPECT_EQ(Trail().Starting("Notice:").size(), 2u) << "said again after the throttle's second";
}

}  // namespace
}  // namespace locationstest
