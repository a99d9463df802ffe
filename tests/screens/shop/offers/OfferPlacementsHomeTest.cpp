// The offer placements of the shipped home: the HUD icon strip, the overlay
// it opens, the multi-view overlay and the shop window's placement, driven
// through the offers controller and the views' own buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/hud/BuildingHud.h"
#include "game/building/hud/BuildingWindowBusEvents.h"
#include "game/core/GameCore.h"
#include "game/crafting/RewardProvider.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/progression/quests/QuestManager.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/monetisation/offers/OfferRecords.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/placements/NewOffersCounter.h"
#include "game/monetisation/offers/placements/OfferActivationPresenter.h"
#include "game/monetisation/offers/placements/OfferTimeHelper.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/offers/HudOfferIconPlacementView.h"
#include "screens/shop/offers/OfferIconView.h"
#include "screens/shop/offers/OfferPlacementController.h"
#include "screens/shop/offers/OfferPlacementMount.h"
#include "screens/shop/offers/OfferPlacementActivitySwitch.h"
#include "screens/shop/offers/RewardContentsPopup.h"
#include "screens/hud/dialogue/DialogueController.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/shop/offers/OfferPopupScrollPlacementView.h"
#include "screens/shop/offers/OfferPopupView.h"
#include "screens/shop/offers/ShopPlacementView.h"
#include "screens/shop/ShopUIController.h"
#include "tests/game/ShippedHome.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/windows/UIWindow.h"

namespace offerplacementstest {
namespace {

using game::OfferPlacementId;
using game::shop::HudOfferIconPlacementView;
using game::shop::OfferIconView;
using game::shop::OfferPlacementController;
using game::shop::OfferPopupScrollPlacementView;
using game::shop::OfferPopupView;
using platform::TimeSpan;

constexpr std::int32_t kStarterPack = 1;
constexpr std::int32_t kMedicBundle = 2;
constexpr std::int32_t kGoldSmall = 5;
constexpr std::int32_t kGoldMedium = 6;
constexpr std::int32_t kGoldLarge = 7;
constexpr std::int32_t kEnergyRefill = 10;

TEST(OfferTimeLeft, ShowsTheTotalHours) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(3599), "00:59:59"},
        {TimeSpan::FromHours(26), "26:00:00"},  // whole days are not dropped
        {TimeSpan::FromHours(100) + TimeSpan::FromSeconds(61), "100:01:01"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(-5), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::FormatOfferTimeLeft(c.left), c.text) << c.text;
    EXPECT_EQ(game::GetOfferTimeLeft(nullptr, 1), TimeSpan::Zero());
}

class OfferPlacementsHome : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        offers = game::OffersController::Current();
        ASSERT_NE(offers, nullptr);
        ASSERT_TRUE(game_->Engine().RunUntil([this] { return offers->IsStoreConnected(); }, 300));
        offers->GetModel()->SetLocalClock([this] { return now; });
        icons = platform::FindObjectOfType<HudOfferIconPlacementView>();
        overlay = platform::FindObjectOfType<OfferPopupScrollPlacementView>();
        for (auto* placement : platform::FindObjectsOfType<OfferPlacementController>(true)) {
            if (placement->Id() == OfferPlacementId::ShopPlacement) shopPlacement = placement;
            if (placement->Id() == OfferPlacementId::Overlay_MultiView_Placement) multi = placement;
        }
        ASSERT_NE(icons, nullptr);
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(multi, nullptr);
        ASSERT_NE(shopPlacement, nullptr);
    }
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }
    void Show(std::int32_t offerId) {
        ASSERT_TRUE(offers->DebugActivateOffer(offerId));
        Step();
    }
    game::OfferEntity& Offer(std::int32_t id) { return *offers->GetModel()->FindOffer(id); }
    static std::vector<std::int32_t> Shown(const OfferPlacementController& placement) {
        std::vector<std::int32_t> ids;
        for (const OfferPopupView* view : placement.Views()) ids.push_back(view->OfferId());
        return ids;
    }
    static std::string Term(const platform::WeakRef<platform::Localize>& text) {
        return text.Get() ? text->GetTerm() : std::string("(none)");
    }
    bool PlacementActive(OfferPlacementId id) const { return offers->OfferPlacementIds().contains(id); }
    void Publish(const framework::IEvent& event) { game::GameCore::Instance()->Bus()->Publish(event); }
    void OpenShop() {
        game::ShopController::Instance()->OpenShopAtCategory("Best");
        Step(3);
        ASSERT_TRUE(shopPlacement->IsBound());
    }

    platform::DateTime now = platform::DateTime(2026, 5, 1, 12, 0, 0, platform::DateTimeKind::Unspecified);
    game::OffersController* offers = nullptr;
    HudOfferIconPlacementView* icons = nullptr;
    OfferPopupScrollPlacementView* overlay = nullptr;
    OfferPlacementController* multi = nullptr;
    OfferPlacementController* shopPlacement = nullptr;
};

