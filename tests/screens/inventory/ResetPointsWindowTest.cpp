// The blueprint points reset popup of the shipped home's blueprints window:
// with 5 gold the reset spends the 5 once, gives every learned blueprint's
// points back, forgets what was learned and is announced once; with 4 gold
// nothing is spent or returned, the shop opens and both windows close.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/crafting/GameEventRecords.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/inventory/windows/ResetPointsWindow.h"
#include "tests/game/ShippedHome.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowEvents.h"

namespace {

using game::inventory::ResetPointsWindow;

// Drives the blueprints window's reset popup through its own buttons and compares gold, points,
// learned blueprints, events and window states after each confirm. SetUp brings the home to level
// 3 with exactly 30 points and learns both blueprints by clicking, which leaves 9. The test then
// runs the poor case before the paying one in the same game, so the second case starts from what
// the first left behind. ResetsHeard listens on the manager's bus during the loop and tells how
// often a reset was announced and which windows opened.
constexpr std::int32_t kTable = 130;  // 20 points at level 3
constexpr std::int32_t kSpear = 201;  // 1 point at level 2

// The resets and window openings the game hears while it lives.
class ResetsHeard : public platform::Object {
    HF_TYPE_BODY(ResetsHeard)
public:
    // Subscribes this object by address, so the destructor has to withdraw the same two object and
    // method pairs before the object goes.
    explicit ResetsHeard(framework::EventManager& bus) : bus_(&bus) {
        bus.Subscribe<game::PointsResetEvent>(this, &ResetsHeard::OnReset);
        bus.Subscribe<game::WindowOpenedEvent>(this, &ResetsHeard::OnOpened);
    }
    // Reaches the bus through a weak reference: if the bus has gone first, Get() gives null and
    // there is nothing left to unsubscribe from.
    ~ResetsHeard() {
        if (framework::EventManager* bus = bus_.Get()) {
            bus->Unsubscribe<game::PointsResetEvent>(this, &ResetsHeard::OnReset);
            bus->Unsubscribe<game::WindowOpenedEvent>(this, &ResetsHeard::OnOpened);
        }
    }
    // Counts instead of setting a flag, so a reset announced twice would show as 2.
    void OnReset(const game::PointsResetEvent&) { ++resets; }
    void OnOpened(const game::WindowOpenedEvent& e) { opened.push_back(e.WindowId); }
    int resets = 0;
    std::vector<std::string> opened;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(ResetsHeard, "Tests.Screens.Inventory.ResetsHeard", HF_BASES(platform::Object))

class ResetPointsWindowTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        manager = game::GameManager::Instance();
        blueprints = game::BlueprintsWindow::Instance();
        // Hidden until its button is pressed, so found among the inactive objects too.
        for (ResetPointsWindow* found : platform::FindObjectsOfType<ResetPointsWindow>(true))
            if (found->GetGameObject().Name() == "ResetPointsPopup") popup = found;
        // The lines below and the test use all three pointers unchecked, so a missing one has to
        // end the setup here.
        ASSERT_TRUE(manager && blueprints && popup) << "the home's blueprints window carries the popup";
        // The table asks for level 3, so the level has to be there before anything is learned.
        manager->Experience().SetLevel(3, false);
        // Adds the difference to 30, so the start is exact whatever the home began with: with 4
        // points it adds 26. Points are read after the level is set, so a change made by SetLevel
        // is already counted.
        manager->Currency().AddPoints(30 - manager->Currency().Points());
        blueprints->Window()->Show();
        // The rows are clicked only after the shown window has had a frame.
        game_->Engine().Step();
        // Learning both takes 20 + 1 points, so 30 becomes 9.
        for (std::int32_t id : {kTable, kSpear}) Learn(id);
    }

    // Selects the row carrying the id, then presses the learn button, as a player would. Without a
    // matching row the button is still pressed, so callers check the points or the learned list
    // afterwards.
    void Learn(std::int32_t id) {
        for (auto* row : blueprints->Rows())
            if (row->Blueprint() && row->Blueprint()->BlueprintId == id) row->button->onClick.Invoke();
        blueprints->LearnButton->onClick.Invoke();
    }
    // Brings the gold to the exact amount from either side: from 100 to 4 it spends 96, from 4 to
    // 5 it adds 1, and at the right amount it does neither.
    void WithGold(std::int32_t gold) {
        auto& currency = manager->Currency();
        if (currency.Gold() > gold) currency.SpendGold(currency.Gold() - gold, "Test");
        if (currency.Gold() < gold) currency.AddGold(gold - currency.Gold(), "Test");
    }

    // These three belong to the running home; the fixture only borrows them.
    game::GameManager* manager = nullptr;
    game::BlueprintsWindow* blueprints = nullptr;
    ResetPointsWindow* popup = nullptr;
};

TEST_F(ResetPointsWindowTest, FiveGoldBuysThePointsBackOnceAndFourOpensTheShop) {
    ASSERT_EQ(manager->Currency().Points(), 9) << "20 and 1 points were spent on learning";
    ASSERT_EQ(manager->Blueprints().LearnedBlueprints().size(), 2u);
    // Made after the learning, so it hears only the loop. Being local, it leaves the bus before
    // the fixture takes the game down.
    ResetsHeard heard(*manager->Bus());
    // The gold to start with, then what has to hold once the confirm button was pressed.
    struct Case {
        std::int32_t gold, goldLeft, pointsLeft;
        std::size_t learnedLeft;
        int resets;
        bool shopOpened, blueprintsShown;
    };
    // The order matters: 4 gold leaves 9 points and 2 learned blueprints, which is just what the 5
    // gold case needs to get 9 + 20 + 1 = 30 points back and forget both.
    for (const Case& c : {Case{4, 4, 9, 2, 0, true, false}, Case{5, 0, 30, 0, 1, false, true}}) {
        SCOPED_TRACE(c.gold);
        WithGold(c.gold);
        // The openings are cleared for each case but the resets run on, so the expected 0 and then
        // 1 are totals over the loop.
        heard.opened.clear();
        // The 4 gold case ends with this window closed, so it is shown again for each case.
        blueprints->Window()->Show();
        game_->Engine().Step();
        blueprints->ResetPointsButton->onClick.Invoke();
        game_->Engine().Step();
        ASSERT_TRUE(popup->IsVisible()) << "the reset button opens the popup";
        EXPECT_EQ(popup->priceText->GetText(), "5");

        popup->confirmButton->onClick.Invoke();
        game_->Engine().Step();
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_EQ(manager->Currency().Gold(), c.goldLeft);
        EXPECT_EQ(manager->Currency().Points(), c.pointsLeft);
        EXPECT_EQ(manager->Blueprints().LearnedBlueprints().size(), c.learnedLeft);
        EXPECT_EQ(heard.resets, c.resets);
        // Other windows may be recorded too, so the shop's id is searched for instead of comparing
        // the whole list.
        const bool shop = std::find(heard.opened.begin(), heard.opened.end(),
                                    game::ShopController::kWindowId) != heard.opened.end();
        EXPECT_EQ(shop, c.shopOpened);
        EXPECT_EQ(blueprints->Window()->IsVisible(), c.blueprintsShown);
    }
    // Learned again, the table costs its 20 points once more.
    Learn(kTable);
    // 30 points less 20 leaves 10, so the reset blueprint is really forgotten and charged in full.
    EXPECT_EQ(manager->Currency().Points(), 10);
}

}  // namespace
