/*
 * Update picks a subject once per frame and hands it to ShowForSlot, ShowForTrigger or
 * ShowForItem. The first two reduce a slot or an item trigger to an item and pass it on to
 * ShowForItem, the one place that takes a new item and repaints; a null item there means hide.
 * LateUpdate then works on the outcome, dropping an item that has died before it moves the box.
 * Rows, groups and separators come from three pools built in Awake, which Repaint empties before
 * it fills them again.
 */
#include "screens/inventory/windows/ItemInfoTooltip.h"

#include <algorithm>

#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemTrigger.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/drag/UIPointer.h"
#include "screens/inventory/slots/InventorySlotView.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerUtility.h"
#include "ui/inventory/InventoryUIUtility.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {

namespace {
constexpr int kRowPoolStart = 32;
constexpr int kSeparatorPoolStart = 8;
constexpr int kRowGroupPoolStart = 8;
constexpr int kPrimaryButton = 0;
const platform::Color kNameColour{1, 1, 1, 1};

// The definition an InventorySlotView shows by id; none for an unknown id.
const IItemBase* DefinitionById(std::uint32_t id) {
    // Zero stands for no item, so it never reaches the controller.
    if (id == 0) return nullptr;
    ItemController* controller = ItemController::Controller();
    return controller ? controller->TryGetItemConfig(id) : nullptr;
}
}  // namespace

// A pivot is a fraction of the box: x = 1 puts the box left of the pointer, and -0.2 starts it a
// fifth of its size past the pointer. With a 1000x800 screen, no margin and a 200x100 box, a mouse
// at (600, 300) gives 600 + 400 + 60 > 1000, so the result is {1, -0.2}. At (500, 700) neither
// side is near, but 700 + 100 + 60 > 800 gives {-0.2, 0.5}.
platform::Vector2 ItemInfoTooltip::PivotFor(platform::Vector2 mouse, platform::Vector2 size, platform::Vector2 screen,
                                            platform::Vector2 margin) {
    // The right side is tested with twice the width, the left with one. When both hold, as with a
    // wide box on a narrow screen, the right side wins.
    const bool nearRight = mouse.x + 2 * size.x + kPointerGap > screen.x - margin.x;
    const bool nearLeft = mouse.x - size.x - kPointerGap < margin.x;
    const float x = nearRight ? 1.0f : nearLeft ? -0.2f : 0.5f;
    // The x chosen above is not used here: at the pointer's own height a centred box would cover
    // the pointer, so it must stand to one side.
    if (mouse.y + size.y + kPointerGap > screen.y - margin.y) return {nearRight ? 1.0f : -0.2f, 0.5f};
    return {x, -0.2f};
}

// The lookup is cached weakly, so it runs again if the window was not found or has been destroyed.
windows::UIWindow* ItemInfoTooltip::Window() {
    if (!window_) window_ = GetGameObject().GetComponent<windows::UIWindow>();
    return window_.Get();
}

void ItemInfoTooltip::Awake() {
    if (!rectTransform) rectTransform = GetGameObject().GetComponent<platform::RectTransform>();
    // Taken before FollowPointer starts to overwrite the pivot.
    if (platform::RectTransform* rect = rectTransform.Get()) defaultPivot_ = rect->pivot;
    // Called only to fill the cache: IsShown is const and reads window_ directly.
    Window();
    // A prefab that is not set leaves its pool null. Repaint then skips the info rows if the row
    // or group pool is missing, and just the separators if theirs is.
    if (PooledIconUI* row = rowPrefab.Get())
        rowPool_ = std::make_unique<general::ComponentPool<PooledIconUI>>(*row, kRowPoolStart);
    if (platform::GameObject* separator = separatorPrefab.Get())
        separatorPool_ = std::make_unique<general::SceneObjectPool>(*separator, kSeparatorPoolStart);
    if (platform::GameObject* group = rowGroupPrefab.Get())
        rowGroupPool_ = std::make_unique<general::SceneObjectPool>(*group, kRowGroupPoolStart);
}

void ItemInfoTooltip::OnDestroy() {
    ReturnRows();
    currentItem_ = nullptr;
}

