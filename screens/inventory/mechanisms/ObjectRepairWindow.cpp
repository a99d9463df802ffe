/*
 * Shows what a blueprint needs beside what the bag holds, and trades those items for the repair of
 * one target. Show stores the blueprint id and target, then Refresh finds the blueprint, fills
 * pooled rows and sets the repair button. Repair refreshes again before it takes anything, so it
 * acts on the bag as it is at that moment. rows_ holds every row made so far, while shown_ says
 * how many of them, from the front, are in use.
 */
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"

#include <string>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

platform::WeakRef<ObjectRepairWindow>& Live() {
    // Held weakly, so Current() gives null once the window is gone instead of a dangling pointer.
    static platform::WeakRef<ObjectRepairWindow> live;
    return live;
}

// Rows made when the window wakes, enough for the shipped repairs.
constexpr std::size_t kStartRows = 4;

std::uint32_t Owned(std::uint32_t id) {
    // Without a bag the count is 0, so a required amount above 0 shows as missing.
    InventoryManager* bag = InventoryManager::Current();
    return bag ? bag->GetItemCount(id, false) : 0u;
}

}  // namespace

ObjectRepairWindow::~ObjectRepairWindow() = default;

ObjectRepairWindow* ObjectRepairWindow::Current() { return Live().Get(); }

void ObjectRepairWindow::Awake() {
    Live() = this;
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->AddOnShow({this, &ObjectRepairWindow::OnShown});
        window->AddOnHide({this, &ObjectRepairWindow::OnHidden});
    }
    if (platform::Image* prototype = rowTemplate.Get()) prototype->GetGameObject().SetActive(false);
    // TakeRow makes the rows and ReleaseRows hides them again, so the first showing of up to four
    // items needs no new objects. Without a template or container nothing is made here.
    for (std::size_t i = 0; i < kStartRows; ++i) TakeRow(i);
    ReleaseRows();
    if (platform::Button* b = repairButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ObjectRepairWindow::OnRepairClicked));
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ObjectRepairWindow::Hide));
}

void ObjectRepairWindow::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->RemoveOnShow({this, &ObjectRepairWindow::OnShown});
        window->RemoveOnHide({this, &ObjectRepairWindow::OnHidden});
    }
    // Another window may have woken since and taken the place; only this window's own entry is
    // cleared.
    if (Live().Get() == this) Live() = nullptr;
}