// At level 3 the starter pack stands first on the HUD strip and waits in the
// overlay; a tap opens the overlay at it, and buying it on the development
// store takes it from both.
TEST_F(OfferPlacementsHome, StarterPackIconOpensTheOverlayAndAPurchaseRemovesItEverywhere) {
    game::GameManager::Instance()->Experience().SetLevel(3, true);
    Step(2);
    OfferIconView* icon = icons->IconOf(kStarterPack);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(icon->GetGameObject().GetTransform().Parent(), &icons->content->GetTransform());
    EXPECT_EQ(icon->GetGameObject().GetTransform().GetSiblingIndex(), 0);
    auto* label = icon->GetGameObject().GetComponentInChildren<game::shop::OfferIconLabelView>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Term(label->label), "Offers_New/Offer_Lable_1");
    EXPECT_TRUE(game_->log.Contains("[OffersDiag] OfferActivation offerId=1"));
    EXPECT_TRUE(offers->IsShownAtPlacement(OfferPlacementId::HUDPlacement));

    OfferPopupView* popup = overlay->ViewOf(kStarterPack);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(overlay->IsOpen());
    icon->button->onClick.Invoke();
    Step();
    EXPECT_TRUE(overlay->IsOpen());
    EXPECT_EQ(overlay->list->Order(), popup->GetGameObject().GetTransform().GetSiblingIndex());
    EXPECT_EQ(Term(popup->caption), "Offers_New/Offer_Lable_1");
    EXPECT_EQ(Term(popup->description), "Offers_New/Offer_Description_1");
    EXPECT_EQ(Term(popup->availability), "Offers_New/Offer_Time_expiration");
    EXPECT_EQ(popup->timer->GetText(), "48:00:00") << "two days on offer, in hours";
    EXPECT_FALSE(popup->closeButton->GetGameObject().ActiveSelf()) << "the overlay gives no close callback";
    // The popup's row lists the pack's items, bound to the game's rewards
    // controller though no controller tree holds the popup.
    ASSERT_NE(popup->rewards.Get(), nullptr);
    const game::RewardsController* rewardsController =
        popup->rewards->framework::IControllerHandler<game::RewardsController>::GetController();
    ASSERT_NE(rewardsController, nullptr);
    const auto packItems = rewardsController->GetModel()->GetRewardItems(Offer(kStarterPack).RewardId());
    ASSERT_FALSE(packItems.empty());
    EXPECT_EQ(popup->rewards->Items().size(), packItems.size());
    EXPECT_EQ(popup->rewards->Cells().size(),
              std::min<std::size_t>(packItems.size(), static_cast<std::size_t>(popup->rewards->maxItemsCount)));

    popup->buyButton->onClick.Invoke();
    ASSERT_TRUE(game_->Engine().RunUntil([this] { return Offer(kStarterPack).PurchaseCount() == 1; }, 300));
    Step();
    EXPECT_EQ(icons->IconOf(kStarterPack), nullptr);
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf()) << "parked";
    EXPECT_EQ(icon->GetGameObject().GetTransform().Parent(), &icons->parking->GetTransform());
    EXPECT_EQ(overlay->ViewOf(kStarterPack), nullptr);
    EXPECT_FALSE(overlay->IsOpen()) << "its last popup went";
}

