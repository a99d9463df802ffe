// The bag as a player meets it at home in the shipped game: placing a chest
// from the bag starts the building mode with the chest's blueprint, the back
// key closes the window on top, then asks whether to quit, the window shows
// the player's health and each slot a tool's wear, and the application's
// focus reaches the bag's saver.

#include <gtest/gtest.h>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/crafting/BlueprintEntity.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/InventoryRoot.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/PlayerSkillbar.h"
#include "game/items/collections/SkillbarUI.h"
#include "game/items/ItemController.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/screens/inventory/BagInput.h"
#include "tests/screens/inventory/ShippedHomeWithBag.h"
#include "tests/screens/inventory/StatsRows.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "screens/inventory/stats/StatsWindowUI.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "ui/inventory/components/AnimatedValueText.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/InventoryActionInput.h"
#include "screens/inventory/dialogs/IntValDialog.h"
#include "screens/inventory/currency/CurrencyUI.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/slots/KeyLabelSlot.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "screens/inventory/stats/PlayerStatBarUI.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

constexpr std::uint32_t kChest = 127;
constexpr std::int32_t kChestBlueprint = 530;
constexpr std::uint32_t kAxe = 2;  // a durability of 90
constexpr std::uint32_t kApple = 8;
constexpr std::uint32_t kBeans = 5;

class HomeBagRun : public ShippedHomeWithBag {
protected:
    void Key(platform::KeyCode key) { PressKey(key, Stepper()); }
    void Click(const platform::GameObject& target) { Tap(target, Stepper()); }
    static platform::GameObject* SlotShowing(std::uint32_t itemId) { return BagSlotShowing(itemId); }
    static game::windows::UIWindow& Bag() { return *game::inventory::InventoryUIManager::instance()->inventoryWindow; }
    // The skill bar's shown slot views, in order; none without the bar.
    static std::vector<game::inventory::ItemCollectionSlot*> SkillBarSlots() {
        std::vector<game::inventory::ItemCollectionSlot*> bar;
        platform::GameObject* row = platform::GameObject::Find("SkillbarSlots");
        if (!row) return bar;
        for (platform::Transform* child : row->GetTransform().Children())
            if (auto* slot = child->GetGameObject().GetComponent<game::inventory::ItemCollectionSlot>();
                slot && child->GetGameObject().ActiveSelf())
                bar.push_back(slot);
        return bar;
    }
};

TEST_F(HomeBagRun, PlacingAChestFromTheBagStartsBuildingWithItsBlueprint) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kChest, "Test", 1));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    platform::GameObject* slot = SlotShowing(kChest);
    ASSERT_NE(slot, nullptr) << "the bag shows the chest";
    Click(*slot);
    platform::GameObject* place = platform::GameObject::Find("PlaceButton");
    ASSERT_NE(place, nullptr) << "a furniture item offers Place";
    Click(*place);
    EXPECT_TRUE(assistant->IsBuildingMode());
    ASSERT_NE(assistant->CurrentBlueprint(), nullptr);
    EXPECT_EQ(assistant->CurrentBlueprint()->BlueprintId, kChestBlueprint);
    EXPECT_FALSE(Bag().IsVisible()) << "the bag makes way for the building mode";
    gametest::ExpectNoErrors(Game().log);
}

// A double tap on furniture in the bag is its use, and that use clicks the
// build button: the chest goes into the building mode as Place would take it.
// Food eaten the same way starts nothing.
TEST_F(HomeBagRun, ADoubleTapOnAChestInTheBagStartsBuildingWithIt) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    auto doubleTap = [this](const platform::GameObject& target) {
        const platform::Vector2 at =
            platform::RectTransformUtility::WorldToScreenPoint(nullptr, target.GetTransform().Position());
        platform::InputScript()
            .MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1)
            .MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
        Step(8);
    };
    struct Case {
        std::uint32_t item;
        bool building;
    } cases[] = {{kApple, false}, {kChest, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(game::InventoryManager::Current()->AddItem(c.item, "Test", 1));
        if (!Bag().IsVisible()) Key(platform::KeyCode::I);
        ASSERT_TRUE(Bag().IsVisible());
        platform::GameObject* slot = SlotShowing(c.item);
        ASSERT_NE(slot, nullptr);
        doubleTap(*slot);
        EXPECT_EQ(assistant->IsBuildingMode(), c.building);
        if (!c.building) continue;
        ASSERT_NE(assistant->CurrentBlueprint(), nullptr);
        EXPECT_EQ(assistant->CurrentBlueprint()->BlueprintId, kChestBlueprint);
        EXPECT_FALSE(Bag().IsVisible());
    }
    gametest::ExpectNoErrors(Game().log);
}

