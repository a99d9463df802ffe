// The developer shop list as shipped ("ShopLots"): every lot of the shop's
// table gets a cell from its shipped template; a tap on a coin lot buys it and
// its counter drops; the lot of three options opens the buy window, whose
// choice buys; a store failure opens the failure window with its reason, and a
// granted pack with an announced item the success window; the home HUD has
// the same windows.
#include <gtest/gtest.h>

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/RewardProvider.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/RealBehaviour.h"
#include "game/monetisation/shop/ui/LimitedUIElement.h"
#include "game/monetisation/shop/ui/LotUIElement.h"
#include "platform/assets/Sprite.h"
#include "game/monetisation/shop/ui/PurchaseUIElement.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "game/monetisation/shop/ui/SelectUIElement.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "game/monetisation/shop/ui/SpriteRewardUIElement.h"
#include "game/monetisation/shop/ui/UnpackLootboxRewardUIElement.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/ui/widgets/Image.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/FailPurchaserView.h"
#include "screens/shop/LotPlacementRewardElement.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "screens/shop/PurchaserCallbackUIController.h"
#include "screens/shop/ShopLotList.h"
#include "screens/shop/SuccessPurchaserView.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::shop::ShopLotList;

// Boots the game through ShippedHome, loads the "ShopLots" scene over it and drives the lot cells
// as a player would, by invoking button events and reading what the widgets then show. SetUp
// leaves two handles the scene's tests share: the list, which finds a cell by lot id, and the
// purchase controller, whose lots the cells are compared with. A test that spends coins adds them
// first, then steps frames between the buying tap and its checks. The small fixture near the end
// stays on the home and looks at the result windows there.
class ShopLotsScene : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // Taken between the home's start and the scene load, so that the first test can tell the
        // scene's own log lines from those the home wrote earlier.
        homeLines = game_->log.Entries().size();
        platform::SceneManager::LoadScene("ShopLots");
        // The list is looked up again on each poll, because it may not exist right after
        // LoadScene, and a list without cells is not ready either. A timeout is a fatal failure in
        // SetUp, so the test body does not run with a null list.
        ASSERT_TRUE(game_->Engine().RunUntil(
            [this] {
                list = platform::FindObjectOfType<ShopLotList>();
                return list && list->CellCount() > 0;
            },
            60));
        purchases = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PurchaseController>();
        ASSERT_NE(purchases, nullptr);
    }
    // Null means either that the lot has no cell or that its cell has no price panel; callers that
    // must tell a missing price from a crash assert on the result first.
    game::PurchaseUIElement* PriceOf(std::int32_t lot) const {
        framework::UIContainer* cell = list->CellOf(lot);
        return cell ? cell->FindPanel<game::PurchaseUIElement>() : nullptr;
    }
    ShopLotList* list = nullptr;
    game::PurchaseController* purchases = nullptr;
    // Index of the first log entry written after the home had started.
    std::size_t homeLines = 0;
};