// The repair kit shows in the building window's placement once the window is
// open. The workbench's window holds the craft placement; the one offer for it
// (the bunker gear) is off in the shipped rows, so an offer shown elsewhere
// leaves it hidden.
TEST_F(OfferPlacementsHome, TheBuildingAndWorkbenchWindowsHoldTheirPlacements) {
    struct Case {
        OfferPlacementId placement;
        std::int32_t offerId;
        std::vector<std::int32_t> shown;
        std::function<void()> open;
    };
    const Case cases[] = {
        {OfferPlacementId::BuilderPlacement, 4, {4},
         [] { platform::FindObjectOfType<game::BuildingHud>()->OpenBuildingWindow(false, std::nullopt); }},
        {OfferPlacementId::CraftPlacement, 5, {},
         [] {
             auto windows = platform::FindObjectsOfType<game::WorkbenchCraftingWindow>(true);
             ASSERT_FALSE(windows.empty());
             windows.front()->GetGameObject().GetComponent<game::windows::UIWindow>()->Show();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        // The blueprints window has a craft placement too: the one taken is
        // the one the opened window made live.
        c.open();
        Step(3);
        OfferPlacementController* placement = nullptr;
        for (auto* found : platform::FindObjectsOfType<OfferPlacementController>(true))
            if (found->Id() == c.placement && found->IsBound()) placement = found;
        ASSERT_NE(placement, nullptr) << "the opened window holds the placement";
        Show(c.offerId);
        EXPECT_EQ(Shown(*placement), c.shown);
        EXPECT_EQ(placement->panel->ActiveInHierarchy(), !c.shown.empty());
        if (!c.shown.empty()) {
            EXPECT_EQ(Term(placement->Views().front()->caption), "Offers_New/Offer_Lable_" + std::to_string(c.offerId));
        }
    }
    gametest::ExpectNoErrors(game_->log);
}

// The bag window's placement comes from the home scene: made when the window
// first opens, it shows the bigger bag's popup with its caption and items.
TEST_F(OfferPlacementsHome, TheBagWindowsPlacementShowsTheBiggerBag) {
    constexpr std::int32_t kBiggerBag = 3;
    auto* mount = platform::FindObjectOfType<game::shop::OfferPlacementMount>(true);
    ASSERT_NE(mount, nullptr) << "the home adds a placement to the bag window";
    game::GameManager::Instance()->InventoryController()->ShowInventoryWindows();
    Step(3);
    OfferPlacementController* bag = mount->Placement();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Id(), OfferPlacementId::InventoryPlacement);
    ASSERT_TRUE(bag->IsBound());
    EXPECT_FALSE(bag->IsPanelShown());
    Show(kBiggerBag);
    EXPECT_EQ(Shown(*bag), std::vector<std::int32_t>{kBiggerBag});
    EXPECT_TRUE(bag->panel->ActiveInHierarchy());
    OfferPopupView* popup = bag->Views().front();
    EXPECT_EQ(Term(popup->caption), "Offers_New/Offer_Lable_3");
    EXPECT_FALSE(popup->rewards->Items().empty());
    EXPECT_EQ(Shown(*shopPlacement), std::vector<std::int32_t>{}) << "not an offer of the shop";
    EXPECT_TRUE(PlacementActive(OfferPlacementId::InventoryPlacement));

    // Closed and opened again, the bag keeps its one placement.
    game::GameManager::Instance()->InventoryController()->HideAllWindows();
    Step(2);
    game::GameManager::Instance()->InventoryController()->ShowInventoryWindows();
    Step(2);
    EXPECT_EQ(mount->Placement(), bag);
    EXPECT_EQ(platform::FindObjectsOfType<game::shop::OfferPlacementMount>(true).size(), 1u);
    EXPECT_EQ(Shown(*bag), std::vector<std::int32_t>{kBiggerBag});

    // Its end shrinks the panel away; the placement reports itself hidden
    // once the panel has gone.
    ASSERT_TRUE(offers->DebugDeactivateOffer(kBiggerBag));
    Step();
    EXPECT_FALSE(bag->IsPanelShown());
    EXPECT_TRUE(bag->panel->ActiveSelf()) << "still shrinking";
    EXPECT_TRUE(PlacementActive(OfferPlacementId::InventoryPlacement));
    Step(45);
    EXPECT_FALSE(bag->panel->ActiveSelf());
    EXPECT_FALSE(PlacementActive(OfferPlacementId::InventoryPlacement));
    EXPECT_FLOAT_EQ(bag->panel->GetTransform().LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(bag->panel->GetComponent<platform::CanvasGroup>()->Alpha(), 0.0f);

    // Shown again it pops in from a little above its size.
    Show(kBiggerBag);
    EXPECT_TRUE(bag->panel->ActiveSelf());
    EXPECT_TRUE(PlacementActive(OfferPlacementId::InventoryPlacement));
    EXPECT_GT(bag->panel->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(bag->panel->GetComponent<platform::CanvasGroup>()->interactable) << "no taps while it fades in";
    Step(45);
    EXPECT_FLOAT_EQ(bag->panel->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bag->panel->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(bag->panel->GetComponent<platform::CanvasGroup>()->interactable);
}

// The icon strip steps aside while the home's plot dialogue shows and comes
// back when the last phrase is read.
TEST_F(OfferPlacementsHome, TheIconStripHidesWhileADialogueShows) {
    Show(kEnergyRefill);
    ASSERT_TRUE(icons->strip->ActiveSelf());
    auto* dialogue = platform::FindObjectOfType<game::hud::DialogueController>(true);
    ASSERT_NE(dialogue, nullptr);
    for (game::windows::UIWindow* window : platform::FindObjectsOfType<game::windows::UIWindow>(true))
        if (window->windowName == "TriggerPrompt" && window->IsVisible()) window->Hide();
    auto* quests = game::GameCore::Instance()->FindManager<game::QuestManager>();
    ASSERT_NE(quests, nullptr);
    quests->SkipQuest(2);  // gathering wood for Mia: its end opens her dialogue
    Step();
    ASSERT_TRUE(dialogue->IsShowing());
    EXPECT_FALSE(icons->strip->ActiveSelf());
    for (int i = 0; i < 20 && dialogue->IsShowing(); ++i) {
        platform::PointerEventData click;
        dialogue->continueButton->OnPointerClick(click);
        Step();
    }
    ASSERT_FALSE(dialogue->IsShowing());
    EXPECT_TRUE(icons->strip->ActiveSelf());
    EXPECT_EQ(icons->IconCount(), 1u) << "the icons stay while hidden";
}

// The icon strip fades away while the multi-offer overlay shows and comes back
// when its last popup goes.
TEST_F(OfferPlacementsHome, TheIconStripFadesWhileTheMultiOverlayShows) {
    auto* activity = icons->GetGameObject().GetComponent<game::shop::OfferPlacementActivitySwitch>();
    ASSERT_NE(activity, nullptr);
    auto* group = icons->strip->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Step(30);
    ASSERT_TRUE(activity->IsBound());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "none active at start: shown";
    Show(kMedicBundle);
    EXPECT_TRUE(activity->AnyActive());
    Step(30);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts) << "no taps on faded icons";
    ASSERT_TRUE(offers->DebugDeactivateOffer(kMedicBundle));
    Step(30);
    EXPECT_FALSE(activity->AnyActive());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
}

// The home's reward contents popup lays a reward out four to a row: the last
// row is filled with empty cells, a count shows from two up, and closing it
// takes the cells away.
TEST_F(OfferPlacementsHome, TheRewardContentsPopupFillsItsLastRow) {
    auto* popup = platform::FindObjectOfType<game::shop::RewardContentsPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "hidden until asked";
    EXPECT_EQ(popup->RowSize(), 4);
    const game::RewardsController* rewardsController =
        popup->framework::IControllerHandler<game::RewardsController>::GetController();
    ASSERT_NE(rewardsController, nullptr) << "the popup takes the game's rewards controller";
    const game::RewardProvider& rewards = *rewardsController->GetModel();
    ASSERT_FALSE(rewards.GetRewardItems(Offer(kStarterPack).RewardId()).empty());
    const game::RewardItem first = rewards.GetRewardItems(Offer(kStarterPack).RewardId()).front();
    struct Case {
        std::size_t items;
        std::size_t cells;
    };
    for (const Case c : {Case{6, 8}, Case{8, 8}, Case{1, 4}}) {
        SCOPED_TRACE(c.items);
        std::vector<game::RewardItem> items(c.items, first);
        items.front().Count = 1;
        items.back().Count = 5;
        popup->ShowItems(items);
        EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
        ASSERT_EQ(popup->Cells().size(), c.cells);
        std::size_t tappable = 0;
        for (const auto& cell : popup->Cells()) tappable += cell->HasTapAction();
        EXPECT_EQ(tappable, c.items) << "the empty cells take no taps";
        EXPECT_EQ(popup->Cells().front()->description->GetText(), c.items == 1 ? "5" : "");
        EXPECT_EQ(popup->Cells()[c.items - 1]->description->GetText(), "5");
    }
    std::vector<platform::WeakRef<game::RewardItemView>> cells = popup->Cells();
    popup->closeButton->onClick.Invoke();
    Step();
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->Cells().empty());
    for (const auto& cell : cells) EXPECT_EQ(cell.Get(), nullptr) << "destroyed";

    popup->ShowReward(Offer(kStarterPack).RewardId());
    const std::size_t count = rewards.GetRewardItems(Offer(kStarterPack).RewardId()).size();
    EXPECT_EQ(popup->Cells().size(), (count + 3) / 4 * 4);
}

TEST_F(OfferPlacementsHome, IconsAreOnePerOfferNewestFirstAndATapWithoutAPopupClosesTheOverlay) {
    Show(kEnergyRefill);
    Show(kMedicBundle);
    ASSERT_EQ(icons->IconCount(), 2u);
    OfferIconView* medic = icons->IconOf(kMedicBundle);
    EXPECT_EQ(medic->GetGameObject().GetTransform().GetSiblingIndex(), 0) << "the newest first";
    icons->AddOffer(Offer(kMedicBundle), false);
    EXPECT_EQ(icons->IconCount(), 2u) << "an offer added twice keeps its one icon";

    // Ended and shown anew: a new icon, the old one stays parked.
    ASSERT_TRUE(offers->DebugDeactivateOffer(kMedicBundle));
    Step();
    EXPECT_FALSE(medic->GetGameObject().ActiveSelf());
    icons->AddOffer(Offer(kMedicBundle), false);
    OfferIconView* again = icons->IconOf(kMedicBundle);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, medic);
    EXPECT_FALSE(medic->GetGameObject().ActiveSelf());
    EXPECT_EQ(medic->GetGameObject().GetTransform().Parent(), &icons->parking->GetTransform());

    // The energy refill shows only on the HUD: the overlay has nothing for it.
    overlay->SetOpen(true);
    icons->IconOf(kEnergyRefill)->button->onClick.Invoke();
    EXPECT_FALSE(overlay->IsOpen());
    auto* timer = icons->IconOf(kEnergyRefill)->GetGameObject().GetComponentInChildren<game::hud::TimerText>(true);
    ASSERT_NE(timer, nullptr);
    // The icon's corner shows its reward's items.
    auto* reward = icons->IconOf(kEnergyRefill)->GetGameObject().GetComponentInChildren<game::shop::OfferIconRewardView>(true);
    ASSERT_NE(reward, nullptr);
    auto* items = dynamic_cast<game::RewardsUIElement*>(reward->reward.Get());
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->Items().empty());
    EXPECT_EQ(items->Items().front().RewardId, Offer(kEnergyRefill).RewardId());
    // Two hours on offer, counting down since the display a few frames ago.
    EXPECT_LE(timer->Remaining(), TimeSpan::FromHours(2));
    EXPECT_GT(timer->Remaining(), TimeSpan::FromHours(2) - TimeSpan::FromSeconds(5));

    // The strip steps aside while the building window is open.
    Publish(game::BuildingWindowOpenedEvent());
    EXPECT_FALSE(icons->strip->ActiveSelf());
    Publish(game::BuildingWindowClosedEvent());
    EXPECT_TRUE(icons->strip->ActiveSelf());
}

