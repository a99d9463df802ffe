#pragma once
// A headless inventory screen: the overlay canvas of UiTestWorld holding the
// inventory UI manager, a settings asset the test may change, a confirmation
// and an amount dialog, and two 20-slot collections ("Bag" and "Chest") shown
// as slot views laid out in rows of ten. Items come from a small catalogue:
// apples and wood stack to 20, knives do not stack, pills (stacks of 10) are
// the item that can be used.

#include <memory>
#include <string>
#include <vector>

#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/UiTypes.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/dialogs/IntValDialog.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/windows/UIWindow.h"

namespace inventoryuitest {

using game::inventory::ItemCollectionSlotUI;
using platform::GameObject;
using platform::Vector2;

inline constexpr float kSlotSize = 100;

// An item that can be used (the plain kind cannot).
class UsableItem : public game::InventoryItemBase {
protected:
    bool IsPlainItem() const override { return false; }
};

// Counts the items used.
class UsedRecorder : public platform::Object {
public:
    void OnUsed(const game::ItemUsedEvent&) { ++count; }
    int count = 0;
};

class InventoryUiFixture : public platform::testing::UiTestWorld {
protected:
    InventoryUiFixture() {
        // Copies of views (pools, dragged copies) take their fields through the registered bindings.
        game::general::RegisterUiComponents();
        game::inventory::RegisterInventoryUiComponents();
        parts.world.Bind();
        parts.world.eventBus = &parts.bus;
        parts.bus.Subscribe<game::ItemUsedEvent>(&usedItems, &UsedRecorder::OnUsed);
        parts.model.InjectBalance(std::vector<game::ItemConfig>{
            itemstest::Row(itemstest::kApple, "apple", 20), itemstest::Row(itemstest::kWood, "wood", 20),
            itemstest::Row(itemstest::kKnife, "knife", 1),
            itemstest::Row(itemstest::kPill, "pill", 10)});

        GameObject& managers = GameObject::Create("InventoryManagers");
        // Holds the pools' roots.
        managers.AddComponent<game::general::GeneralSettingsManager>();
        settingsManager = &managers.AddComponent<game::inventory::InventorySettingsManager>();
        settingsManager->settings = &settings;
        manager = &managers.AddComponent<game::inventory::InventoryUIManager>();
        manager->canvas = canvas;
        confirm = &MakeConfirmationDialog();
        amount = &MakeAmountDialog();
        manager->confirmationDialog = confirm;
        manager->unstackDialog = amount;

        slotTemplate = &MakeSlotTemplate();
        bag = MakeShownCollection("Bag", {60, 60});
        chest = MakeShownCollection("Chest", {60, 400});
        Step();
    }

    struct Shown {
        std::unique_ptr<game::ItemCollectionBase> collection;
        game::inventory::ItemCollectionView* view = nullptr;
        Vector2 origin;
        game::ItemCollectionBase& operator*() const { return *collection; }
        game::ItemCollectionBase* operator->() const { return collection.get(); }
    };

    // An inactive slot view with an amount label, a name label and an icon.
    ItemCollectionSlotUI& MakeSlotTemplate() {
        // Kept off the canvas, so that only floating copies sit directly on it.
        GameObject& templates = GameObject::Create("Templates");
        templates.AddComponent<platform::RectTransform>();
        platform::Image& background = MakeImage("Slot", {0, 0}, {kSlotSize, kSlotSize}, &templates.GetTransform());
        GameObject& slot = background.GetGameObject();
        auto& view = slot.AddComponent<ItemCollectionSlotUI>();
        view.amountText = &MakeLabel("Amount", &slot.GetTransform());
        view.itemNameText = &MakeLabel("Name", &slot.GetTransform());
        view.icon = &MakeImage("Icon", {0, 0}, {80, 80}, &slot.GetTransform());
        view.icon.Get()->raycastTarget = false;
        slot.SetActive(false);
        return view;
    }

    platform::Text& MakeLabel(const std::string& name, platform::Transform* parent) {
        platform::RectTransform& rect = MakeRect(name, {0, 0}, {kSlotSize, 20}, parent);
        auto& text = rect.GetGameObject().AddComponent<platform::Text>();
        text.raycastTarget = false;
        return text;
    }

    Shown MakeShownCollection(const std::string& name, Vector2 origin) {
        Shown shown;
        shown.collection = itemstest::ItemCatalogueParts::MakeCollection(20, name);
        shown.collection->canDropItems = true;
        shown.collection->canUseItems = true;
        shown.origin = origin;
        platform::RectTransform& container = MakeRect(name + "Slots", {0, 0}, {0, 0}, nullptr, Vector2::Zero());
        auto& view = container.GetGameObject().AddComponent<game::inventory::ItemCollectionView>();
        view.slotTemplate = slotTemplate;
        view.container = &container;
        view.Bind(*shown.collection);
        shown.view = &view;
        for (std::uint32_t i = 0; i < 20; ++i) {
            auto* rect = view.ViewOf(i)->GetGameObject().GetComponent<platform::RectTransform>();
            rect->anchorMin = rect->anchorMax = Vector2::Zero();
            rect->anchoredPosition = SlotCentre(shown, i);
        }
        return shown;
    }

