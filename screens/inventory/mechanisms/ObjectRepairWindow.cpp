#include "screens/inventory/mechanisms/ObjectRepairWindow.h"

#include <string>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

platform::WeakRef<ObjectRepairWindow>& Live() {
    static platform::WeakRef<ObjectRepairWindow> live;
    return live;
}

std::uint32_t Owned(std::uint32_t id) {
    InventoryManager* bag = InventoryManager::Current();
    return bag ? bag->GetItemCount(id, false) : 0u;
}

}  // namespace

ObjectRepairWindow::~ObjectRepairWindow() = default;

ObjectRepairWindow* ObjectRepairWindow::Current() { return Live().Get(); }

void ObjectRepairWindow::Awake() {
    Live() = this;
    if (auto* window = GetComponent<windows::UIWindow>()) window->AddOnShow({this, &ObjectRepairWindow::OnShown});
    if (platform::Button* b = repairButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ObjectRepairWindow::OnRepairClicked));
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ObjectRepairWindow::Hide));
}

void ObjectRepairWindow::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->RemoveOnShow({this, &ObjectRepairWindow::OnShown});
    if (Live().Get() == this) Live() = nullptr;
}

void ObjectRepairWindow::Show(std::int32_t blueprintId, platform::Behaviour& target, std::string_view titleTerm) {
    blueprintId_ = blueprintId;
    target_ = &target;
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Show();
    else
        GetGameObject().SetActive(true);
    // After the show: a hidden label takes its term but relabels only when shown.
    if (platform::Localize* label = title.Get(); label && !titleTerm.empty()) label->SetTerm(titleTerm);
    Refresh();
}

void ObjectRepairWindow::Hide() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

bool ObjectRepairWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

void ObjectRepairWindow::Refresh() {
    const BlueprintCatalog* catalogue = BlueprintCatalog::Instance();
    selected_ = catalogue ? catalogue->GetBlueprint(blueprintId_) : nullptr;
    ItemController* items = ItemController::Controller();
    const std::size_t rows = selected_ ? selected_->RequiredItems.Items.size() : 0;
    for (std::size_t i = 0; i < rowTexts.size(); ++i) {
        platform::Text* text = rowTexts[i].Get();
        platform::Image* icon = i < rowIcons.size() ? rowIcons[i].Get() : nullptr;
        if (text) text->GetGameObject().SetActive(i < rows);
        if (icon) icon->GetGameObject().SetActive(i < rows);
        if (i >= rows) continue;
        const ItemAmount& row = selected_->RequiredItems.Items[i];
        const std::uint32_t have = Owned(row.ItemId());
        if (text) {
            text->SetText(std::to_string(have) + "/" + std::to_string(row.Amount()));
            text->color = have < row.Amount() ? missingColor : enoughColor;
        }
        if (icon) {
            const IItemBase* definition = items ? items->TryGetItemConfig(row.ItemId()) : nullptr;
            icon->sprite = definition ? const_cast<platform::Sprite*>(definition->ItemIcon()) : nullptr;
            icon->color = enoughColor;
        }
    }
    if (platform::Button* b = repairButton.Get()) b->interactable = CanRepair();
}

bool ObjectRepairWindow::CanRepair() const {
    if (!selected_ || selected_->RequiredItems.Items.empty() || !InventoryManager::Current()) return false;
    for (const ItemAmount& row : selected_->RequiredItems.Items)
        if (Owned(row.ItemId()) < row.Amount()) return false;
    return true;
}

bool ObjectRepairWindow::Repair() {
    Refresh();
    auto* target = dynamic_cast<IRepairTarget*>(target_.Get());
    // Without a live target the items stay in the bag.
    if (!CanRepair() || !target) return false;
    InventoryManager& bag = *InventoryManager::Current();
    for (const ItemAmount& row : selected_->RequiredItems.Items) bag.RemoveItem(row.ItemId(), row.Amount(), false);
    target_ = nullptr;
    target->Repaired();
    Hide();
    return true;
}

}  // namespace game::inventory