// The shop window's placement shows one popup: the others wait in order, a
// late-opened window gets what was already shown, a close or an end lets
// exactly one more in, and a scene load hides it until the last load ends.
TEST_F(OfferPlacementsHome, TheShopPlacementShowsNoMoreThanItsPositions) {
    Show(kGoldSmall);
    EXPECT_FALSE(shopPlacement->IsBound()) << "the shop window has not opened yet";
    OpenShop();
    EXPECT_TRUE(game_->log.Contains("ProcessPlacementActivation placementId=ShopPlacement"));
    EXPECT_EQ(Shown(*shopPlacement), (std::vector<std::int32_t>{kGoldSmall})) << "a late placement gets the offer";
    EXPECT_TRUE(shopPlacement->IsPanelShown());
    EXPECT_TRUE(PlacementActive(OfferPlacementId::ShopPlacement));

    Show(kGoldMedium);
    Show(kGoldLarge);
    EXPECT_EQ(Shown(*shopPlacement), (std::vector<std::int32_t>{kGoldSmall}));
    EXPECT_EQ(shopPlacement->Queue(), (std::vector<std::int32_t>{kGoldMedium, kGoldLarge}));
    OfferPopupView* first = shopPlacement->Views().front();
    ASSERT_TRUE(first->closeButton->GetGameObject().ActiveSelf());
    first->closeButton->onClick.Invoke();
    EXPECT_EQ(Shown(*shopPlacement), (std::vector<std::int32_t>{kGoldMedium})) << "one free position, one more";
    EXPECT_EQ(shopPlacement->Queue(), (std::vector<std::int32_t>{kGoldLarge}));
    Step();
    EXPECT_EQ(shopPlacement->timerText->GetText(), "12:00:00");

    Publish(game::SceneLoadStartedEvent("Level01"));
    Publish(game::SceneLoadStartedEvent("Level02"));
    Publish(game::SceneLoaded("Level01", "Level01"));
    EXPECT_FALSE(shopPlacement->IsPanelShown());
    EXPECT_FALSE(PlacementActive(OfferPlacementId::ShopPlacement));
    Publish(game::SceneLoaded("Level02", "Level02"));
    EXPECT_TRUE(shopPlacement->IsPanelShown()) << "back once the last load ended";
    EXPECT_TRUE(PlacementActive(OfferPlacementId::ShopPlacement));

    ASSERT_TRUE(offers->DebugDeactivateOffer(kGoldMedium));
    Step();
    EXPECT_EQ(Shown(*shopPlacement), (std::vector<std::int32_t>{kGoldLarge}));
    ASSERT_TRUE(offers->DebugDeactivateOffer(kGoldLarge));
    Step();
    EXPECT_TRUE(Shown(*shopPlacement).empty());
    EXPECT_FALSE(shopPlacement->IsPanelShown());
    EXPECT_TRUE(PlacementActive(OfferPlacementId::ShopPlacement)) << "reported once the panel has shrunk away";
    Step(15);
    EXPECT_FALSE(PlacementActive(OfferPlacementId::ShopPlacement));
    EXPECT_FALSE(shopPlacement->panel->ActiveSelf());
}

