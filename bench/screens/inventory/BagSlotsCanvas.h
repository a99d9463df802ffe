/*
 * Sets up the whole stage in the constructor of one struct: the canvas object comes first, then
 * the event system and the managers, then an inactive slot template, and last the bag and the view
 * bound to it. Rect makes the rectangles for the template and for the container. The benchmarks
 * start an engine and register the UI components before they create the stage, then reach single
 * slots through the view. The stage owns the bag, while the canvas and the view are plain pointers
 * to components on game objects.
 */
#pragma once
// An overlay canvas with its event system and the inventory's UI managers, and
// a 40-slot bag shown on it as slot views made from one hidden template: the
// stage the inventory screen benchmarks measure on.

#include <cstdint>
#include <memory>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/widgets/Image.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/general/GeneralSettingsManager.h"

namespace bench {

// A rectangle anchored at the parent's lower left corner.
inline platform::RectTransform& Rect(const char* name, platform::Vector2 at, platform::Vector2 size,
                                     platform::Transform* parent) {
    platform::GameObject& go = platform::GameObject::Create(name);
    // The parent is set before the rectangle's values, and false keeps the local transform as it
    // is. With a null parent the object stays at the root.
    if (parent) go.GetTransform().SetParent(parent, false);
    auto& rect = go.AddComponent<platform::RectTransform>();
    // Both anchors lie on one point, so sizeDelta is the full size and not a margin added to a
    // stretched parent.
    rect.anchorMin = rect.anchorMax = platform::Vector2::Zero();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

struct BagSlotsCanvas {
    static constexpr std::uint32_t kSlots = 40;

    BagSlotsCanvas() {
        canvasObject.AddComponent<platform::RectTransform>();
        canvas = &canvasObject.AddComponent<platform::Canvas>();
        canvasObject.AddComponent<platform::GraphicRaycaster>();
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        platform::GameObject& managers = platform::GameObject::Create("Managers");
        managers.AddComponent<game::general::GeneralSettingsManager>();
        managers.AddComponent<game::inventory::InventoryUIManager>().canvas = canvas;

        platform::GameObject& templates = platform::GameObject::Create("Templates");
        templates.AddComponent<platform::RectTransform>();
        platform::RectTransform& slotRect = Rect("Slot", {0, 0}, {100, 100}, &templates.GetTransform());
        slotRect.GetGameObject().AddComponent<platform::Image>();
        auto& slotTemplate = slotRect.GetGameObject().AddComponent<game::inventory::ItemCollectionSlotUI>();
        // Switched off so that the template itself neither draws nor takes raycasts; the view gets
        // it as slotTemplate below.
        slotRect.GetGameObject().SetActive(false);

        // The bag is a plain object and not a component, so Awake is called by hand, after the
        // name and the size are set.
        bag->collectionName = "Bag";
        bag->InitialCollectionSize(kSlots);
        bag->Awake();
        platform::RectTransform& container = Rect("BagSlots", {0, 0}, {0, 0}, &canvasObject.GetTransform());
        view = &container.GetGameObject().AddComponent<game::inventory::ItemCollectionView>();
        // Template and container must be in place before Bind, because the slot views are made
        // from the one and shown in the other.
        view->slotTemplate = &slotTemplate;
        view->container = &container;
        view->Bind(*bag);
    }

    // The initializers here run before the constructor body, which already uses the canvas object
    // and the bag.
    platform::GameObject& canvasObject = platform::GameObject::Create("Canvas");
    platform::Canvas* canvas = nullptr;
    std::unique_ptr<game::ItemCollectionBase> bag = std::make_unique<game::ItemCollectionBase>();
    game::inventory::ItemCollectionView* view = nullptr;
};

}  // namespace bench
