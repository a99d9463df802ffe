// The legacy offer popups of the developer scene "LegacyStore" as shipped:
// the default and the Frankie layout, the container for the pack's size, the
// discount badge, the price in money or gold, the countdown of the time the
// offer has left in the shop, the close animation that destroys the popup,
// and the open-popup count that ends where it began.
#include <gtest/gtest.h>

#include <string>

#include "game/monetisation/offers/legacy/LegacyOffer.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/legacy/LegacyOfferPopup.h"
#include "tests/game/ShippedHome.h"

namespace legacyofferpopup {

using game::LegacyOffer;
using game::LegacyOffersManager;
using game::shop::LegacyOfferPopup;

class LegacyOfferPopups : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        platform::SceneManager::LoadScene("LegacyStore");
        ASSERT_TRUE(game_->Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "LegacyStore"; }, 120));
        game_->Engine().StepFrames(2);
        for (LegacyOfferPopup* popup : platform::FindObjectsOfType<LegacyOfferPopup>(true))
            (popup->offerId == "pack_122" ? frankie : bag) = popup;
        ASSERT_NE(bag, nullptr);
        ASSERT_NE(frankie, nullptr);
        manager = LegacyOffersManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->IsLoaded());
    }
    // Puts the offer in the shop with `left` seconds to go of `duration`.
    void InShop(const std::string& id, std::int32_t duration, std::int32_t left) {
        LegacyOffer* offer = manager->FindOffer(id);
        ASSERT_NE(offer, nullptr) << id;
        offer->inShopDuration = duration;
        offer->timeAddedToShop = static_cast<std::int32_t>(game::LegacyOfferNow()) - (duration - left);
    }
    static std::string Timer(LegacyOfferPopup& popup) {
        const game::shop::LegacyOfferLayout& layout = popup.UsesFrankieLayout() ? popup.frankieLayout : popup.defaultLayout;
        return layout.timerText.Get()->GetText();
    }
    static bool Shown(const platform::WeakRef<platform::GameObject>& object) { return object.Get()->ActiveSelf(); }
    std::size_t ShownSlots(const LegacyOfferPopup& popup) const {
        std::size_t shown = 0;
        for (const auto& slot : popup.ShownContainer()->slots) shown += Shown(slot.root) ? 1 : 0;
        return shown;
    }

    LegacyOfferPopup* bag = nullptr;
    LegacyOfferPopup* frankie = nullptr;
    LegacyOffersManager* manager = nullptr;
};

TEST_F(LegacyOfferPopups, TheDefaultLayoutShowsThePackPriceTextsAndTheTimeLeftInTheShop) {
    InShop("pack_38", 86400, 10800);
    const std::int32_t before = manager->OpenPopupCount();
    platform::GameObject::Find("LegacyStoreShowBag")->GetComponent<platform::Button>()->onClick.Invoke();
    game_->Engine().StepFrames(1);
    EXPECT_EQ(manager->OpenPopupCount(), before + 1);
    EXPECT_FALSE(bag->UsesFrankieLayout());
    EXPECT_TRUE(Shown(bag->defaultLayout.root));
    EXPECT_FALSE(Shown(bag->frankieLayout.root));
    // Three hours left of a day in the shop: the time left, not the whole day.
    EXPECT_EQ(Timer(*bag), "03:00:00");
    EXPECT_EQ(bag->defaultLayout.priceHolder.Get()->GetParameterValue("price"), "1.99  $");
    EXPECT_FALSE(bag->goldBuyButton.Get()->GetGameObject().ActiveSelf()) << "a pack for money";
    // Three items: the third container, every slot filled.
    EXPECT_EQ(bag->ShownContainer(), &bag->containers[2]);
    EXPECT_EQ(ShownSlots(*bag), 3u);
    EXPECT_EQ(bag->containers[2].slots[1].count.Get()->GetText(), "30");
    EXPECT_EQ(bag->containers[2].slots[0].count.Get()->GetText(), "") << "a single item shows no count";
    EXPECT_EQ(bag->descriptionText.Get()->GetTerm(), "Offers/Offer_Desc_Label_pack_38");
    EXPECT_EQ(bag->messageText.Get()->GetTerm(), "Offers/Offer_Message_pack_38");
    EXPECT_FALSE(Shown(bag->discountObject)) << "pack_38_1 has no discount";

    // The buy tap plays the close animation, whose end destroys the popup.
    bag->defaultLayout.buyButton.Get()->onClick.Invoke();
    game_->Engine().StepFrames(15);
    EXPECT_EQ(platform::FindObjectsOfType<LegacyOfferPopup>(true).size(), 1u);
    EXPECT_EQ(manager->OpenPopupCount(), before);
}