// The multi-view overlay: an hour on offer counts down from "00:59:59" a
// second after the display, and a re-show adds a further popup.
TEST_F(OfferPlacementsHome, TheMultiOverlayCountsDownAndARepushAddsAView) {
    Show(kMedicBundle);
    ASSERT_EQ(Shown(*multi), (std::vector<std::int32_t>{kMedicBundle}));
    OfferPopupView* popup = multi->Views().front();
    EXPECT_EQ(Term(popup->availability), "Offers_New/Offer_Time_expiration");
    now = now + TimeSpan::FromSeconds(1);
    Step();
    EXPECT_EQ(popup->timer->GetText(), "00:59:59");
    multi->AddOffer(Offer(kMedicBundle), false);
    EXPECT_EQ(multi->Views().size(), 1u) << "once per activation";
    multi->AddOffer(Offer(kMedicBundle), true);
    EXPECT_EQ(multi->Views().size(), 2u) << "a re-show adds a view";
    ASSERT_TRUE(offers->DebugDeactivateOffer(kMedicBundle));
    Step();
    EXPECT_TRUE(multi->Views().empty()) << "every view of the ended offer goes";
    EXPECT_FALSE(multi->IsPanelShown());
}


// The HUD's shop button stands while an offer for the shop is on offer and opens the shop.
TEST_F(OfferPlacementsHome, TheShopButtonShowsWhileAShopOfferIsOnOffer) {
    auto* spot = platform::FindObjectOfType<game::shop::ShopPlacementView>();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->Button(), nullptr);
    EXPECT_FALSE(spot->Button()->IsActive());
    Show(kMedicBundle);
    EXPECT_FALSE(spot->Button()->IsActive()) << "not an offer for the shop";
    Show(kGoldSmall);
    EXPECT_TRUE(spot->Button()->IsActive());
    spot->Button()->button->onClick.Invoke();
    Step(3);
    EXPECT_NE(platform::FindObjectOfType<game::shop::ShopUIController>(), nullptr) << "the shop window opened";
    ASSERT_TRUE(offers->DebugDeactivateOffer(kGoldSmall));
    EXPECT_FALSE(spot->Button()->IsActive());
    EXPECT_EQ(spot->CurrentOffer(), -1);
}