TEST_F(ShopLotsScene, EveryLotHasACellAndACoinLotIsBoughtByATap) {
    // A lot whose template gave no cell would make the two counts differ.
    EXPECT_EQ(list->CellCount(), purchases->Lots().size()) << "every lot from its shipped template";
    const auto lines = game_->log.Entries();
    for (std::size_t i = homeLines; i < lines.size(); ++i)
        EXPECT_NE(lines[i].level, platform::LogLevel::Warning) << "the scene's start warns: " << lines[i].message;
    // Each cell shows its lot's own icon.
    for (const auto& [lotId, lot] : purchases->Lots()) {
        auto* info = list->CellOf(lotId)->FindPanel<game::LotUIElement>();
        ASSERT_NE(info, nullptr) << lotId;
        ASSERT_NE(info->icon->sprite, nullptr) << "lot " << lotId << " has no icon";
        // The sprite's name is compared with the lot's configured icon, so a cell still showing a
        // picture left in its template fails here even though it has a sprite.
        EXPECT_EQ(info->icon->sprite->Name(), lot->Config().Icon) << lotId;
        EXPECT_TRUE(info->icon->Enabled()) << lotId;
    }
    // Lot 11 sells for coins, three times at most.
    game::PurchaseUIElement* price = PriceOf(11);
    ASSERT_NE(price, nullptr);
    auto* counter = list->CellOf(11)->FindPanel<game::LimitedUIElement>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text->GetText(), "3");
    EXPECT_TRUE(price->goldIcons.front()->ActiveSelf());
    // Coins come before the tap so that the lot can be paid for, and the balance is read after
    // they are added, so the later comparison sees the spending alone.
    game::GameManager::Instance()->Currency().AddGold(10000, "test");
    const std::int32_t gold = game::GameManager::Instance()->Currency().Gold();
    price->buttons.front()->onClick.Invoke();
    // The purchase and the cell's refresh get two frames before the counter and the balance are
    // read.
    game_->Engine().StepFrames(2);
    EXPECT_EQ(counter->text->GetText(), "2") << "the counter drops";
    EXPECT_LT(game::GameManager::Instance()->Currency().Gold(), gold);
}

TEST_F(ShopLotsScene, ALotOfThreeOptionsOpensTheBuyWindow) {
    // The argument true makes the search include inactive objects; the window is closed at this
    // point and would otherwise not be found.
    auto* window = platform::FindObjectOfType<game::SelectPurchaseOptionUIController>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsActive());
    game::GameManager::Instance()->Currency().AddGold(10000, "test");
    // No frame is stepped before the next check, so the tap itself has to open the window.
    PriceOf(22)->buttons.front()->onClick.Invoke();
    ASSERT_TRUE(window->IsActive());
    ASSERT_EQ(window->Shown().size(), 3u);
    EXPECT_EQ(window->lotName->GetTerm(), "Lots/Name_22");
    game::SelectUIElement* three = nullptr;
    // The option is found by its "x3" label and not by its position, so the order in which the
    // window lays out the three views does not matter.
    for (auto* view : window->Shown())
        if (view->countText->GetText().find("x3") != std::string::npos) three = view;
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->discountText->GetText(), "-25%");
    // Read before the choice, so the check asks for one purchase more and does not depend on the
    // lot starting at zero.
    const std::int32_t bought = purchases->GetLot(22)->Data().PurchaseCount;
    three->button->onClick.Invoke();
    game_->Engine().StepFrames(2);
    EXPECT_FALSE(window->IsActive()) << "a choice closes the window";
    EXPECT_EQ(purchases->GetLot(22)->Data().PurchaseCount, bought + 1);
}

TEST_F(ShopLotsScene, AFailedPurchaseSaysWhy) {
    auto* fail = platform::FindObjectOfType<game::shop::FailPurchaserView>(true);
    auto* real = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::RealBehaviour>();
    ASSERT_NE(fail, nullptr);
    ASSERT_NE(real, nullptr);
    EXPECT_FALSE(fail->IsActive());
    struct Case {
        const char* reason;
        const char* term;
    };
    // Codes "4" and "6" share the general failure text, while the other four each have a term of
    // their own.
    const Case cases[] = {
        {"1", "InfoWindow/InfoWindow_Description_ExistingPurchasePending"},
        {"2", "InfoWindow/InfoWindow_Description_DuplicateTransaction"},
        {"3", "InfoWindow/InfoWindow_Description_PaymentDeclined"},
        {"5", "InfoWindow/InfoWindow_Description_PurchaseCancelled"},
        {"4", "InfoWindow/InfoWindow_Description_PurchaseFailed"},
        {"6", "InfoWindow/InfoWindow_Description_PurchaseFailed"},
    };
    for (const Case& c : cases) {
        // The store's message is raised by hand, so the path from a reason code to the window's
        // text runs without a store purchase. The window must react within the call, as no frame
        // follows.
        real->PurchaseMessage.Invoke("gold_pack_small", c.reason);
        EXPECT_TRUE(fail->IsActive()) << c.reason;
        EXPECT_EQ(fail->description->GetTerm(), c.term) << c.reason;
        // Confirming closes the window, so the next case starts from a closed one and its opening
        // can come only from its own message.
        fail->confirmButton->onClick.Invoke();
        EXPECT_FALSE(fail->IsActive()) << "confirmed";
    }
}

