/*
 * Builds an item's action menu from pooled rows and runs the chosen action. The caller clears the
 * old options, adds new ones and calls Show; the window's show event then leads to OnShown, which
 * either runs a lone action or selects the first row. Update closes the menu on a release far from
 * openedAt_, the pointer position taken when the menu was cleared or shown. Items and rows are
 * held weakly, so each is checked again before use.
 */
#include "screens/inventory/windows/InventoryContextMenu.h"

#include <cmath>

#include "game/items/InventoryItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/rows/InventoryContextMenuRowUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/inventory/InventoryUIUtility.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {
constexpr int kRowPoolStart = 8;
constexpr int kPrimaryButton = 0;
}  // namespace

// Looks the window up on first use and again if the held one is gone.
windows::UIWindow* InventoryContextMenu::Window() {
    if (!window_) window_ = GetGameObject().GetComponent<windows::UIWindow>();
    return window_.Get();
}

void InventoryContextMenu::Awake() {
    options_.reserve(8);
    if (InventoryContextMenuRowUI* row = rowPrefab.Get())
        rowPool_ = std::make_unique<general::ComponentPool<InventoryContextMenuRowUI>>(*row, kRowPoolStart);
    if (windows::UIWindow* window = Window()) {
        window->AddOnShow({this, &InventoryContextMenu::OnShown});
        // OnDestroy unsubscribes only if this was reached.
        subscribed_ = true;
    }
}

void InventoryContextMenu::OnDestroy() {
    // Reads window_ directly, so no new lookup is made during teardown.
    if (windows::UIWindow* window = window_.Get(); window && subscribed_)
        window->RemoveOnShow({this, &InventoryContextMenu::OnShown});
    subscribed_ = false;
    if (rowPool_) rowPool_->DestroyAll();
}

void InventoryContextMenu::MoveToPointer() {
    const platform::Vector3 mouse = platform::Input::mousePosition();
    // Recorded even when the menu does not move to the pointer, because Update measures the
    // closing distance from it.
    openedAt_ = {mouse.x, mouse.y};
    if (!positionAtPointer) return;
    if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) rect->anchoredPosition = openedAt_;
}

void InventoryContextMenu::ClearMenuOptions() {
    MoveToPointer();
    // Rows go back to the pool before the list is cleared, since the options are what this class
    // finds them by.
    for (Option& option : options_)
        if (InventoryContextMenuRowUI* row = option.uiElement.Get(); row && rowPool_) rowPool_->Destroy(row);
    options_.clear();
}

void InventoryContextMenu::AddMenuOption(const std::string& name, InventoryItemBase& item, Callback callback) {
    // Null when no row template was set at Awake; the option is then left out of the list as well.
    InventoryContextMenuRowUI* row = rowPool_ ? rowPool_->Get() : nullptr;
    if (!row) {
        platform::Log::Warning("[InventoryContextMenu] No row template for the option " + name, this);
        return;
    }
    if (platform::RectTransform* parent = container.Get()) {
        row->GetTransform().SetParent(&parent->GetTransform(), false);
        InventoryUIUtility::ResetTransform(row->GetTransform());
    }
    row->item = &item;
    if (platform::Text* label = row->text.Get()) label->SetText(name);
    if (platform::Button* button = row->button.Get()) {
        // The row and its item are held weakly: either may go while the menu is open.
        platform::WeakRef<InventoryContextMenuRowUI> weakRow(row);
        platform::WeakRef<InventoryContextMenu> self(this);
        button->onClick.AddListener(std::function<void()>([weakRow, self, callback] {
            InventoryContextMenuRowUI* clicked = weakRow.Get();
            // If the item went away while the menu was open, the click runs nothing and only
            // closes the menu.
            if (InventoryItemBase* target = clicked ? clicked->item.Get() : nullptr; target && callback) callback(*target);
            // The action runs first and may destroy the menu, so the menu is looked up again
            // through its weak reference.
            if (InventoryContextMenu* menu = self.Get()) menu->Hide();
        }));
    }
    // The callback is moved only here, after the click listener has taken its own copy.
    options_.push_back(Option{name, std::move(callback), platform::WeakRef<InventoryContextMenuRowUI>(row)});
}

void InventoryContextMenu::Show() {
    if (windows::UIWindow* window = Window()) window->Show();
}

void InventoryContextMenu::Hide() {
    if (windows::UIWindow* window = Window(); window && window->IsVisible()) window->Hide();
}

// Being const, it does not look the window up, and answers false until Window has found one.
bool InventoryContextMenu::IsVisible() const {
    const windows::UIWindow* window = window_.Get();
    return window && window->IsVisible();
}

void InventoryContextMenu::OnShown() {
    MoveToPointer();
    if (options_.size() == 1 && autoUseSingleOption) {
        // A copy, because the action may clear or refill options_, which would destroy the
        // function while it runs.
        Option only = options_.front();
        InventoryContextMenuRowUI* row = only.uiElement.Get();
        if (InventoryItemBase* target = row ? row->item.Get() : nullptr; target && only.useItemCallback)
            only.useItemCallback(*target);
        // Closes the menu even when the item was gone and no action ran.
        Hide();
        return;
    }
    if (options_.empty()) return;
    // Puts the selection on the first row, so the menu opens with an action already selected.
    if (InventoryContextMenuRowUI* first = options_.front().uiElement.Get())
        if (platform::Button* button = first->button.Get()) button->Select();
}

void InventoryContextMenu::Update() {
    if (!closeOnClickOutside || !IsVisible() || !platform::Input::GetMouseButtonUp(kPrimaryButton)) return;
    const platform::Vector3 mouse = platform::Input::mousePosition();
    const float distance = std::hypot(mouse.x - openedAt_.x, mouse.y - openedAt_.y);
    // Opened at (100, 100), a release at (130, 140) is exactly 50 away and keeps the menu; one at
    // (140, 140) is about 57 away and goes on to the slot test.
    if (distance <= kCloseDistance) return;
    ItemCollectionSlotUI* hovered = ItemCollectionSlotUI::HoveringSlot();
    // An empty slot under the pointer does not keep the menu open.
    if (hovered && hovered->item()) return;
    Hide();
}

}  // namespace game::inventory