// The home's placements are made anew with each load of the home: an offer
// still on offer shows again at the new ones.
TEST_F(OfferPlacementsHome, AnOfferOnOfferShowsAgainAtTheNextHomesPlacements) {
    Show(kMedicBundle);
    ASSERT_EQ(Shown(*multi), (std::vector<std::int32_t>{kMedicBundle}));
    const platform::WeakRef<OfferPlacementController> before(multi);
    platform::SceneManager::LoadScene("HomeLocation");
    ASSERT_TRUE(game_->Engine().RunUntil(
        [&before] {
            auto* next = platform::FindObjectOfType<OfferPlacementController>();
            return !before.Get() && next && next->IsBound();
        },
        300));
    Step(2);
    OfferPlacementController* again = nullptr;
    for (auto* placement : platform::FindObjectsOfType<OfferPlacementController>(true))
        if (placement->Id() == OfferPlacementId::Overlay_MultiView_Placement) again = placement;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Shown(*again), (std::vector<std::int32_t>{kMedicBundle}));
    auto* strip = platform::FindObjectOfType<HudOfferIconPlacementView>();
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->IconOf(kMedicBundle), nullptr);
}

TEST_F(OfferPlacementsHome, TheNewOffersCounterHoldsTheShownOffersUntilTheyEnd) {
    auto* counter = platform::FindObjectOfType<game::NewOffersCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->Offers().empty());
    Show(kMedicBundle);
    Show(kMedicBundle);
    Show(kEnergyRefill);
    EXPECT_EQ(counter->Offers(), (std::set<std::int32_t>{kMedicBundle, kEnergyRefill}));
    ASSERT_TRUE(offers->DebugDeactivateOffer(kMedicBundle));
    EXPECT_EQ(counter->Offers(), (std::set<std::int32_t>{kEnergyRefill}));
}