TEST_F(ShopLotsScene, AGrantedPackWithAnAnnouncedItemShowsWhatItGave) {
    auto* results = platform::FindObjectOfType<game::shop::PurchaserCallbackUIController>(true);
    auto* success = platform::FindObjectOfType<game::shop::SuccessPurchaserView>(true);
    ASSERT_NE(results, nullptr);
    ASSERT_NE(success, nullptr);
    game::RewardProvider* rewards =
        game::GameBootstrap::Instance()->GetControllersManager()->Get<game::RewardsController>()->GetModel();
    // Rows share reward id 950 with the config built in the loop, which is what ties the items to
    // it. Just the item's name and its announce flag vary between cases.
    auto item = [](const char* name, bool notify) {
        game::RewardItem row;
        row.RewardId = 950;
        row.ItemName = name;
        row.Count = 2;
        row.IsNotifiable = notify;
        row.ActionType = game::RewardActionType::ADD_ITEM;
        return row;
    };
    struct Case {
        const char* what;
        game::RewardConfigType type;
        std::vector<game::RewardItem> items;
        bool opens;
        bool itemsShown;
    };
    // One announced item is enough to open the window, as the second case shows with "wood"
    // flagged and "stone" not. The third opens on the flag alone, but with no catalogue entry
    // there is no item to show. The last has an announced item too and stays shut because its type
    // is LOOTBOX.
    const std::vector<Case> cases = {
        {"no announced item", game::RewardConfigType::PACK, {item("wood", false)}, false, false},
        {"an announced item", game::RewardConfigType::PACK, {item("wood", true), item("stone", false)}, true, true},
        {"an announced item the catalogue lacks", game::RewardConfigType::PACK, {item("no_such_item", true)}, true, false},
        {"a loot box", game::RewardConfigType::LOOTBOX, {item("wood", true)}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A window left open by the case before would hide a failure to open in this one.
        success->Hide();
        game::RewardConfig config;
        config.RewardId = 950;
        config.RewardType = c.type;
        // The config and its items both go in before Initialize, and the grant is raised after it,
        // so that the result window looks up this case's rows.
        rewards->InjectBalance(std::vector<game::RewardConfig>{config});
        rewards->InjectBalance(c.items);
        rewards->Initialize();
        results->OnRewardGranted(config);
        EXPECT_EQ(success->IsActive(), c.opens);
        // The title and the item objects mean something only when the window has opened, so the
        // closed cases skip them.
        if (c.opens) {
            EXPECT_EQ(success->title->GetTerm(), game::shop::SuccessPurchaserView::kTitleTerm);
            EXPECT_EQ(success->itemObjects.front()->ActiveSelf(), c.itemsShown);
        }
    }
}

TEST_F(ShopLotsScene, ALootBoxBoughtOpensNoSuccessWindowButAShownBoxResultDoes) {
    auto* results = platform::FindObjectOfType<game::shop::PurchaserCallbackUIController>(true);
    auto* success = platform::FindObjectOfType<game::shop::SuccessPurchaserView>(true);
    ASSERT_NE(results, nullptr);
    ASSERT_NE(success, nullptr);
    // Lot 9 sells the metal box for coins: the box is granted, the window stays shut.
    game::GameManager::Instance()->Currency().AddGold(10000, "test");
    // These pointers are dereferenced further down; asserting on them here turns a missing one
    // into a failed test instead of a crash.
    ASSERT_NE(purchases->GetLot(9), nullptr);
    ASSERT_NE(PriceOf(9), nullptr);
    ASSERT_NE(results->lootboxList.Get(), nullptr);
    ASSERT_NE(results->rewardList.Get(), nullptr);
    ASSERT_FALSE(success->itemObjects.empty());
    const std::int32_t bought = purchases->GetLot(9)->Data().PurchaseCount;
    PriceOf(9)->buttons.front()->onClick.Invoke();
    game_->Engine().StepFrames(2);
    // This has to be fatal: had the purchase not gone through, the shut window checked next would
    // prove nothing.
    ASSERT_EQ(purchases->GetLot(9)->Data().PurchaseCount, bought + 1) << "the box lot was bought";
    EXPECT_FALSE(success->IsActive()) << "a loot box never opens the success window";
    // A box result shown by the scene opens it over the box list, items shown only for a count.
    game::LootboxConfig box;
    box.LootboxId = 102;
    box.Sprite = "reward_102";
    // One comes before zero on purpose: the first pass turns the item object on, so the second has
    // to turn it off again while the window still opens over the box list.
    for (const std::int32_t count : {1, 0}) {
        SCOPED_TRACE(count);
        success->Hide();
        results->ShowLootboxResult(count, box);
        EXPECT_TRUE(success->IsActive());
        EXPECT_TRUE(results->lootboxList->GetGameObject().ActiveSelf());
        EXPECT_FALSE(results->rewardList->GetGameObject().ActiveSelf());
        EXPECT_EQ(success->itemObjects.front()->ActiveSelf(), count > 0);
    }
}

TEST_F(ShopLotsScene, ABoxLotShowsWhatItsBoxHoldsAndAPackItsFirstItem) {
    // Lot 29's reward is one wooden box (reward 101, eight items): its cell lists the box's items, rarest first.
    auto* unpack = list->CellOf(29)->FindPanel<game::UnpackLootboxRewardUIElement>();
    ASSERT_NE(unpack, nullptr);
    EXPECT_EQ(unpack->BoxRewardId(), 101);
    game::RewardsUIElement* row = unpack->rewards.Get();
    ASSERT_NE(row, nullptr);
    // The row keeps all eight items but builds cells for four; the fifth cell counted below is the
    // button that stands for the other four.
    ASSERT_EQ(row->Items().size(), 8u);
    EXPECT_EQ(row->Items().front().Rare, game::RewardRarity::Red);
    EXPECT_EQ(row->Cells().size(), 5u) << "four item cells and the \"+N\" button";
    // Lot 6 holds no box: the same template's row stays empty.
    auto* plain = list->CellOf(6)->FindPanel<game::UnpackLootboxRewardUIElement>();
    ASSERT_NE(plain, nullptr);
    // A reward without a box is reported as -1, and its row then has no cells.
    EXPECT_EQ(plain->BoxRewardId(), -1);
    EXPECT_TRUE(plain->rewards->Cells().empty());
    // Lot 1's pack shows the picture of its first item.
    auto* picture = list->CellOf(1)->FindPanel<game::SpriteRewardUIElement>();
    ASSERT_NE(picture, nullptr);
    const auto& items = game::GameBootstrap::Instance()
                            ->GetControllersManager()
                            ->Get<game::RewardsController>()
                            ->GetModel()
                            ->GetRewardItems(17);
    ASSERT_FALSE(items.empty());
    const game::IItemBase* first = game::ItemController::Controller()->GetItemConfigByName(items.front().ItemName);
    ASSERT_NE(first, nullptr);
    // The icon may be null. The picture then has no sprite either and must be disabled, so these
    // two checks hold with or without an icon.
    EXPECT_EQ(picture->image->sprite, first->ItemIcon());
    EXPECT_EQ(picture->image->Enabled(), first->ItemIcon() != nullptr);
}

TEST_F(ShopLotsScene, AnAdLotIsTappableOnlyWhileItsPlacementCanPlay) {
    // Lot 4's first option plays its ad through the first reserved shop placement.
    auto* ad = list->CellOf(4)->FindPanel<game::shop::LotPlacementRewardElement>();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->Placement().has_value());
    EXPECT_EQ(*ad->Placement(), game::PlacementType::ShopLotReserved_1);
    auto* model = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PlacementAdsController>()->GetModel();
    game::AdsPlacementEntity* entity = model->FindPlacement(game::PlacementType::ShopLotReserved_1);
    ASSERT_NE(entity, nullptr);
    // Four frames of half a second make two seconds, enough for the once-a-second check to run at
    // least once.
    game_->Engine().StepFrames(4, 0.5f);
    EXPECT_TRUE(entity->IsActive) << "the once-a-second check readies a placement without cooldown";
    EXPECT_TRUE(ad->IsReady());
    EXPECT_TRUE(ad->button->interactable);
    EXPECT_FALSE(ad->notReadyObjects.front()->ActiveSelf());
    // An ad lot has no price to show: its button shows the ads label alone.
    game::PurchaseUIElement* price = PriceOf(4);
    ASSERT_NE(price, nullptr);
    EXPECT_FALSE(price->priceTexts.front()->Enabled()) << "shown: " << price->priceTexts.front()->GetText();
    EXPECT_TRUE(price->adsIcons.front()->ActiveSelf());
    EXPECT_FALSE(price->labelTexts.front()->GetText().empty());
    // The cell is checked right after the change with no frame stepped, so it must follow the
    // placement's own notification and not a per-frame poll.
    entity->SetIsActive(false);
    EXPECT_FALSE(ad->IsReady()) << "it follows the placement";
    EXPECT_FALSE(ad->button->interactable);
    EXPECT_TRUE(ad->notReadyObjects.front()->ActiveSelf());
    entity->SetIsActive(true);
    EXPECT_TRUE(ad->IsReady());
    // A coin lot of the same template names no placement: always ready.
    auto* coins = list->CellOf(1)->FindPanel<game::shop::LotPlacementRewardElement>();
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->Placement().has_value());
    EXPECT_TRUE(coins->IsReady());
    // A hidden cell stops listening; shown again, it reads the placement afresh.
    ad->GetGameObject().SetActive(false);
    entity->SetIsActive(false);
    EXPECT_TRUE(ad->IsReady()) << "not listening while hidden";
    ad->GetGameObject().SetActive(true);
    EXPECT_FALSE(ad->IsReady());
}