const IItemBase* ItemInfoTooltip::CurrentItem() const {
    // A definition and a destroyed live item both have an empty weak reference; the flag tells
    // them apart. For the destroyed one currentItem_ dangles, so it must not be handed out.
    if (currentIsLive_ && !currentLive_) return nullptr;
    return currentItem_;
}

bool ItemInfoTooltip::IsShown() const {
    if (!useWindow) return CurrentItem() != nullptr;
    const windows::UIWindow* window = window_.Get();
    return window && window->IsVisible();
}

bool ItemInfoTooltip::IsIgnored(const ItemCollectionSlotUI* slot) const {
    const ItemCollectionBase* collection = slot ? slot->itemCollection() : nullptr;
    // No slot, or a slot without a collection, counts as not ignored.
    if (!collection) return false;
    return std::find(ignoredCollections.begin(), ignoredCollections.end(), collection->collectionName) !=
           ignoredCollections.end();
}

bool ItemInfoTooltip::ShouldShowForSlot(const ItemCollectionSlotUI* slot) const {
    if (!slot) return false;
    if (slot->GetShownDefinition()) return true;
    // A required-item view shows an id without holding an item.
    const auto* view = dynamic_cast<const InventorySlotView*>(slot);
    return view && view->ItemId() != 0;
}

void ItemInfoTooltip::Update() {
    ItemCollectionSlotUI* hovered = ItemCollectionSlotUI::HoveringSlot();
    if (ShouldShowForSlot(hovered)) {
        // With showOnHover off, the box changes only on the frame of the press. Moving to another
        // slot without a click keeps the earlier description, because the return below skips the
        // hiding branch.
        if (showOnHover || (showOnClick && platform::Input::GetMouseButtonDown(kPrimaryButton))) ShowForSlot(hovered);
        return;
    }
    general::TriggerBase* underPointer = general::TriggerUtility::hoveredTrigger();
    // The UI covers the world, so a trigger under the pointer counts only when no UI lies between.
    if (windows::UIUtility::IsPointerOverUI() || !underPointer) {
        general::Player* player = showForBestTrigger ? general::TriggerBase::CurrentPlayer() : nullptr;
        general::PlayerTriggerHandlerBase* handler = player ? player->TriggerHandler() : nullptr;
        if (general::TriggerBase* best = handler ? handler->SelectedTrigger() : nullptr) {
            ShowForTrigger(best);
            return;
        }
        ShowForItem(nullptr);
        return;
    }
    // With the flag off nothing is called, and the box keeps its state.
    if (showForHoveredWorldTrigger) ShowForTrigger(underPointer);
}

void ItemInfoTooltip::LateUpdate() {
    // A shown trigger or live item that went hides the box rather than describing nothing.
    if (currentItem_ && !CurrentItem()) Hide();
    if (followPointer && IsShown()) FollowPointer();
}

void ItemInfoTooltip::ShowForSlot(ItemCollectionSlotUI* slot) {
    shownTrigger_ = nullptr;
    const IItemBase* definition = slot ? slot->GetShownDefinition() : nullptr;
    // A null slot makes the cast null too, so it ends as ShowForItem(nullptr) and hides the box.
    if (!definition)
        if (const auto* view = dynamic_cast<const InventorySlotView*>(slot)) definition = DefinitionById(view->ItemId());
    ShowForItem(definition);
}

void ItemInfoTooltip::ShowForTrigger(general::TriggerBase* trigger) {
    // Returns before any state changes, so an unusable trigger leaves the previous description up.
    if (trigger && !trigger->CanUse(general::TriggerBase::CurrentPlayer()) && !showForUnusableTriggers) return;
    if (auto* itemTrigger = dynamic_cast<ItemTrigger*>(trigger)) {
        // Set before ShowForItem, since a Hide in there has to be able to clear it again.
        shownTrigger_ = trigger;
        // The template's definition comes first; the trigger's own item is the fallback when there
        // is no template or its id is unknown.
        const IItemBase* definition = itemTrigger->HasTemplate() ? DefinitionById(itemTrigger->itemPrefab.ItemId) : nullptr;
        if (!definition) definition = itemTrigger->item.Get();
        ShowForItem(definition);
        return;
    }
    // Reached for null and for triggers that hold no item. A hovered slot with something to show
    // keeps the box open.
    if (!ShouldShowForSlot(ItemCollectionSlotUI::HoveringSlot())) Hide();
}