// Seeded shows, re-shows, ends, purchases, closes and loads over the shop
// placement (one position) and the multi-view overlay (three): neither shows
// more than its positions nor an offer twice in one activation, and nothing
// of an offer outlives its end or purchase.
TEST_F(OfferPlacementsHome, SeededTrafficKeepsEveryPlacementWithinItsPositions) {
    OpenShop();
    const std::int32_t pool[] = {kMedicBundle, kGoldSmall, kGoldMedium, kGoldLarge, 8};
    std::mt19937 random(20270103);
    int loads = 0;
    bool queued = false;
    for (int step = 0; step < 160; ++step) {
        const std::int32_t offer = pool[random() % std::size(pool)];
        std::set<std::int32_t> gone;
        switch (random() % 6) {
            case 0:
            case 1: offers->DebugActivateOffer(offer); break;
            case 2: offers->DebugDeactivateOffer(offer); gone.insert(offer); break;
            case 3: offers->OnOfferPurchased(game::OfferRewardClaimRecord(offer, Offer(offer).RewardId())); gone.insert(offer); break;
            case 4:
                for (OfferPlacementController* placement : {shopPlacement, multi})
                    if (!placement->Views().empty()) placement->Views().front()->Close();
                break;
            case 5:
                if (loads > 0 && random() % 2) {
                    --loads;
                    Publish(game::SceneLoaded("Level01", "Level01"));
                } else {
                    ++loads;
                    Publish(game::SceneLoadStartedEvent("Level01"));
                }
                break;
        }
        // Shows, ends and closes act at once; a frame now and then lets the controller's pass run.
        if (step % 8 == 7) Step();
        for (OfferPlacementController* placement : {shopPlacement, multi}) {
            queued = queued || !placement->Queue().empty();
            const auto shown = Shown(*placement);
            const int positions = offers->GetModel()->GetPlacementConfig(placement->Id()).Positions;
            ASSERT_LE(static_cast<int>(shown.size()), positions) << "step " << step;
            EXPECT_EQ(std::set<std::int32_t>(shown.begin(), shown.end()).size(), shown.size()) << "step " << step;
            for (std::int32_t id : gone) {
                EXPECT_EQ(std::count(shown.begin(), shown.end(), id), 0) << "step " << step;
                const auto queue = placement->Queue();
                EXPECT_EQ(std::count(queue.begin(), queue.end(), id), 0) << "step " << step;
            }
            EXPECT_EQ(placement->IsPanelShown(), !shown.empty() && loads == 0) << "step " << step;
        }
    }
    EXPECT_TRUE(queued) << "the traffic filled a placement";
}

}  // namespace
}  // namespace offerplacementstest