// The bag's skill bar: six slots labelled with the keys 1 to 6 that use them;
// key 2 eats the beans put in the second slot. The window's templates, which
// its opening wakes with every other part of it, stay out of sight.
TEST_F(HomeBagRun, TheSkillBarShowsItsKeysAndAKeyUsesItsSlot) {
    using game::inventory::KeyLabelSlot;
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    platform::GameObject* row = platform::GameObject::Find("SkillbarSlots");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> keys;
    for (platform::Transform* child : row->GetTransform().Children())
        if (auto* slot = child->GetGameObject().GetComponent<KeyLabelSlot>(); slot && child->GetGameObject().ActiveSelf())
            keys.push_back(slot->keyText());
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    for (platform::Transform* part : Bag().GetGameObject().GetTransform().Children()) {
        if (part->GetGameObject().Name() != "Templates") continue;
        for (platform::Transform* shape : part->Children())
            EXPECT_FALSE(shape->GetGameObject().ActiveInHierarchy()) << shape->GetGameObject().Name() << " shows in the open bag";
    }

    auto* holder = platform::FindObjectOfType<game::PlayerSkillbar>();
    ASSERT_TRUE(holder && holder->Collection());
    game::InventoryItemBase& beans = game::ItemController::Controller()->CreateItem(kBeans);
    ASSERT_TRUE(holder->Collection()->SetItem(1, &beans));
    // Beans also restore energy: eaten only below full energy.
    game::GameManager::Instance()->Energy().SpendEnergy(50, true, "test");
    game::GameManager::Instance()->Stats().SetFood(50, true);
    const float before = game::GameManager::Instance()->Stats().Food();
    Key(platform::KeyCode::I);
    Key(platform::KeyCode::Alpha2);
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kBeans, false), 0u) << "key 2 used the second slot";
    EXPECT_GT(game::GameManager::Instance()->Stats().Food(), before);
    gametest::ExpectNoErrors(Game().log);
}

// The shipped taps on a slot: a double tap uses what a skill-bar slot holds
// only when it is eaten or drunk (an axe there stays), and the long tap bound
// to unstacking splits nothing by itself.
TEST_F(HomeBagRun, ADoubleTapOnTheSkillBarUsesOnlyFoodAndALongTapSplitsNothing) {
    using game::inventory::EventType;
    using game::inventory::ItemCollectionSlot;
    using game::inventory::MobileUIAction;
    auto* holder = platform::FindObjectOfType<game::PlayerSkillbar>();
    ASSERT_TRUE(holder && holder->Collection());
    game::ItemController& items = *game::ItemController::Controller();
    game::InventoryItemBase& axe = items.CreateItem(kAxe);
    ASSERT_TRUE(holder->Collection()->SetItem(0, &axe));
    ASSERT_TRUE(holder->Collection()->SetItem(1, &items.CreateItem(kBeans)));
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kApple, "Test", 3));
    // Beans also restore energy: eaten only below full energy.
    game::GameManager::Instance()->Energy().SpendEnergy(50, true, "test");
    game::GameManager::Instance()->Stats().SetFood(50, true);
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    const std::vector<ItemCollectionSlot*> bar = SkillBarSlots();
    ASSERT_GE(bar.size(), 2u);
    platform::PointerEventData tap;

    EXPECT_FALSE(bar[0]->CheckMobileInput(MobileUIAction::DoubleTap, EventType::OnPointerDown, tap))
        << "the skill bar refuses a tool's use";
    EXPECT_EQ(holder->Collection()->Items()[0]->item(), &axe);
    EXPECT_TRUE(bar[1]->CheckMobileInput(MobileUIAction::DoubleTap, EventType::OnPointerDown, tap));
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kBeans, false), 0u) << "the beans were eaten";

    platform::GameObject* apples = SlotShowing(kApple);
    ASSERT_NE(apples, nullptr);
    EXPECT_TRUE(apples->GetComponent<ItemCollectionSlot>()->CheckMobileInput(MobileUIAction::LongTap,
                                                                             EventType::OnPointerUp, tap))
        << "the unstack tap is taken";
    Step(2);
    EXPECT_EQ(SlotShowing(kApple)->GetComponent<ItemCollectionSlot>()->item()->CurrentStackSize(), 3u);
    game::inventory::IntValDialog* split = game::inventory::InventoryUIManager::instance()->unstackDialog.Get();
    EXPECT_TRUE(!split || !split->Window() || !split->Window()->IsVisible()) << "no split asked";
    gametest::ExpectNoErrors(Game().log);
}

