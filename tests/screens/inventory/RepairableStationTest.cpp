// The second level's broken oil rig as shipped: using it opens the repair
// window with what the repair needs, never the rig; the repair takes the items
// from the bag, is told to the game once, starts the rig's production, and from
// then on (also after a restart) using the rig opens the rig.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"
#include "screens/inventory/mechanisms/RepairableStation.h"
#include "tests/game/BootedGame.h"
#include "tests/screens/inventory/Level02Game.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::inventory::ObjectRepairWindow;
using game::inventory::RepairableStation;

constexpr std::uint32_t kScrap = 23;  // the repair needs 6
constexpr std::uint32_t kNails = 26;  // and 3
constexpr std::uint32_t kRigOutput = 804;

using inventorytest::EnterLevel02;

RepairableStation& Rig() {
    return *platform::GameObject::Find("BrokenOilRig")->GetComponent<RepairableStation>();
}
game::CraftingLayout& RigStation() { return *Rig().GetComponent<game::CraftingLayout>(); }
game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }

// The texts of the shown rows.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& text : ObjectRepairWindow::Current()->rowTexts)
        if (text.Get()->GetGameObject().ActiveSelf()) rows.push_back(text.Get()->text);
    return rows;
}

// The repairs the game hears while it lives.
class RepairsHeard : public platform::Object {
    HF_TYPE_BODY(RepairsHeard)
public:
    explicit RepairsHeard(framework::EventManager& bus) : bus_(&bus) {
        bus.Subscribe<game::ItemRepairedEvent>(this, &RepairsHeard::OnRepaired);
    }
    ~RepairsHeard() {
        if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<game::ItemRepairedEvent>(this, &RepairsHeard::OnRepaired);
    }
    void OnRepaired(const game::ItemRepairedEvent& e) { targets.push_back(e.TargetId); }
    std::vector<std::string> targets;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(RepairsHeard, "Tests.Screens.Inventory.RepairsHeard", HF_BASES(platform::Object))

TEST(RepairableStationTest, TheBrokenRigOpensItsRepairAndOnceRepairedTheRig) {
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(EnterLevel02(game));
        ASSERT_TRUE(platform::GameObject::Find("BrokenOilRig"));
        ObjectRepairWindow* window = ObjectRepairWindow::Current();
        ASSERT_TRUE(window) << "the level places the repair window";
        ASSERT_TRUE(Rig().IsBroken());
        RepairsHeard heard(*game::GameManager::Instance()->Bus());

        // A table of what the bag holds: the rows, their colours and the button.
        struct Case {
            std::uint32_t scrap, nails;
            std::vector<std::string> rows;
            bool missingScrap, missingNails, repairable;
        };
        const std::vector<Case> cases{
            {0, 0, {"0/6", "0/3"}, true, true, false},
            {4, 3, {"4/6", "3/3"}, true, false, false},
            {6, 3, {"6/6", "3/3"}, false, false, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rows.front());
            Bag().AddItem(kScrap, "Test", c.scrap - Bag().GetItemCount(kScrap, false));
            Bag().AddItem(kNails, "Test", c.nails - Bag().GetItemCount(kNails, false));
            Rig().Interact();
            game.Engine().StepFrames(2);
            EXPECT_TRUE(window->IsVisible());
            EXPECT_FALSE(RigStation().IsShown()) << "a broken rig never opens";
            EXPECT_EQ(Rows(), c.rows);
            EXPECT_EQ(window->rowTexts[0].Get()->color, c.missingScrap ? window->missingColor : window->enoughColor);
            EXPECT_EQ(window->rowTexts[1].Get()->color, c.missingNails ? window->missingColor : window->enoughColor);
            EXPECT_EQ(window->repairButton.Get()->interactable, c.repairable);
            if (!c.repairable) {
                EXPECT_FALSE(window->Repair()) << "short of items nothing is taken";
                EXPECT_TRUE(Rig().IsBroken());
            }
        }
        window->repairButton.Get()->onClick.Invoke();
        game.Engine().StepFrames(2);
        EXPECT_FALSE(window->IsVisible());
        EXPECT_FALSE(Rig().IsBroken());
        EXPECT_EQ(Bag().GetItemCount(kScrap, false), 0u);
        EXPECT_EQ(Bag().GetItemCount(kNails, false), 0u);
        EXPECT_EQ(heard.targets, (std::vector<std::string>{"OilRig_Level02"}));
        EXPECT_GT(RigStation().rewardItemsCollection().GetItemCount(kRigOutput), 0u) << "the rig starts producing";

        Rig().Interact();
        game.Engine().StepFrames(2);
        EXPECT_FALSE(window->IsVisible());
        EXPECT_TRUE(RigStation().IsShown()) << "a repaired rig opens";
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(EnterLevel02(game));
    EXPECT_FALSE(Rig().IsBroken()) << "the repair outlasts a restart";
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
