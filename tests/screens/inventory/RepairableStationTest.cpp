// The second level's broken oil rig and generator as shipped: using it opens the repair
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
#include "screens/inventory/mechanisms/RepairTrigger.h"
#include "screens/inventory/mechanisms/RepairableStation.h"
#include "tests/game/BootedGame.h"
#include "tests/screens/inventory/Level02Game.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::inventory::ObjectRepairWindow;
using game::inventory::RepairableStation;

// Plays the repairs through the real level: it boots the game, fills the bag, uses the broken
// object and presses the window's button. Interact leads to the repair window while the object is
// broken and no longer does once it is mended. The rig and the generator share that one window, so
// its title and rows depend on which was used last. The window, the bag, the stations and the
// event bus are checked against each other after each repair. A few frames are stepped after each
// use or click so that the windows can follow.
constexpr std::uint32_t kScrap = 23;  // the repair needs 6
constexpr std::uint32_t kNails = 26;  // and 3
// The item the mended rig produces, looked for in its reward collection.
constexpr std::uint32_t kRigOutput = 804;

using inventorytest::EnterLevel02;

// The rig is looked up by name on each call and not kept, so the same helper works after the game
// has been booted a second time. It does not check the result, so the level must be entered first.
RepairableStation& Rig() {
    return *platform::GameObject::Find("BrokenOilRig")->GetComponent<RepairableStation>();
}
game::CraftingLayout& RigStation() { return *Rig().GetComponent<game::CraftingLayout>(); }
game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }

// The texts of the shown rows.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (platform::Text* text : ObjectRepairWindow::Current()->RowCounts())
        if (text && text->GetGameObject().ActiveInHierarchy()) rows.push_back(text->text);
    return rows;
}

// The repairs the game hears while it lives.
class RepairsHeard : public platform::Object {
    HF_TYPE_BODY(RepairsHeard)
public:
    // Subscribing here and unsubscribing in the destructor ties the subscription to the object's
    // life, so the bus does not call a listener that is gone.
    explicit RepairsHeard(framework::EventManager& bus) : bus_(&bus) {
        bus.Subscribe<game::ItemRepairedEvent>(this, &RepairsHeard::OnRepaired);
    }
    ~RepairsHeard() {
        // The weak reference covers a bus that went first: then there is nothing to unsubscribe
        // from. In these tests the listener is declared after the game and so is destroyed before
        // it.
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
        // The inner block ends the first game before the second one boots from the same folder, so
        // the second can know of the repair only through what was saved there.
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
        // The cases must not go down in either item, because the bag is only topped up from one to
        // the next. Holding exactly the needed number, as with 3/3 nails, already counts as
        // enough.
        const std::vector<Case> cases{
            {0, 0, {"0/6", "0/3"}, true, true, false},
            {4, 3, {"4/6", "3/3"}, true, false, false},
            {6, 3, {"6/6", "3/3"}, false, false, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rows.front());
            // Only the difference is added: the last case adds 6 - 4 = 2 scrap and 3 - 3 = 0
            // nails. The counts are unsigned, so a case asking for less than the bag holds would
            // wrap round to a huge number.
            Bag().AddItem(kScrap, "Test", c.scrap - Bag().GetItemCount(kScrap, false));
            Bag().AddItem(kNails, "Test", c.nails - Bag().GetItemCount(kNails, false));
            // The window is not closed between the cases, so from the second case on this also
            // checks that using the rig again refreshes the open window.
            Rig().Interact();
            game.Engine().StepFrames(2);
            EXPECT_TRUE(window->IsVisible());
            EXPECT_FALSE(RigStation().IsShown()) << "a broken rig never opens";
            EXPECT_EQ(Rows(), c.rows);
            // The rows keep the order of the repair's items, scrap first and nails second; at()
            // throws if a row is missing.
            EXPECT_EQ(window->RowCounts().at(0)->color, c.missingScrap ? window->missingColor : window->enoughColor);
            EXPECT_EQ(window->RowCounts().at(1)->color, c.missingNails ? window->missingColor : window->enoughColor);
            EXPECT_EQ(window->repairButton.Get()->interactable, c.repairable);
            if (!c.repairable) {
                // Repair is called directly because the button is disabled here; the window has to
                // refuse by itself as well.
                EXPECT_FALSE(window->Repair()) << "short of items nothing is taken";
                EXPECT_TRUE(Rig().IsBroken());
            }
        }
        // The last case left the window open with exactly 6 scrap and 3 nails in the bag, so this
        // click uses up both.
        window->repairButton.Get()->onClick.Invoke();
        game.Engine().StepFrames(2);
        EXPECT_FALSE(window->IsVisible());
        EXPECT_FALSE(Rig().IsBroken());
        EXPECT_EQ(Bag().GetItemCount(kScrap, false), 0u);
        EXPECT_EQ(Bag().GetItemCount(kNails, false), 0u);
        EXPECT_EQ(heard.targets, (std::vector<std::string>{"OilRig_Level02"}));
        EXPECT_GT(RigStation().rewardItemsCollection().GetItemCount(kRigOutput), 0u) << "the rig starts producing";

        // This is the same call that opened the repair window before; only the rig's state has
        // changed.
        Rig().Interact();
        game.Engine().StepFrames(2);
        EXPECT_FALSE(window->IsVisible());
        EXPECT_TRUE(RigStation().IsShown()) << "a repaired rig opens";
        gametest::ExpectNoErrors(game.log);
    }
    // A second game on the same folder stands for the restart.
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(EnterLevel02(game));
    EXPECT_FALSE(Rig().IsBroken()) << "the repair outlasts a restart";
    gametest::ExpectNoErrors(game.log);
}

