// The shop window as shipped on the home HUD: every available lot has a cell
// in its category's section, the window opens from every caller of the shop
// controller, tabs and sections follow the lots' availability, a lot shown
// large closes when it sells out, and coins spent equal the prices bought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/map/travel/IShopOpener.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "game/player/hud/ShopTabEvent.h"
#include "game/monetisation/shop/ui/LimitedUIElement.h"
#include "game/monetisation/shop/ui/PurchaseUIElement.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/lootbox/LootboxRareChancesView.h"
#include "screens/lootbox/LootboxTitleView.h"
#include "screens/shop/CategoryElement.h"
#include "screens/shop/CategoryLayoutElement.h"
#include "screens/shop/CategoryLotUIElement.h"
#include "screens/shop/CategoryUIController.h"
#include "screens/shop/ShopUIController.h"
#include "tests/screens/shop/LotRewardShown.h"
#include "tests/game/ShippedHome.h"
#include "ui/views/ClosableWindow.h"
#include "ui/views/EngineEventInvoker.h"
#include "ui/windows/WindowEvents.h"

namespace shopwindowtest {

// Checks the home's shop window against three sources: the purchase controller's lots, the coin
// balance and the messages on the event bus. This log collects those messages. The fixture below
// subscribes it once the home has started, and a test resets it just before an action and then
// compares what arrived. The shop controller opens the window, the strip holds tabs and sections
// by category name, and the window finds cells by lot id. A purchase made through a cell's price
// button then comes back as a lower counter, a cell that is gone or a closed large view.
class ShopEventLog : public platform::Object {
    HF_TYPE_BODY(ShopEventLog)
public:
    int opened = 0;
    int closed = 0;
    std::vector<std::string> tabs;
    std::vector<std::int32_t> lots;
    std::vector<std::string> namedTabs;
    // The comparison adds one for "store" and zero for another window's id, so other windows
    // opening do not disturb the count.
    void Opened(const game::WindowOpenedEvent& e) { opened += e.WindowId == "store"; }
    void Closed(const game::WindowEvent& e) { closed += e.WindowId == "store"; }
    void Tab(const game::TabSelectEvent& e) { tabs.push_back(e.Tab); }
    void Lot(const game::LotSelectEvent& e) { lots.push_back(e.Lot); }
    void NamedTab(const game::ShopTabEvent& e) { namedTabs.push_back(e.Tab); }
    // Clears the counts and the lists together, which lets a test compare a whole list and so
    // catch a message sent twice as well as one not sent.
    void Reset() {
        opened = closed = 0;
        tabs.clear();
        lots.clear();
        namedTabs.clear();
    }
};
HF_TYPE(ShopEventLog, "Tests.Screens.Shop.ShopEventLog", HF_BASES(platform::Object))

namespace {

using game::shop::CategoryUIController;
using game::shop::ShopUIController;

// Finds the window, its tab strip and the two controllers, and stops the test in SetUp if one is
// missing, so the tests use these pointers without checking them again.
class ShopWindowScene : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // Looks through what the home logged while starting. "Categor" matches both "Category" and
        // "Categories". The failure is not fatal, so each matching warning is reported and the
        // setup goes on.
        for (const auto& entry : game_->log.Entries())
            if (entry.level == platform::LogLevel::Warning && (entry.message.find("Shop") != std::string::npos ||
                                                               entry.message.find("Categor") != std::string::npos ||
                                                               entry.message.find("Lot") != std::string::npos))
                ADD_FAILURE() << "the shop warns at home: " << entry.message;
        auto windows = platform::FindObjectsOfType<ShopUIController>(true);
        // With two windows in the home, taking the first would test an arbitrary one.
        ASSERT_EQ(windows.size(), 1u);
        window = windows.front();
        strip = window->categories.Get();
        ASSERT_NE(strip, nullptr);
        shop = game::ShopController::Instance();
        ASSERT_NE(shop, nullptr);
        purchases = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PurchaseController>();
        ASSERT_NE(purchases, nullptr);
        bus = game::GameBootstrap::Instance()->GetEventManager();
        // Subscribing comes after the home's start, so the log holds nothing from it. The log is a
        // member of the fixture, so it lives through the test body while the bus calls it.
        bus->Subscribe<game::WindowOpenedEvent>(&events, &ShopEventLog::Opened);
        bus->Subscribe<game::WindowEvent>(&events, &ShopEventLog::Closed);
        bus->Subscribe<game::TabSelectEvent>(&events, &ShopEventLog::Tab);
        bus->Subscribe<game::LotSelectEvent>(&events, &ShopEventLog::Lot);
        bus->Subscribe<game::ShopTabEvent>(&events, &ShopEventLog::NamedTab);
        // Enough coins up front that the tests can pay for the lots they tap.
        game::GameManager::Instance()->Currency().AddGold(100000, "test");
    }
    // Null stands both for a lot without a cell and for a cell without a price panel.
    game::PurchaseUIElement* PriceOf(std::int32_t lot) const {
        framework::UIContainer* cell = window->CellOf(lot);
        return cell ? cell->FindPanel<game::PurchaseUIElement>() : nullptr;
    }
    std::int32_t Gold() const { return game::GameManager::Instance()->Currency().Gold(); }
    // The coins one tap on the lot's price costs.
    std::int32_t PriceInGold(std::int32_t lot) const {
        // A lot without price information gives -1, which a caller can tell from a real price by
        // asking for more than zero. The cast drops any fraction.
        const auto info = purchases->GetPriceInfo(lot);
        return info ? static_cast<std::int32_t>(info->Price) : -1;
    }
    void Settle() { game_->Engine().StepFrames(2); }