// The home HUD carries the same result windows.
class HomeResultWindows : public gametest::ShippedHome {};

TEST_F(HomeResultWindows, ACancelledStorePurchaseOpensTheFailureWindowAtHome) {
    auto* fail = platform::FindObjectOfType<game::shop::FailPurchaserView>(true);
    auto* real = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::RealBehaviour>();
    ASSERT_NE(fail, nullptr);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(platform::FindObjectOfType<game::shop::PurchaserCallbackUIController>(true), nullptr);
    EXPECT_FALSE(fail->IsActive());
    // Code "5" is the cancelled purchase, as in the shop scene's table; here the home's own window
    // has to answer it.
    real->PurchaseMessage.Invoke("starter_pack", "5");
    EXPECT_TRUE(fail->IsActive());
    EXPECT_EQ(fail->description->GetTerm(), "InfoWindow/InfoWindow_Description_PurchaseCancelled");
}

TEST_F(HomeResultWindows, TheSuccessWindowReachesTheHomeMailBoxState) {
    auto* success = platform::FindObjectOfType<game::shop::SuccessPurchaserView>(true);
    ASSERT_NE(success, nullptr);
    auto* state = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::MailBoxStateController>();
    ASSERT_NE(state, nullptr) << "the home has a mail box";
    // Pointers are compared, so the window must hold the very state object registered with the
    // controllers, not another of the same type.
    EXPECT_EQ(success->MailBoxState(), state);
}

}  // namespace