RepairableStation& Generator() {
    return *platform::GameObject::Find("BrokenGenerator")->GetComponent<RepairableStation>();
}
constexpr std::uint32_t kGeneratorPart = 36;  // the generator needs 1, with 4 scrap

// The window and its title must exist, which the test asserts before calling this.
std::string Title() { return ObjectRepairWindow::Current()->title.Get()->GetComponent<platform::Text>()->GetText(); }

// The generator shares the level's repair window with the rig: each shows its
// own title and rows, the generator's part and scrap leave the bag only on its
// repair, and the repair completes the quest that asks for the generator.
TEST(RepairableStationTest, TheGeneratorTakesItsPartAndScrapUnderItsOwnTitle) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(EnterLevel02(game));
    ASSERT_TRUE(platform::GameObject::Find("BrokenGenerator")) << "the level places the generator";
    ObjectRepairWindow* window = ObjectRepairWindow::Current();
    ASSERT_TRUE(window && window->title.Get());
    ASSERT_TRUE(Generator().IsBroken());
    RepairsHeard heard(*game::GameManager::Instance()->Bus());
    // Both amounts are more than the generator needs, so the test can tell taking the price from
    // emptying the bag.
    Bag().AddItem(kGeneratorPart, "Test", 2);
    Bag().AddItem(kScrap, "Test", 7);

    // The rig is used first and left unrepaired, so the window has another object's title and rows
    // to replace when the generator opens it.
    Rig().Interact();
    game.Engine().StepFrames(2);
    EXPECT_EQ(Title(), "Repair the oil rig");
    // The rows show what the bag holds without capping it at the need: 7/6 scrap, and no nails.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7/6", "0/3"}));
    window->Hide();

    Generator().Interact();
    game.Engine().StepFrames(2);
    ASSERT_TRUE(window->IsVisible());
    EXPECT_EQ(Title(), "Repair the generator");
    EXPECT_TRUE(inventorytest::OnScreen(window->GetGameObject())) << "the repair window opens on the screen";
    // The same 7 scrap now stand against a need of 4, and the generator's part comes first.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2/1", "7/4"}));
    EXPECT_TRUE(window->repairButton.Get()->interactable);
    window->repairButton.Get()->onClick.Invoke();
    game.Engine().StepFrames(2);

    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(Generator().IsBroken());
    EXPECT_TRUE(Rig().IsBroken()) << "one repair mends one object";
    // One part of 2 and four scrap of 7 are gone, which leaves 1 and 3.
    EXPECT_EQ(Bag().GetItemCount(kGeneratorPart, false), 1u);
    EXPECT_EQ(Bag().GetItemCount(kScrap, false), 3u);
    EXPECT_EQ(heard.targets, (std::vector<std::string>{"generator"})) << "the name the generator quest asks for";

    // The bag still holds a part, so if the window opened again a second repair could be tempting;
    // it must stay shut and the part must stay.
    Generator().Interact();
    game.Engine().StepFrames(2);
    EXPECT_FALSE(window->IsVisible()) << "a running generator asks for nothing";
    EXPECT_EQ(Bag().GetItemCount(kGeneratorPart, false), 1u);
    gametest::ExpectNoErrors(game.log);
}

// A trigger placed without a unique name names itself after its object's
// instance id when it wakes, and the object's name is cut at its first blank.
TEST(RepairTriggerTest, ATriggerWithoutANameMakesOneFromItsObject) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(EnterLevel02(game));
    struct Case {
        std::string objectName, cutName, given;
    };
    // The first case loses everything from its first blank on, the second has no blank to cut at,
    // and the third keeps its blank because a trigger with a given name leaves its object's name
    // alone.
    for (const Case& c : std::vector<Case>{{"Broken pump (2)", "Broken", ""},
                                           {"Pump", "Pump", ""},
                                           {"Named pump", "Named pump", "PumpRepair"}}) {
        SCOPED_TRACE(c.objectName);
        platform::GameObject& object = platform::GameObject::Create(c.objectName);
        // The trigger settles its name when it wakes, so the given name has to be set while the
        // object is still inactive.
        object.SetActive(false);
        auto& trigger = object.AddComponent<game::inventory::RepairTrigger>();
        trigger.uniqueName = c.given;
        object.SetActive(true);
        EXPECT_EQ(object.Name(), c.cutName);
        EXPECT_EQ(trigger.uniqueName, c.given.empty() ? std::to_string(object.GetInstanceID()) : c.given);
    }
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