    ShopUIController* window = nullptr;
    CategoryUIController* strip = nullptr;
    game::ShopController* shop = nullptr;
    game::PurchaseController* purchases = nullptr;
    framework::EventManager* bus = nullptr;
    ShopEventLog events;
};

TEST_F(ShopWindowScene, EveryAvailableLotHasACellInItsCategorysSection) {
    EXPECT_EQ(shop->View(), window) << "the home window is the shop's";
    EXPECT_FALSE(window->IsActive()) << "closed until opened";
    std::size_t available = 0;
    for (const auto& [id, lot] : purchases->Lots()) {
        const bool open = purchases->IsAvailable(id);
        // Adds one for an available lot and zero otherwise; the total is compared with the
        // window's cell count after the loop.
        available += open;
        // Checked before the skip below, so a lot that is not available must also be refused by
        // the window.
        EXPECT_EQ(window->CanOpenLot(id), open) << id;
        if (!open) continue;
        framework::UIContainer* cell = window->CellOf(id);
        ASSERT_NE(cell, nullptr) << id;
        auto* section = strip->SectionOf(lot->Config().Category);
        ASSERT_NE(section, nullptr) << lot->Config().Category;
        // The cell must be a direct child of its category's section, so one placed in the wrong
        // section fails even though it exists.
        EXPECT_EQ(cell->GetGameObject().GetTransform().Parent(), &section->GetGameObject().GetTransform()) << id;
    }
    // The loop proves that each available lot has a cell; the equal count proves that there are no
    // others, such as a cell for a lot that is not available.
    EXPECT_EQ(window->CellCount(), available);
    // The best offers wear their ribbon.
    auto* ribbon = window->CellOf(1)->FindPanel<game::shop::CategoryLotUIElement>();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(ribbon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ribbon->marker->ActiveSelf());
    auto* plain = window->CellOf(10)->FindPanel<game::shop::CategoryLotUIElement>();
    EXPECT_EQ(plain, nullptr) << "a medicine's cell has no ribbon";
    // Each tab reads "Lots/<name>" and stands at its category's order.
    for (const char* name : {"Best", "Equipment", "Medicines", "Coins", "Build", "Transport", "XP"}) {
        auto* tab = strip->TabOf(name);
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_EQ(tab->label->GetTerm(), std::string("Lots/") + name);
        // A category with no cells keeps its tab object, found by TabOf, but the tab is switched
        // off.
        EXPECT_EQ(tab->GetGameObject().ActiveSelf(), strip->CellCount(name) > 0) << name;
        // The section's title uses the bare category name as its term, while the tab's label puts
        // "Lots/" before it.
        EXPECT_EQ(strip->SectionOf(name)->title->GetTerm(), name);
        // Its icon is a picture, not a plain white square.
        ASSERT_NE(tab->icon.Get(), nullptr) << name;
        ASSERT_NE(tab->icon->sprite, nullptr) << name;
        EXPECT_FALSE(tab->icon->sprite->TextureFile().empty()) << name;
    }
}