void ObjectRepairWindow::Show(std::int32_t blueprintId, platform::Behaviour& target, std::string_view titleTerm) {
    // Id and target are stored before the window is shown, because OnShown already calls Refresh
    // and would otherwise list the previous blueprint.
    blueprintId_ = blueprintId;
    SetTarget(target);
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Show();
    else
        GetGameObject().SetActive(true);
    // After the show: a hidden label takes its term but relabels only when shown.
    if (platform::Localize* label = title.Get(); label && !titleTerm.empty()) label->SetTerm(titleTerm);
    // Needed even though OnShown refreshes: without a UIWindow component nothing calls OnShown.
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

const BlueprintEntity* ObjectRepairWindow::FindRepairBlueprint() const {
    const BlueprintCatalog* catalogue = BlueprintCatalog::Instance();
    // An unknown category is logged by the catalogue.
    const ICraftingCategory* category = catalogue ? catalogue->GetCategory(craftingCategoryId) : nullptr;
    if (!category) return nullptr;
    // The first learned blueprint with the wanted id wins. A blueprint whose
    // PlayerLearnedBlueprint is false is passed over even if its id matches.
    for (const BlueprintEntity* blueprint : category->Blueprints().Entities)
        if (blueprint && blueprint->Config().PlayerLearnedBlueprint && blueprint->BlueprintId == blueprintId_)
            return blueprint;
    return nullptr;
}

// Returns a row with a live icon, reusing or making one, or null when the template or container is
// missing. The index may be at most rows_.size(), since a new row is appended at the end. The
// pointer holds only until the next call, because growing rows_ can move its elements.
ObjectRepairWindow::Row* ObjectRepairWindow::TakeRow(std::size_t index) {
    // Rows whose objects went (a scene edit, a teardown) are made again.
    if (index < rows_.size() && rows_[index].icon.Get()) return &rows_[index];
    platform::Image* prototype = rowTemplate.Get();
    platform::GameObject* parent = rowContainer.Get();
    if (!prototype || !parent) return nullptr;
    platform::Image& icon = platform::Instantiate(*prototype, &parent->GetTransform(), false);
    Row row{&icon, icon.GetGameObject().GetComponentInChildren<platform::Text>(true)};
    if (index < rows_.size())
        rows_[index] = row;
    else
        rows_.push_back(row);
    return &rows_[index];
}

void ObjectRepairWindow::ReleaseRows() {
    // The window wakes its direct children when shown, the template among them.
    if (platform::Image* prototype = rowTemplate.Get()) prototype->GetGameObject().SetActive(false);
    for (Row& row : rows_)
        if (platform::Image* icon = row.icon.Get()) icon->GetGameObject().SetActive(false);
    // Rows are hidden, not removed, so the next Refresh fills them again from index 0.
    shown_ = 0;
}

std::vector<platform::Text*> ObjectRepairWindow::RowCounts() const {
    std::vector<platform::Text*> counts;
    // An entry is null where a row has no live text, so callers must test each one.
    for (std::size_t i = 0; i < shown_ && i < rows_.size(); ++i) counts.push_back(rows_[i].count.Get());
    return counts;
}

std::vector<platform::Image*> ObjectRepairWindow::RowIcons() const {
    std::vector<platform::Image*> icons;
    for (std::size_t i = 0; i < shown_ && i < rows_.size(); ++i) icons.push_back(rows_[i].icon.Get());
    return icons;
}

// Rebuilds the display from the current blueprint id and bag. Used rows are spread evenly around
// the container's centre: with rowSpacing 150, three rows stand at -150, 0 and 150, and two at -75
// and 75.
void ObjectRepairWindow::Refresh() {
    selected_ = FindRepairBlueprint();
    ReleaseRows();
    ItemController* items = ItemController::Controller();
    if (selected_)
        for (const ItemAmount& required : selected_->RequiredItems.Items) {
            Row* row = TakeRow(shown_);
            // Without a template or container no row can be made; shown_ then stays 0 and
            // CanRepair refuses.
            if (!row) break;
            platform::Image& icon = *row->icon.Get();
            icon.GetGameObject().SetActive(true);
            // Moving each row to the end in turn makes the sibling order follow the blueprint's
            // order, even after a lost row was made again.
            icon.GetTransform().SetAsLastSibling();
            const IItemBase* definition = items ? items->TryGetItemConfig(required.ItemId()) : nullptr;
            // An item with no known definition still gets its row and count, just without a
            // picture.
            icon.sprite = definition ? const_cast<platform::Sprite*>(definition->ItemIcon()) : nullptr;
            icon.color = enoughColor;
            const std::uint32_t have = Owned(required.ItemId());
            if (platform::Text* text = row->count.Get()) {
                text->SetText(std::to_string(have) + "/" + std::to_string(required.Amount()));
                // With 3 owned and 5 needed the text reads "3/5" in missingColor; at "5/5" it
                // turns to enoughColor.
                text->color = have < required.Amount() ? missingColor : enoughColor;
                text->GetGameObject().SetActive(true);
            }
            // Doubles as the index of the next row, so it grows only after a row has been filled.
            ++shown_;
        }
    // The rows stand side by side, centred in their container.
    for (std::size_t i = 0; i < shown_; ++i)
        if (auto* rect = rows_[i].icon.Get()->GetGameObject().GetComponent<platform::RectTransform>())
            rect->anchoredPosition = {(static_cast<float>(i) - (static_cast<float>(shown_) - 1.0f) / 2.0f) * rowSpacing,
                                      0.0f};
    // Comes last because CanRepair reads both selected_ and shown_.
    if (platform::Button* b = repairButton.Get()) b->interactable = CanRepair();
}

bool ObjectRepairWindow::CanRepair() const {
    // A blueprint that requires nothing is refused too; otherwise the loop below would pass it at
    // no cost.
    if (!selected_ || selected_->RequiredItems.Items.empty() || shown_ == 0 || !InventoryManager::Current())
        return false;
    for (const ItemAmount& row : selected_->RequiredItems.Items)
        if (Owned(row.ItemId()) < row.Amount()) return false;
    return true;
}

bool ObjectRepairWindow::Repair() {
    Refresh();
    // Gives null both for a destroyed target and for a component that is not an IRepairTarget.
    auto* target = dynamic_cast<IRepairTarget*>(target_.Get());
    // Without a live target the items stay in the bag.
    if (!CanRepair() || !target) return false;
    // CanRepair has just confirmed that a bag exists, so the dereference holds.
    InventoryManager& bag = *InventoryManager::Current();
    for (const ItemAmount& row : selected_->RequiredItems.Items) bag.RemoveItem(row.ItemId(), row.Amount(), false);
    // Cleared before the call, so a Repair() reached from within Repaired() finds no target and
    // takes no items again, unless a new target has been set.
    target_ = nullptr;
    target->Repaired();
    Hide();
    return true;
}

}  // namespace game::inventory