    static Vector2 SlotCentre(const Shown& shown, std::uint32_t index) {
        return shown.origin + Vector2(static_cast<float>(index % 10) * (kSlotSize + 10),
                                      static_cast<float>(index / 10) * (kSlotSize + 10));
    }

    // Inactive until the caller has set its fields (components wake when their object first goes active).
    game::windows::UIWindow& MakeWindow(const std::string& name) {
        platform::RectTransform& rect = MakeRect(name, {1500, 500}, {300, 200});
        rect.GetGameObject().SetActive(false);
        auto& window = rect.GetGameObject().AddComponent<game::windows::UIWindow>();
        window.windowName = name;
        return window;
    }

    platform::Button& MakeButton(const std::string& name, Vector2 at, platform::Transform* parent) {
        platform::Image& image = MakeImage(name, at, {80, 40}, parent);
        return image.GetGameObject().AddComponent<platform::Button>();
    }

    game::inventory::ConfirmationDialog& MakeConfirmationDialog() {
        game::windows::UIWindow& window = MakeWindow("ConfirmDialog");
        GameObject& go = window.GetGameObject();
        auto& dialog = go.AddComponent<game::inventory::ConfirmationDialog>();
        dialog.titleText = &MakeLabel("Title", &go.GetTransform());
        dialog.descriptionText = &MakeLabel("Description", &go.GetTransform());
        dialog.yesButton = &MakeButton("Yes", {50, 20}, &go.GetTransform());
        dialog.noButton = &MakeButton("No", {150, 20}, &go.GetTransform());
        go.SetActive(true);
        return dialog;
    }

    game::inventory::IntValDialog& MakeAmountDialog() {
        game::windows::UIWindow& window = MakeWindow("AmountDialog");
        GameObject& go = window.GetGameObject();
        auto& dialog = go.AddComponent<game::inventory::IntValDialog>();
        dialog.titleText = &MakeLabel("Title", &go.GetTransform());
        dialog.descriptionText = &MakeLabel("Description", &go.GetTransform());
        dialog.yesButton = &MakeButton("Yes", {50, 20}, &go.GetTransform());
        dialog.noButton = &MakeButton("No", {150, 20}, &go.GetTransform());
        platform::RectTransform& field = MakeRect("Amount", {150, 100}, {200, 40}, &go.GetTransform());
        dialog.inputField = &field.GetGameObject().AddComponent<platform::InputField>();
        dialog.valueBar.text = &MakeLabel("Bar", &go.GetTransform());
        dialog.valueBar.format = "{0}/{1}";
        go.SetActive(true);
        return dialog;
    }

    // A usable pill straight into a slot.
    game::InventoryItemBase& PutPill(game::ItemCollectionBase& collection, std::uint32_t slot, std::uint32_t stack) {
        game::InventoryItemBase& pill = parts.world.Adopt(std::make_unique<UsableItem>());
        pill.SetItemBase(&parts.controller.GetItemConfig(itemstest::kPill));
        pill.CurrentStackSize(stack);
        EXPECT_TRUE(collection.SetItem(slot, &pill));
        return pill;
    }

    ItemCollectionSlotUI& ViewOf(const Shown& shown, std::uint32_t index) { return *shown.view->ViewOf(index); }

    // The units of an item id over both collections.
    std::uint32_t Count(std::uint32_t id) const { return bag->GetItemCount(id) + chest->GetItemCount(id); }

    // Moves the mouse a few frames over `at` so that the slot there is hovered.
    void Hover(Vector2 at) {
        platform::InputScript().MoveMouse(at).Wait(1).Play();
        Step(2);
    }
    void Drag(Vector2 from, Vector2 to) { Gesture(from, {from + Vector2(15, 15), (from + to) * 0.5f, to}); }
    // Holds the left button at `at` for `frames` frames, then releases it.
    void Hold(Vector2 at, int frames) {
        platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(frames).MouseUp(0, at).Play();
        Step(frames + 4);
    }
    void Yes(game::inventory::InventoryUIDialogBase& dialog) { dialog.yesButton.Get()->onClick.Invoke(); }
    void No(game::inventory::InventoryUIDialogBase& dialog) { dialog.noButton.Get()->onClick.Invoke(); }

    // Objects with a slot view directly on the canvas: floating copies.
    int FloatingCopies() const {
        int count = 0;
        for (platform::Transform* child : canvasObject->GetTransform().Children())
            if (child->GetGameObject().GetComponent<ItemCollectionSlotUI>()) ++count;
        return count;
    }

    itemstest::ItemCatalogueParts parts;
    UsedRecorder usedItems;
    game::inventory::InventorySettingsDatabase settings;
    game::inventory::InventorySettingsManager* settingsManager = nullptr;
    game::inventory::InventoryUIManager* manager = nullptr;
    game::inventory::ConfirmationDialog* confirm = nullptr;
    game::inventory::IntValDialog* amount = nullptr;
    ItemCollectionSlotUI* slotTemplate = nullptr;
    Shown bag;
    Shown chest;
};

}  // namespace inventoryuitest