TEST_F(LegacyOfferPopups, TheFrankieOfferUsesItsLayoutAndClosesWhenItsTimeRunsOut) {
    // The device clock stands still, so the offer's time runs only as the test moves it.
    platform::ScopedDeviceClock clock(platform::DeviceClock::LocalOffset(), platform::DeviceClock::UtcNow());
    game_->Engine().StepFrames(40);
    InShop("pack_122", 21600, 2);
    const std::int32_t before = manager->OpenPopupCount();
    frankie->Present();
    game_->Engine().StepFrames(1);
    EXPECT_TRUE(frankie->UsesFrankieLayout());
    EXPECT_TRUE(Shown(frankie->frankieLayout.root));
    EXPECT_FALSE(Shown(frankie->defaultLayout.root));
    EXPECT_EQ(Timer(*frankie), "00:00:02");
    platform::DeviceClock::Advance(platform::TimeSpan::FromSeconds(3));
    game_->Engine().StepFrames(60);
    EXPECT_TRUE(platform::FindObjectsOfType<LegacyOfferPopup>(true).size() == 1u) << "closed and gone";
    EXPECT_EQ(manager->OpenPopupCount(), before);
}

TEST_F(LegacyOfferPopups, PackSizeDiscountAndGoldChooseWhatShows) {
    const struct {
        const char* offer;
        const char* pack;
        std::size_t container;
        std::size_t slots;
        bool discount;
        const char* discountText;
        bool gold;
    } cases[] = {
        // pack_53's pack has six items: the fifth container, its six slots.
        {"pack_53", "pack_97_1", 4, 6, true, "-20%", false},
        {"pack_49", "pack_85_1", 1, 2, true, "-30%", false},
        {"pack_50", "pack_106_1", 0, 1, false, "-0%", true},
    };
    for (const auto& c : cases) {
        InShop(c.offer, 86400, 600);
        LegacyOfferPopup& popup = platform::Instantiate(*bag);
        popup.offerId = c.offer;
        popup.pack = c.pack;
        popup.Present();
        game_->Engine().StepFrames(1);
        ASSERT_NE(popup.ShownContainer(), nullptr) << c.offer;
        EXPECT_EQ(popup.ShownContainer(), &popup.containers[c.container]) << c.offer;
        EXPECT_EQ(ShownSlots(popup), c.slots) << c.offer;
        EXPECT_EQ(Shown(popup.discountObject), c.discount) << c.offer;
        EXPECT_EQ(popup.discountText.Get()->GetText(), c.discountText) << c.offer;
        EXPECT_EQ(popup.goldBuyButton.Get()->GetGameObject().ActiveSelf(), c.gold) << c.offer;
        if (c.gold) {
            EXPECT_EQ(popup.goldPriceText.Get()->GetText(), "300");
        }
        EXPECT_EQ(Timer(popup), "00:10:00");
        popup.PlayClose();
        game_->Engine().StepFrames(15);
    }
}

TEST_F(LegacyOfferPopups, AMissingOfferDestroysThePopupAndLeavesTheCountAsItWas) {
    const std::int32_t before = manager->OpenPopupCount();
    LegacyOfferPopup& popup = platform::Instantiate(*bag);
    popup.offerId = "pack_999";
    popup.Present();
    game_->Engine().StepFrames(2);
    EXPECT_EQ(manager->OpenPopupCount(), before);
    EXPECT_EQ(platform::FindObjectsOfType<LegacyOfferPopup>(true).size(), 2u) << "only the two placed ones";
    bool logged = false;
    for (const auto& line : game_->log.Entries())
        logged = logged || line.message.find(LegacyOfferPopup::kMissingOfferError) != std::string::npos;
    EXPECT_TRUE(logged);
    game_->log.Clear();
}

}  // namespace legacyofferpopup
