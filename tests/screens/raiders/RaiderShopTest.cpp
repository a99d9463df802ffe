// The raiders' reputation shop at the shipped camp: the offer laid out with
// its prices, the basket's prices and total against the reputation, the buy
// button's states, a purchase, and a reopened shop laid out anew.
#include "tests/screens/raiders/RaiderCamp.h"

#include <algorithm>

#include "game/locations/objects/CraftObject.h"
#include "game/progression/raiders/ReputationPurchasesController.h"
#include "screens/inventory/raiders/RaiderShopWindow.h"

namespace raidertest {
namespace {

using game::inventory::RaiderShopWindow;

constexpr std::uint32_t kFirstAid = 17;  // 12 reputation
constexpr std::uint32_t kBandage = 16;   // 2.5 reputation

class RaiderShop : public RaiderCamp {
protected:
    // The stall's offer as a saved game left it (the shipped table has more
    // rows than places, so a fresh draw would differ from run to run).
    void SetUp() override {
        RaiderCamp::SetUp();
        platform::GameObject::Find("RaiderTrade")->GetComponent<game::ReputationPurchasesModel>()->Items() = {
            17, 16, 19, 48, 4, 41, 352, 173};
    }
    static RaiderShopWindow& Window() { return Find<RaiderShopWindow>("RaiderCanvas/RaiderShopWindow"); }
    void Open() {
        platform::GameObject::Find("ReputationShop")->GetComponent<game::CraftObject>()->Interact();
        Step();
        ASSERT_TRUE(Window().IsVisible());
    }
    // The ids on show and their price labels, slot by slot.
    static std::vector<std::string> Shown(game::ItemCollectionBase& collection,
                                          const platform::WeakRef<game::inventory::ItemCollectionView>& view) {
        std::vector<std::string> shown;
        for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i)
            if (const auto* item = collection.Item(i).item())
                shown.push_back(std::to_string(item->ID()) + " at " + view.Get()->ViewOf(i)->amountText.Get()->text);
        return shown;
    }
    // Drags the offered item into the basket.
    game::InventoryItemBase* Pick(std::uint32_t id) {
        game::ItemCollectionBase& shop = Window().Shop();
        for (std::uint32_t i = 0; i < shop.CollectionSize(); ++i)
            if (game::InventoryItemBase* item = shop.Item(i).item(); item && item->ID() == id) {
                EXPECT_TRUE(Window().Basket().AddItem(item));
                Step();
                return item;
            }
        ADD_FAILURE() << id << " is not on offer";
        return nullptr;
    }
    static bool BuyShown() { return Active(Window().buyButton); }
    static bool BuyLive() { return Window().buyButton.Get()->interactable; }
    static bool EmptyShown() { return Window().emptyBasket.Get()->ActiveSelf(); }
    static std::string Total() { return Window().totalText.Get()->text; }
    // The offer is drawn: its order is the draw's.
    static std::vector<std::string> Sorted(std::vector<std::string> shown) {
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(RaiderShop, TheStallLaysOutTheOfferWithAnEmptyBasket) {
    game::GameManager::Instance()->Currency().SetReputation(10);
    Open();
    EXPECT_EQ(Sorted(Shown(Window().Shop(), Window().shopView)),
              Sorted({"17 at 12", "16 at 2.5", "19 at 15", "48 at 1.5", "4 at 60", "41 at 25", "352 at 20",
                      "173 at 30"}));
    EXPECT_TRUE(EmptyShown());
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(Total(), "0");
    EXPECT_EQ(Window().reputationText.Get()->text, "10");
    // Walking away from the stall closes the shop.
    game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, false));
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_FALSE(Share().IsVisible()) << "the shop's events are not the share's";
}

TEST_F(RaiderShop, ABasketAboveTheReputationCannotBeBought) {
    game::GameManager::Instance()->Currency().SetReputation(10);
    Open();
    Pick(kFirstAid);
    EXPECT_TRUE(BuyShown());
    EXPECT_FALSE(BuyLive());
    EXPECT_FALSE(EmptyShown());
    EXPECT_EQ(Total(), "12");
    Window().buyButton.Get()->onClick.Invoke();
    EXPECT_EQ(Reputation(), 10);
    EXPECT_EQ(Bag().GetItemCount(kFirstAid, false), 0u);
}

TEST_F(RaiderShop, AStackShowsItsPriceWithDecimalsAndTheTotalCountsWholeReputation) {
    game::GameManager::Instance()->Currency().SetReputation(10);
    Open();
    game::InventoryItemBase* bandages = Pick(kBandage);
    ASSERT_NE(bandages, nullptr);
    bandages->CurrentStackSize(3);
    Window().Repaint(Reputation());
    EXPECT_EQ(Shown(Window().Basket(), Window().basketView), std::vector<std::string>{"16 at 7.5"});
    EXPECT_EQ(Total(), "7");
    EXPECT_TRUE(BuyLive());

    const std::uint32_t held = Bag().GetItemCount(kBandage, false);
    Window().buyButton.Get()->onClick.Invoke();
    Step();
    EXPECT_EQ(Reputation(), 3);
    EXPECT_EQ(Bag().GetItemCount(kBandage, false), held + 3);
    EXPECT_EQ(Shown(Window().Basket(), Window().basketView), std::vector<std::string>{});
    EXPECT_EQ(Total(), "0");
    EXPECT_EQ(Window().reputationText.Get()->text, "3");
    auto* shop = platform::GameObject::Find("RaiderTrade")->GetComponent<game::ReputationPurchasesController>();
    const std::vector<std::uint32_t> offer = shop->Offer();
    EXPECT_EQ(std::count(offer.begin(), offer.end(), kBandage), 0) << "a bought item leaves the offer";
}

TEST_F(RaiderShop, ReopeningClearsBothCollectionsAndLaysOutTheCurrentOffer) {
    game::GameManager::Instance()->Currency().SetReputation(100);
    const std::uint32_t bandages = Bag().GetItemCount(kBandage, false);
    Open();
    Pick(kFirstAid);
    Window().buyButton.Get()->onClick.Invoke();
    Pick(kBandage);
    game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, false));
    Open();
    EXPECT_EQ(Shown(Window().Basket(), Window().basketView), std::vector<std::string>{}) << "the basket starts empty";
    EXPECT_EQ(Sorted(Shown(Window().Shop(), Window().shopView)),
              Sorted({"16 at 2.5", "19 at 15", "48 at 1.5", "4 at 60", "41 at 25", "352 at 20", "173 at 30"}));
    EXPECT_EQ(Reputation(), 88);
    EXPECT_EQ(Bag().GetItemCount(kBandage, false), bandages) << "an item left in the basket is not bought";

    // Taking the raiders' job draws and keeps a fresh offer of eight; the
    // prices already taken stay on show until the next start.
    game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, false));
    game::GameManager::Instance()->Bus()->Publish(game::NeedGenerateReputationShopEvent());
    auto* shop = platform::GameObject::Find("RaiderTrade")->GetComponent<game::ReputationPurchasesController>();
    EXPECT_EQ(shop->Offer().size(), 8u);
    Open();
    EXPECT_EQ(Shown(Window().Shop(), Window().shopView).size(), 7u);
}

}  // namespace
}  // namespace raidertest