// The open shop lies over the whole HUD: the mail button, drawn on the
// mailbox's canvas, sat over the shop's tabs and took their taps.
TEST_F(ShopWindowScene, NoHudButtonTakesATapOverTheOpenShop) {
    platform::GameObject* mail = platform::GameObject::Find("MailButton");
    ASSERT_NE(mail, nullptr);
    // Returns the first object hit at the centre of the target's rectangle, or null when nothing
    // is hit.
    auto topAt = [](const platform::GameObject& target) -> const platform::GameObject* {
        const auto c = target.GetComponent<platform::RectTransform>()->GetWorldCorners();
        platform::PointerEventData pointer;
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: with x at 100 and
        // 300 the pointer goes to 200.
        pointer.position = platform::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        std::vector<platform::RaycastResult> hits;
        platform::EventSystem::current()->RaycastAll(pointer, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    };
    const platform::GameObject* closedHit = topAt(*mail);
    ASSERT_NE(closedHit, nullptr);
    // The hit may be a graphic nested in the button, so the check asks whether it belongs under
    // the button, not whether it is the button. It also shows that the point probed is one the
    // button does take, without which the second probe would mean little.
    EXPECT_TRUE(closedHit->GetTransform().IsChildOf(mail->GetTransform())) << "the mail button takes taps at home";
    shop->OpenShopAtCategory("Coins");
    game_->Engine().StepFrames(10);
    ASSERT_TRUE(window->IsActive());
    // The same point is probed again with the shop open; now the topmost hit has to belong to the
    // shop window.
    const platform::GameObject* openHit = topAt(*mail);
    ASSERT_NE(openHit, nullptr);
    EXPECT_TRUE(openHit->GetTransform().IsChildOf(window->GetGameObject().GetTransform()))
        << "the tap over the shop reaches " << openHit->Name();
}

// What the rest of the game opens: the coin counter's offer 155, the death
// screen's lot 101 and "Medicines", the map's "Energy" and "Coins", the
// workbench's "Coins", and the close.
TEST_F(ShopWindowScene, EveryCallerOfTheShopOpensTheWindowWhereItAsks) {
    // The map's calls go through the interface and the others through the controller itself, so
    // both ways in are covered.
    game::IShopOpener& map = *shop;
    struct Case {
        const char* caller;
        std::function<void()> open;
        bool shown;
        std::string tab;       // the tab lit after the open, empty for none asked
        std::int32_t lot;      // the lot selected, 0 for none
    };
    // "Energy" opens no window, yet the loop still expects its "store" event. The two lot rows
    // leave the tab empty, so no tab is checked for them. The plain open names no category and
    // lands on "Best".
    const std::vector<Case> cases = {
        {"coin counter", [] { game::GameManager::Instance()->Currency().OpenGoldShop(); }, true, "", 155},
        {"death screen lot", [this] { shop->OpenShopAtLot(101); }, true, "", 101},
        {"death screen medicines", [this] { shop->OpenShopAtCategory("Medicines"); }, true, "Medicines", 0},
        {"map energy", [&map] { map.OpenShopAtCategory("Energy"); }, false, "", 0},
        {"map coins", [&map] { map.OpenShopAtCategory("Coins"); }, true, "Coins", 0},
        {"workbench coins", [this] { shop->OpenShopAtCategory("Coins"); }, true, "Coins", 0},
        {"shop button", [this] { shop->OpenShop(); }, true, "Best", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // The close comes before the reset, so that nothing it sends counts for the case, and each
        // case has to open the window itself.
        window->CloseShop();
        events.Reset();
        c.open();
        EXPECT_EQ(events.opened, 1) << "the \"store\" window event goes out every time";
        EXPECT_EQ(window->IsActive(), c.shown);
        if (!c.tab.empty()) {
            EXPECT_EQ(strip->HighlightedCategory(), c.tab);
            EXPECT_FALSE(strip->Tracking()) << "a chosen tab stops following the scroll";
            ASSERT_FALSE(events.tabs.empty());
            EXPECT_EQ(events.tabs.back(), c.tab);
        }
        if (c.lot) {
            // The whole list is compared, so selecting the lot twice fails as well.
            EXPECT_EQ(events.lots, std::vector<std::int32_t>{c.lot});
        }
        Settle();
    }
    shop->CloseShop();
    EXPECT_FALSE(window->IsActive());
    // The log was last reset in the final case, after that case's own close, so this zero covers
    // the CloseShop call just above.
    EXPECT_EQ(events.closed, 0) << "a close by the game is no player's close";
    shop->OpenShop();
    // The closing panel is looked up from the window's parent, not within the window itself.
    auto* close = window->Parent()->FindPanel<game::views::ClosableWindow>();
    ASSERT_NE(close, nullptr);
    close->closeButtons.front()->onClick.Invoke();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(events.closed, 1) << "the player's close tells the bus \"store\" closed";
}

// A tab named on the game's bus is switched to; a tab the player switches on
// announces its category there and is selected once, not again by its own
// announcement; a name the strip does not show changes nothing.
TEST_F(ShopWindowScene, ANamedTabIsSwitchedToAndThePlayersTabAnnouncesItsCategory) {
    shop->OpenShopAtCategory("Best");
    Settle();
    ASSERT_EQ(strip->HighlightedCategory(), "Best");

    events.Reset();
    // The bus delivers within the call: the strip has switched by the next line, with no frame
    // stepped.
    bus->Publish(game::ShopTabEvent("Coins"));
    EXPECT_EQ(strip->HighlightedCategory(), "Coins");
    EXPECT_EQ(events.tabs, std::vector<std::string>{"Coins"});
    Settle();

    // The log heard the test's own "Coins" message too, so it must be cleared before the player's
    // tab can be matched against a list of one name.
    events.Reset();
    game::shop::CategoryElement* medicines = strip->TabOf("Medicines");
    ASSERT_NE(medicines, nullptr);
    ASSERT_NE(medicines->toggle.Get(), nullptr);
    // Setting the toggle stands in for the player's tap. The strip listens for the message this
    // sends, so without a guard the tab would be selected a second time.
    medicines->toggle->SetIsOn(true);
    EXPECT_EQ(events.namedTabs, std::vector<std::string>{"Medicines"}) << "the tab says its category, not its name";
    EXPECT_EQ(strip->HighlightedCategory(), "Medicines");
    EXPECT_EQ(events.tabs, std::vector<std::string>{"Medicines"}) << "selected once";
    Settle();

    events.Reset();
    bus->Publish(game::ShopTabEvent("NoSuchTab"));
    EXPECT_EQ(strip->HighlightedCategory(), "Medicines");
    EXPECT_TRUE(events.tabs.empty());
}

TEST_F(ShopWindowScene, AMedkitBoughtAtMedicinesDropsItsCounterAndItsCellGoesWhenSoldOut) {
    shop->OpenShopAtCategory("Medicines");
    Settle();
    // Lot 11 sells for coins, three times at most.
    ASSERT_NE(window->CellOf(11), nullptr);
    auto* counter = window->CellOf(11)->FindPanel<game::LimitedUIElement>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text->GetText(), "3");
    // Read before buying. Zero or the -1 of a missing price would make the sum below meaningless,
    // so either ends the test here.
    const std::int32_t price = PriceInGold(11);
    ASSERT_GT(price, 0);
    std::int32_t spent = 0;
    const std::size_t medicines = strip->CellCount("Medicines");
    // Covers the first two purchases, 3 to 2 and 2 to 1. The third is made apart, since the cell
    // goes with it and its counter must not be read any more.
    for (const char* left : {"2", "1"}) {
        const std::int32_t before = Gold();
        PriceOf(11)->buttons.front()->onClick.Invoke();
        game_->Engine().StepFrames(2);
        spent += before - Gold();
        EXPECT_EQ(counter->text->GetText(), left);
    }
    const std::int32_t before = Gold();
    PriceOf(11)->buttons.front()->onClick.Invoke();
    game_->Engine().StepFrames(2);
    spent += before - Gold();
    // At a price of 50, for example, three taps must have taken 150 in all. Each difference is
    // measured around its own tap.
    EXPECT_EQ(spent, 3 * price) << "coins spent are the prices of the lots bought";
    EXPECT_EQ(window->CellOf(11), nullptr) << "a sold-out lot leaves the strip";
    EXPECT_FALSE(window->CanOpenLot(11));
    EXPECT_EQ(strip->CellCount("Medicines"), medicines - 1);
}

TEST_F(ShopWindowScene, ATappedCellOpensItsLargeViewWhichClosesWhenTheLotSellsOut) {
    shop->OpenShopAtCategory("Medicines");
    Settle();
    // The tap goes to the event invoker inside the cell, which opens the large view; the price
    // button would buy instead.
    auto* tap = window->CellOf(11)->GetGameObject().GetComponentInChildren<game::views::EngineEventInvoker>(true);
    ASSERT_NE(tap, nullptr);
    tap->Invoke();
    // The view appears only after some frames of scrolling, so the wait is for the view itself, up
    // to a limit, and not for a fixed number of frames.
    ASSERT_TRUE(game_->Engine().RunUntil([this] { return window->LargeView() != nullptr; }, 300))
        << "the strip scrolls to the lot, then its large view opens";
    EXPECT_EQ(window->SelectedLot(), 11);
    framework::UIContainer* large = window->LargeView();
    EXPECT_TRUE(large->IsActive());
    EXPECT_EQ(large->GetGameObject().GetTransform().Parent(), &window->largeViewParent->GetTransform());
    // A second tap while it is open changes nothing.
    tap->Invoke();
    EXPECT_EQ(window->LargeView(), large);
    // Its own price button buys; the third purchase sells the lot out.
    auto* price = large->FindPanel<game::PurchaseUIElement>();
    ASSERT_NE(price, nullptr);
    for (int i = 0; i < 3; ++i) {
        price->buttons.front()->onClick.Invoke();
        game_->Engine().StepFrames(2);
    }
    // The window must forget the view and the selected lot, and the object that was shown must be
    // inactive too; a cleared pointer alone would leave it on screen.
    EXPECT_EQ(window->LargeView(), nullptr) << "a lot gone while large closes its view";
    EXPECT_FALSE(window->SelectedLot().has_value());
    EXPECT_FALSE(large->IsActive());
}

TEST_F(ShopWindowScene, ALootBoxLotShowsTheBoxAndItsChancesInPlaceOfTheRewardList) {
    auto* lootboxes = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::LootboxController>();
    ASSERT_NE(lootboxes, nullptr);
    // Builds the expected start of the cell's text from the live translations, so it holds
    // whichever language is set. Eight characters are taken from the label because "Chances:" in
    // English is eight long with its colon.
    const auto boxLine = [&](std::int32_t rewardId) {
        return platform::LocalizationManager::GetTranslation(lootboxes->GetLootboxModel()->ReadLootbox(rewardId).NameKey) +
               " | " + platform::LocalizationManager::GetTranslation("Lots/RareLabelDescription").substr(0, 8);
    };
    struct Case {
        std::int32_t lot;
        std::string shown;
    };
    // Lots 3, 9 and 32 sell the golden, metal and medic boxes; 1 and 10 sell items.
    for (const Case& c : {Case{3, boxLine(103)}, Case{9, boxLine(102)}, Case{32, boxLine(104)}, Case{1, "rewards"},
                          Case{10, "rewards"}}) {
        SCOPED_TRACE(c.lot);
        framework::UIContainer* cell = window->CellOf(c.lot);
        ASSERT_NE(cell, nullptr);
        const std::string shown = shoptest::RewardShown(*cell);
        // The comparison covers only as many characters as are expected, so text after the label's
        // start does not matter. A shown text shorter than expected still fails, as the two
        // strings then differ.
        EXPECT_EQ(shown.substr(0, std::min(shown.size(), c.shown.size())), c.shown) << shown;
    }
    // The large view of a box lot shows the box too.
    shop->OpenShopAtCategory("Medicines");
    Settle();
    window->CellOf(32)->GetGameObject().GetComponentInChildren<game::views::EngineEventInvoker>(true)->Invoke();
    ASSERT_TRUE(game_->Engine().RunUntil([this] { return window->LargeView() != nullptr; }, 300));
    const std::string large = shoptest::RewardShown(*window->LargeView());
    // The large view is a separate container from the cell, so its panels are checked on their
    // own.
    EXPECT_EQ(large.substr(0, std::min(large.size(), boxLine(104).size())), boxLine(104));
}

TEST_F(ShopWindowScene, ALotOfSeveralOptionsOpensTheBuyWindowAndOneOfOneOptionBuysAtOnce) {
    shop->OpenShopAtCategory("XP");
    Settle();
    auto* buy = window->buyWindow.Get();
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->IsActive());
    // Lot 28 has one option (for coins), lot 22 three.
    const std::int32_t bought = purchases->GetLot(28)->Data().PurchaseCount;
    PriceOf(28)->buttons.front()->onClick.Invoke();
    game_->Engine().StepFrames(2);
    EXPECT_FALSE(buy->IsActive());
    // The count goes up with the buy window still closed, so the single option was bought straight
    // from the tap.
    EXPECT_EQ(purchases->GetLot(28)->Data().PurchaseCount, bought + 1);
    // The tap has to open the window by itself, as no frame is stepped before the checks.
    PriceOf(22)->buttons.front()->onClick.Invoke();
    EXPECT_TRUE(buy->IsActive());
    EXPECT_EQ(buy->Shown().size(), 3u);
}

}  // namespace
}  // namespace shopwindowtest