// F slides the stats window in and out: shown at the first press, hidden half
// a second after the second; the HUD's stats button plays the same slide.
TEST_F(HomeBagRun, TheFKeyAndTheStatsButtonSlideTheStatsWindow) {
    game::windows::UIWindow* stats = game::inventory::InventoryUIManager::instance()->statsWindow.Get();
    ASSERT_NE(stats, nullptr);
    platform::GameObject* slide = platform::GameObject::Find("StatsWindowSlide");
    ASSERT_NE(slide, nullptr);
    auto* animator = slide->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    auto sliding = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Slide"); };
    ASSERT_FALSE(stats->IsVisible());

    Key(platform::KeyCode::F);
    EXPECT_TRUE(stats->IsVisible());
    EXPECT_TRUE(sliding());
    Step(20);  // past the slide
    EXPECT_FALSE(sliding());
    Key(platform::KeyCode::F);
    EXPECT_TRUE(stats->IsVisible()) << "hidden only once the slide back has run";
    EXPECT_FLOAT_EQ(animator->GetFloat(platform::AnimatorId("speed")), -1.0f);
    Step(20);  // 30 frames a second: past half a second
    EXPECT_FALSE(stats->IsVisible());

    platform::GameObject* button = platform::GameObject::Find("StatsButton");
    ASSERT_NE(button, nullptr);
    Click(*button);
    EXPECT_TRUE(stats->IsVisible());
    EXPECT_TRUE(sliding()) << "the button plays the slide too";
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(HomeBagRun, TheBackKeyClosesTheBagThenAsksToQuit) {
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    Key(platform::KeyCode::Escape);
    EXPECT_FALSE(Bag().IsVisible()) << "back closes the open bag";
    platform::GameObject* exitDialog = platform::GameObject::Find("ExitDialog");
    EXPECT_EQ(exitDialog, nullptr) << "and nothing else";
    Key(platform::KeyCode::Escape);
    exitDialog = platform::GameObject::Find("ExitDialog");
    ASSERT_NE(exitDialog, nullptr) << "back with nothing open asks to quit";
    Key(platform::KeyCode::Escape);
    EXPECT_EQ(platform::GameObject::Find("ExitDialog"), nullptr) << "and back again closes the question";
    EXPECT_FALSE(Game().Engine().HasQuit());
}

// Back closes the window that is open, whichever of the home's windows it is,
// and asks nothing more; of two, the one on top; and it leaves the building
// mode that the bag's Place started.
TEST_F(HomeBagRun, TheBackKeyClosesEachOfTheHomesWindows) {
    struct Case {
        const char* name;
        game::windows::UIWindow* window;
    };
    game::inventory::InventoryUIManager* screens = game::inventory::InventoryUIManager::instance();
    game::BlueprintsWindow* blueprints = game::BlueprintsWindow::Instance();
    ASSERT_NE(blueprints, nullptr);
    const Case cases[] = {
        {"the bag", screens->inventoryWindow.Get()},
        {"the stats", screens->statsWindow.Get()},
        {"the blueprints", blueprints->Window()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.window, nullptr);
        c.window->Show();
        Step(20);
        ASSERT_TRUE(c.window->IsVisible());
        Key(platform::KeyCode::Escape);
        Step(20);
        EXPECT_FALSE(c.window->IsVisible());
        EXPECT_EQ(platform::GameObject::Find("ExitDialog"), nullptr) << "and nothing else";
    }
    // The stats over the open bag: the top one goes first.
    screens->inventoryWindow->Show();
    screens->statsWindow->Show();
    Step(20);
    Key(platform::KeyCode::Escape);
    Step(20);
    EXPECT_FALSE(screens->statsWindow->IsVisible());
    EXPECT_TRUE(screens->inventoryWindow->IsVisible()) << "the bag under the stats stays";
    Key(platform::KeyCode::Escape);
    Step(20);
    EXPECT_FALSE(screens->inventoryWindow->IsVisible());

    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kChest, "Test", 1));
    Key(platform::KeyCode::I);
    platform::GameObject* slot = SlotShowing(kChest);
    ASSERT_NE(slot, nullptr);
    Click(*slot);
    Click(*platform::GameObject::Find("PlaceButton"));
    ASSERT_TRUE(assistant->IsBuildingMode());
    Key(platform::KeyCode::Escape);
    EXPECT_FALSE(assistant->IsBuildingMode()) << "back leaves the building mode";
    EXPECT_EQ(platform::GameObject::Find("ExitDialog"), nullptr);
}