void ItemInfoTooltip::ShowForItem(const IItemBase* item) {
    // The ignore list is checked against the hovered slot whatever the item's source, so it also
    // blocks an item that came from a trigger.
    if (!item || IsIgnored(ItemCollectionSlotUI::HoveringSlot())) {
        if (CurrentItem() || IsShown()) Hide();
        return;
    }
    // Compared with the checked pointer, so a new item at the address of a destroyed one still
    // repaints. The same item skips the repaint, which keeps the calls made each frame cheap.
    if (item != CurrentItem()) {
        currentItem_ = item;
        const auto* live = dynamic_cast<const InventoryItemBase*>(item);
        currentIsLive_ = live != nullptr;
        // For a definition this is null and clears the reference to an earlier live item.
        currentLive_ = const_cast<InventoryItemBase*>(live);
        Repaint(*item);
    }
    // Outside the block above, so a window closed by other code reopens even when the item is
    // unchanged.
    if (windows::UIWindow* window = useWindow ? Window() : nullptr; window && !window->IsVisible()) window->Show();
}

void ItemInfoTooltip::Hide() {
    currentItem_ = nullptr;
    currentLive_ = nullptr;
    currentIsLive_ = false;
    shownTrigger_ = nullptr;
    if (windows::UIWindow* window = useWindow ? Window() : nullptr; window && window->IsVisible()) window->Hide();
}

void ItemInfoTooltip::ReturnRows() {
    if (rowPool_) rowPool_->DestroyAll();
    if (separatorPool_) separatorPool_->DestroyAll();
    if (rowGroupPool_) rowGroupPool_->DestroyAll();
}

void ItemInfoTooltip::Repaint(const IItemBase& item) {
    ReturnRows();
    if (platform::Image* icon = iconImage.Get()) icon->sprite = const_cast<platform::Sprite*>(item.ItemIcon());
    if (platform::Text* name = nameText.Get()) {
        name->SetText(item.NameLocalize());
        name->SetColor(kNameColour);
    }
    if (platform::Text* description = descriptionText.Get()) description->SetText(item.Description());
    if (!showInfoRows || !rowGroupPool_ || !rowPool_) return;
    platform::RectTransform* container = rowsContainer.Get();
    const ItemInfo groups = item.GetInfo2();
    std::size_t index = 0;
    for (const std::vector<ItemInfoRow>& rows : groups) {
        ++index;
        platform::GameObject* group = rowGroupPool_->Get();
        if (!group) break;
        for (const ItemInfoRow& info : rows) {
            PooledIconUI* row = rowPool_->Get();
            if (!row) break;
            row->GetTransform().SetParent(&group->GetTransform(), false);
            InventoryUIUtility::ResetTransform(row->GetTransform());
            if (platform::Text* title = row->title.Get()) {
                title->SetText(info.title);
                title->SetColor(info.titleColor);
            }
            row->SetIcon(const_cast<platform::Sprite*>(info.icon));
            if (platform::Text* text = row->text.Get()) {
                text->SetText(info.text);
                text->SetColor(info.textColor);
            }
        }
        if (container) {
            group->GetTransform().SetParent(&container->GetTransform(), false);
            InventoryUIUtility::ResetTransform(group->GetTransform());
        }
        // index already counts this group, so the last one gets no separator. Groups of 2, 0 and 3
        // rows give a single separator, after the first.
        if (!rows.empty() && index < groups.size() && separatorPool_)
            if (platform::GameObject* separator = separatorPool_->Get(); separator && container)
                separator->GetTransform().SetParent(&container->GetTransform(), false);
    }
}

void ItemInfoTooltip::FollowPointer() {
    platform::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const platform::Vector3 mouse = platform::Input::mousePosition();
    UIPointer::ScreenToCanvas(*rect, mouse);
    const platform::Canvas* canvas = InventoryUIManager::Canvas();
    // PivotFor compares screen pixels, which do not measure a world-space canvas, so the pivot
    // stays as it is.
    if (canvas && canvas->renderMode == platform::RenderMode::WorldSpace) return;
    const platform::Rect box = rect->rect();
    rect->pivot = PivotFor({mouse.x, mouse.y}, {box.width, box.height},
                           {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())},
                           screenMargin);
}

}  // namespace game::inventory