// The bag's health bar follows the player's health; a slot's durability bar
// counts the tool's wear down from its durability, food and an empty slot have
// none, and the condition bar shows only while the item has a condition.
TEST_F(HomeBagRun, TheBagShowsThePlayersHealthAndEachToolsWear) {
    using game::inventory::ItemCollectionSlot;
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kAxe, "Test", 1));
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kApple, "Test", 3));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());

    platform::GameObject* healthObject = platform::GameObject::Find("HealthBar");
    ASSERT_NE(healthObject, nullptr) << "the bag window has a health bar";
    auto* health = healthObject->GetComponent<game::inventory::PlayerStatBarUI>();
    ASSERT_NE(health, nullptr);
    ASSERT_NE(health->CurrentStat(), nullptr) << "bound to the home player's health";
    game::inventory::InventoryWindow::Instance()->SetHp(60, true);
    Step(2);
    EXPECT_EQ(health->valueBar.text.Get()->GetText(), "60/100");
    EXPECT_FLOAT_EQ(health->valueBar.slider.Get()->Value(), 60);

    ASSERT_NE(SlotShowing(kAxe), nullptr);
    ASSERT_NE(SlotShowing(kApple), nullptr);
    auto& axe = *SlotShowing(kAxe)->GetComponent<ItemCollectionSlot>();
    auto& apple = *SlotShowing(kApple)->GetComponent<ItemCollectionSlot>();
    auto shown = [](const platform::Slider* bar) { return bar && bar->GetGameObject().ActiveSelf(); };
    // The shipped items have no icons yet: a slot names its item and paints
    // no sprite-less (white) image over itself.
    ASSERT_NE(axe.icon.Get(), nullptr);
    EXPECT_FALSE(axe.icon.Get()->GetGameObject().ActiveSelf());
    ASSERT_NE(axe.itemNameText.Get(), nullptr);
    EXPECT_TRUE(axe.itemNameText.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(axe.itemNameText.Get()->GetText(), "Axe");
    {
        // The name lies inside its slot, not over the gap and the slot below.
        const auto slot = axe.GetGameObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
        const auto name = axe.itemNameText.Get()->GetGameObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
        EXPECT_GE(name[0].y, slot[0].y);
        EXPECT_LE(name[2].y, slot[2].y);
        EXPECT_GE(name[0].x, slot[0].x);
        EXPECT_LE(name[2].x, slot[2].x);
    }
    // The common rarity's background is a picture, not a blank (white) sprite.
    ASSERT_NE(axe.backgroundImage.Get(), nullptr);
    ASSERT_NE(axe.backgroundImage.Get()->sprite, nullptr);
    EXPECT_EQ(axe.backgroundImage.Get()->sprite->Name(), "Grey");
    EXPECT_FALSE(axe.backgroundImage.Get()->sprite->TextureFile().empty());
    ASSERT_NE(axe.durabilityBar.Get(), nullptr) << "the shipped slot has a durability bar";
    ASSERT_NE(axe.conditionBar.Get(), nullptr) << "and a condition bar";
    EXPECT_TRUE(shown(axe.durabilityBar.Get()));
    EXPECT_FLOAT_EQ(axe.durabilityBar.Get()->maxValue, 90);
    EXPECT_FLOAT_EQ(axe.durabilityBar.Get()->Value(), 90) << "a new axe";
    axe.item()->ChangeDurability(-30);
    axe.Repaint();
    EXPECT_FLOAT_EQ(axe.durabilityBar.Get()->Value(), 60);
    EXPECT_FALSE(shown(axe.conditionBar.Get())) << "no condition set";
    axe.item()->CurrentCondition = 40;
    axe.Repaint();
    EXPECT_TRUE(shown(axe.conditionBar.Get()));
    EXPECT_FLOAT_EQ(axe.conditionBar.Get()->Value(), 40);
    EXPECT_FALSE(shown(apple.durabilityBar.Get())) << "food has no durability";
    EXPECT_FALSE(shown(apple.conditionBar.Get()));

    auto* bagView = platform::GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    ItemCollectionSlot* empty = nullptr;
    for (std::uint32_t i = 0; !empty && bagView->ViewOf(i); ++i)
        if (!bagView->ViewOf(i)->item()) empty = dynamic_cast<ItemCollectionSlot*>(bagView->ViewOf(i));
    ASSERT_NE(empty, nullptr);
    empty->Repaint();
    EXPECT_FALSE(shown(empty->durabilityBar.Get()));
    EXPECT_FALSE(shown(empty->conditionBar.Get()));
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(HomeBagRun, TheHomeSpawnerReusesThePlayerAndTheBagGridHasFiveColumns) {
    EXPECT_EQ(platform::FindObjectsOfType<game::InventoryPlayer>().size(), 1u) << "no second player is made";
    ASSERT_NE(platform::GameObject::Find("InventoryPlayerSpawner"), nullptr) << "a spawner reusing a player stays";
    EXPECT_FALSE(Game().log.Contains("has no player template"));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    auto* bagView = platform::GameObject::Find("BagSlots")->GetComponent<game::inventory::ItemCollectionView>();
    ASSERT_NE(bagView->Collection(), nullptr);
    EXPECT_EQ(bagView->Collection()->columnSetting, 5u) << "the bag takes its grid's columns";
    ASSERT_NE(bagView->ViewOf(5), nullptr);
    auto position = [&](std::uint32_t i) {
        return bagView->ViewOf(i)->GetGameObject().GetComponent<platform::RectTransform>()->anchoredPosition;
    };
    EXPECT_FLOAT_EQ(position(4).y, position(0).y) << "five in the first row";
    EXPECT_FLOAT_EQ(position(4).x - position(0).x, 440) << "cells of 100 with gaps of 10";
    EXPECT_FLOAT_EQ(position(5).x, position(0).x) << "the sixth starts the second row";
    EXPECT_FLOAT_EQ(position(0).y - position(5).y, 110);
    gametest::ExpectNoErrors(Game().log);
}

// A HUD button or field drawn over the open bag would take the taps meant for it
// (the auto-collect button lay over the right end of the bag's Shop button).
TEST_F(HomeBagRun, NoHudButtonLiesOverTheOpenBag) {
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    Step(10);
    const platform::Transform& window = Bag().GetGameObject().GetTransform();
    const auto bag = window.GetGameObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
    platform::EventSystem* events = platform::EventSystem::current();
    ASSERT_NE(events, nullptr);
    int overlapping = 0;
    for (platform::Selectable* button : platform::FindObjectsOfType<platform::Selectable>()) {
        const platform::GameObject& go = button->GetGameObject();
        if (go.GetTransform().IsChildOf(window)) continue;
        const auto* rect = go.GetComponent<platform::RectTransform>();
        if (!rect) continue;
        const auto c = rect->GetWorldCorners();
        const float left = std::max(c[0].x, bag[0].x), right = std::min(c[2].x, bag[2].x);
        const float bottom = std::max(c[0].y, bag[0].y), top = std::min(c[2].y, bag[2].y);
        if (left >= right || bottom >= top) continue;
        ++overlapping;
        platform::PointerEventData pointer;
        pointer.position = platform::Vector2((left + right) / 2, (bottom + top) / 2);
        std::vector<platform::RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        ASSERT_FALSE(hits.empty());
        ASSERT_TRUE(hits.front().gameObject);
        EXPECT_TRUE(hits.front().gameObject->GetTransform().IsChildOf(window))
            << go.Name() << " takes a tap on the bag at (" << pointer.position.x << ", " << pointer.position.y
            << "): " << hits.front().gameObject->Name();
    }
    EXPECT_GT(overlapping, 0) << "the HUD's buttons lie under the bag";
}

TEST_F(HomeBagRun, TheBagShowsItsGoldAndHidesItAtNone) {
    game::inventory::InventoryWindow& bagWindow = *game::inventory::InventoryWindow::Instance();
    bagWindow.SetGold(250);
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    // The bag's gold label is a currency view following the bag.
    auto* goldView = platform::GameObject::Find("Gold")->GetComponent<game::inventory::CurrencyUI>();
    ASSERT_NE(goldView, nullptr);
    platform::Text* amount = goldView->element.amountText.Get();
    ASSERT_NE(amount, nullptr) << "the shipped bag has a gold label";
    EXPECT_NE(amount->GetText().find("250"), std::string::npos) << amount->GetText();
    EXPECT_TRUE(amount->GetGameObject().ActiveSelf());
    struct Case {
        std::int32_t gold;
        bool shown;
    } cases[] = {{0, false}, {75, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        bagWindow.SetGold(c.gold);  // the label follows the change while the bag is open
        EXPECT_EQ(amount->GetGameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(goldView->element.icon.Get()->GetGameObject().ActiveSelf(), c.shown);
    }
    EXPECT_NE(amount->GetText().find("75"), std::string::npos) << amount->GetText();
    gametest::ExpectNoErrors(Game().log);
}

// The application's focus reaches the savers of the player's collections: a
// bag whose saver reloads on focus gets back, when the player returns, what
// the save point of leaving wrote.
TEST_F(HomeBagRun, ABagThatReloadsOnFocusGetsBackWhatLeavingSaved) {
    game::InventoryManager& inventory = *game::InventoryManager::Current();
    game::InventoryRoot* root = game::InventoryRoot::Instance();
    ASSERT_NE(root, nullptr);
    game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
    ASSERT_NE(bag, nullptr);
    root->ConfigureSaver(*bag, false, false, true);
    const std::int32_t apples = inventory.GetItemCount(kApple);
    ASSERT_TRUE(inventory.AddItem(kApple, "Test", 2));
    Game().Engine().SetFocus(false);
    Step(2);
    ASSERT_EQ(inventory.RemoveItem(kApple, 2, false), 2u);
    ASSERT_EQ(inventory.GetItemCount(kApple), apples);
    Game().Engine().SetFocus(true);
    Step(2);
    EXPECT_EQ(inventory.GetItemCount(kApple), apples + 2) << "the bag reloaded the text saved on leaving";
    gametest::ExpectNoErrors(Game().log);
}

// The stats window shows the player's progress above the vitals: the level and
// the experience of what the level asks for (level x 80 - 20), and an
// experience gain repaints its row while the window is open.
TEST_F(HomeBagRun, TheStatsWindowShowsThePlayersLevelAndExperienceBesideTheVitals) {
    game::windows::UIWindow* window = game::inventory::InventoryUIManager::instance()->statsWindow.Get();
    ASSERT_NE(window, nullptr);
    auto* stats = window->GetGameObject().GetComponent<game::inventory::StatsWindowUI>();
    ASSERT_NE(stats, nullptr);
    game::GameManagerExperienceController& progress = game::GameManager::Instance()->Experience();
    const std::int32_t level = progress.Level();
    const std::string needed = std::to_string(level * 80 - 20);
    Key(platform::KeyCode::F);
    ASSERT_TRUE(window->IsVisible());
    Step(20);
    EXPECT_EQ(DefaultRows(*stats), (std::vector<std::string>{"Level=" + std::to_string(level),
                                                            "Experience=" + std::to_string(progress.Experience()) + "/" +
                                                                needed}));
    EXPECT_EQ(LifeRows(*stats).size(), 4u) << "the vitals keep their rows";

    progress.AddExperience(25);
    Step(1);
    ASSERT_EQ(progress.Level(), level) << "25 experience stays within the level";
    const std::vector<std::string> rows = DefaultRows(*stats);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "Experience=" + std::to_string(progress.Experience()) + "/" + needed);
    EXPECT_GT(progress.Experience(), 0);
    gametest::ExpectNoErrors(Game().log);
}

// The level row has a template of its own: a bare number that pops in the
// rise colour when a level is gained while the window is open, then settles;
// the same level painted again stays still.
TEST_F(HomeBagRun, ALevelGainedWhileTheStatsWindowIsOpenPopsInTheRiseColourThenSettles) {
    game::windows::UIWindow* window = game::inventory::InventoryUIManager::instance()->statsWindow.Get();
    ASSERT_NE(window, nullptr);
    auto* stats = window->GetGameObject().GetComponent<game::inventory::StatsWindowUI>();
    ASSERT_NE(stats, nullptr);
    game::GameManagerExperienceController& progress = game::GameManager::Instance()->Experience();
    const std::int32_t level = progress.Level();
    Key(platform::KeyCode::F);
    ASSERT_TRUE(window->IsVisible());
    Step(20);
    ASSERT_EQ(DefaultRows(*stats).front(), "Level=" + std::to_string(level));
    const platform::RectTransform* section = stats->defaultContainer.Get();
    ASSERT_TRUE(section && section->GetTransform().ChildCount() > 0);
    auto* category = section->GetTransform().Children().front()->GetGameObject().GetComponent<game::inventory::StatCategoryUI>();
    ASSERT_TRUE(category && category->container.Get());
    auto* row = category->container.Get()->GetTransform().Children().front()->GetGameObject()
                    .GetComponent<game::inventory::ExperienceStatUI>();
    ASSERT_NE(row, nullptr);
    auto* value = dynamic_cast<game::inventory::AnimatedValueText*>(row->valueBar.text.Get());
    ASSERT_NE(value, nullptr) << "the level's value is an animated number";
    EXPECT_FALSE(value->Popping()) << "opening the window paints it still";
    const platform::Transform& shape = value->GetGameObject().GetTransform();

    progress.AddExperience(game::GameManagerExperienceController::Threshold(level) - progress.Experience() + 1);
    Step(1);
    ASSERT_EQ(progress.Level(), level + 1);
    EXPECT_EQ(DefaultRows(*stats).front(), "Level=" + std::to_string(level + 1));
    EXPECT_TRUE(value->Popping());
    EXPECT_EQ(value->GetColor(), value->riseColor);
    Step(6);
    EXPECT_GT(shape.LocalScale().x, 1.0f) << "swelling";
    Step(40);  // past the pop
    EXPECT_FALSE(value->Popping());
    EXPECT_EQ(value->GetColor(), value->normalColor);
    EXPECT_FLOAT_EQ(shape.LocalScale().x, 1.0f);
    EXPECT_EQ(value->SettledValue(), static_cast<float>(level + 1));

    ASSERT_NE(row->CurrentStat(), nullptr);
    row->Repaint(*row->CurrentStat(), true);
    EXPECT_FALSE(value->Popping()) << "the same level again";
    EXPECT_EQ(DefaultRows(*stats).front(), "Level=" + std::to_string(level + 1));
    gametest::ExpectNoErrors(Game().log);
}

// A skill-bar slot's cooldown fill: a selected slot of food or medicine keeps
// what its cooldown shows; an unselected slot or any other item hides it.
TEST_F(HomeBagRun, ASelectedFoodOrMedicineSlotKeepsItsCooldownFill) {
    using game::inventory::ItemCollectionSlot;
    constexpr std::uint32_t kBandage = 16;
    auto* holder = platform::FindObjectOfType<game::PlayerSkillbar>();
    ASSERT_TRUE(holder && holder->Collection());
    game::ItemController& items = *game::ItemController::Controller();
    ASSERT_TRUE(holder->Collection()->SetItem(0, &items.CreateItem(kApple)));
    ASSERT_TRUE(holder->Collection()->SetItem(1, &items.CreateItem(kBandage)));
    ASSERT_TRUE(holder->Collection()->SetItem(2, &items.CreateItem(kAxe)));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    const std::vector<ItemCollectionSlot*> bar = SkillBarSlots();
    ASSERT_EQ(bar.size(), 6u);
    struct Case {
        const char* name;
        std::size_t slot;
        bool selected;
        bool kept;
    };
    const Case cases[] = {
        {"selected apple", 0, true, true},
        {"selected bandage", 1, true, true},
        {"apple not selected", 0, false, false},
        {"selected axe", 2, true, false},
        {"selected empty slot", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemCollectionSlot& slot = *bar[c.slot];
        platform::Image* fill = slot.cooldownBar.image.Get();
        ASSERT_NE(fill, nullptr) << "every skill-bar slot carries a cooldown fill";
        ASSERT_NE(slot.toggle.Get(), nullptr);
        slot.toggle.Get()->SetIsOnWithoutNotify(c.selected);
        slot.cooldownBar.Repaint(3, 10);  // a cooldown under way
        ASSERT_TRUE(fill->GetGameObject().ActiveSelf());
        slot.RepaintCooldown();
        EXPECT_EQ(fill->GetGameObject().ActiveSelf(), c.kept);
        slot.toggle.Get()->SetIsOnWithoutNotify(false);
    }
    gametest::ExpectNoErrors(Game().log);
}

}  // namespace
}  // namespace inventorytest
