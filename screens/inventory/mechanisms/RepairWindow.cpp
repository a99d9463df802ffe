/*
 * Lists the items a repair kit can mend and spends one kit for each repair of the selected item.
 * Open stores the kit and Refresh builds the rows from its kind, the bag and the equipped items;
 * Select changes the choice, and Repair writes the new durability and uses up the kit. Kit,
 * selection and rows are held weakly, so each step tests that they still exist. After a repair the
 * rows are repainted, not rebuilt, which keeps the list and the selection as they were.
 */
#include "screens/inventory/mechanisms/RepairWindow.h"

#include "screens/inventory/slots/ItemCollectionSlotStatic.h"

#include <algorithm>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemTypes.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

platform::WeakRef<RepairWindow>& Live() {
    // Weak, so Current() gives null after the window is destroyed.
    static platform::WeakRef<RepairWindow> live;
    return live;
}

void Replace(std::string& text, const std::string& tag, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the tag is not
    // replaced over and over. The tag must not be empty, as an empty one matches at every
    // position.
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
}

// The kit still lies in the slot it was taken from: one used up, dropped or
// moved out of the bag no longer repairs.
bool StillHeld(const InventoryItemBase& kit) {
    const ItemCollectionBase* collection = kit.ItemCollection;
    // A kit in no collection counts as not held, and the index is tested before the slot is read.
    if (!collection || kit.ItemIndex >= collection->Items().size()) return false;
    return collection->Items()[kit.ItemIndex]->item() == &kit;
}

bool IsExtraSlotEquipment(const InventoryItemBase& item) {
    // An item that is not an EquippableInventoryItem gives false and so stays in the clothes list;
    // bags are kept out of it.
    const auto* equippable = dynamic_cast<const EquippableInventoryItem*>(&item);
    return equippable && equippable->IsBag();
}

}  // namespace

RepairWindow::~RepairWindow() = default;

RepairWindow* RepairWindow::Current() { return Live().Get(); }

void RepairWindow::Awake() {
    Live() = this;
    if (auto* window = GetComponent<windows::UIWindow>()) window->AddOnShow({this, &RepairWindow::OnShown});
    if (platform::Button* b = repairButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &RepairWindow::OnRepairClicked));
    if (platform::Button* b = closeButton.Get()) b->onClick.AddListener(platform::Delegate<void()>(this, &RepairWindow::Hide));
    // The template is only a pattern: AddRow copies it and switches each copy on.
    if (platform::Button* row = rowTemplate.Get()) row->GetGameObject().SetActive(false);
}

void RepairWindow::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->RemoveOnShow({this, &RepairWindow::OnShown});
    // Leaves the entry alone if another window has taken it since.
    if (Live().Get() == this) Live() = nullptr;
}

void RepairWindow::Open(InventoryItemBase& kit) {
    // Set before the window is shown, because the refresh on showing already reads the kit.
    kit_ = &kit;
    if (auto* window = GetComponent<windows::UIWindow>(); window && !window->IsVisible())
        window->Show();  // its shown step refreshes
    else if (!window)
        GetGameObject().SetActive(true);
    // Also covers a window that was already visible and one without a UIWindow, where no shown
    // step runs.
    Refresh();
}

void RepairWindow::Hide() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

bool RepairWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

void RepairWindow::ClearRows() {
    // The row objects are destroyed at once, so the rows built next do not share the container
    // with old ones. This must not run from a row's own click, whose button would be destroyed
    // during the call.
    for (Row& row : rows_)
        if (platform::GameObject* object = row.object.Get()) platform::DestroyImmediate(*object);
    rows_.clear();
    // Dropping the selection lets AddRow choose the first item of the new list.
    selected_ = nullptr;
}

// Rebuilds everything from the kit and the bag, so a choice made earlier is lost. Bag items are
// added before equipped ones, and the first one added becomes the selection. A kit whose id is
// neither kWeaponKit nor kClothesKit lists nothing.
void RepairWindow::Refresh() {
    ClearRows();
    RefreshKit();
    InventoryManager* bag = InventoryManager::Current();
    InventoryItemBase* kit = kit_.Get();
    if (bag && kit) {
        const std::uint32_t id = kit->ID();
        auto equipped = [bag](EquipmentSlotKind kind) -> InventoryItemBase* { return bag->GetEquippedItem(kind); };
        if (id == kWeaponKit) {
            for (InventoryItemBase* item : bag->GetAllLootItems())
                if (item->ItemNameCategory() == ItemNameCategory::Weapons) AddRow(item);
            // An empty equipment slot may give null here, which AddRow ignores.
            AddRow(equipped(EquipmentSlotKind::Weapon));
        } else if (id == kClothesKit) {
            for (InventoryItemBase* item : bag->GetAllLootItems())
                if (item->ItemNameCategory() == ItemNameCategory::Clothes && !IsExtraSlotEquipment(*item)) AddRow(item);
            for (EquipmentSlotKind kind :
                 {EquipmentSlotKind::Head, EquipmentSlotKind::Body, EquipmentSlotKind::Legs, EquipmentSlotKind::Boots})
                AddRow(equipped(kind));
        }
    }
    RefreshInfo();
}

void RepairWindow::AddRow(InventoryItemBase* item) {
    if (!item) return;
    // An item found both in the bag list and in an equipment slot gets one row.
    for (const Row& row : rows_)
        if (row.item.Get() == item) return;
    platform::Button* prototype = rowTemplate.Get();
    platform::Transform* parent = rowContainer.Get() ? &rowContainer.Get()->GetTransform() : nullptr;
    // The row is recorded even when no button can be made for it, so Listed() and the selection
    // work without a template or container.
    Row row{nullptr, item};
    if (prototype && parent) {
        platform::Button& button = platform::Instantiate(*prototype, parent, false);
        button.GetGameObject().SetActive(true);
        if (auto* label = button.GetGameObject().GetComponentInChildren<platform::Text>()) label->SetText(item->NameLocalize());
        // A slot row draws the item with its durability and condition; it binds
        // only the item, so the item keeps its place in its own collection.
        if (auto* slot = button.GetComponent<ItemCollectionSlotStatic>()) {
            slot->item(item);
            slot->Repaint();
        }
        // The listener captures weak references, so a click after the window or the item is gone
        // does nothing: Select ignores null.
        platform::WeakRef<RepairWindow> self(this);
        platform::WeakRef<InventoryItemBase> picked(item);
        button.onClick.AddListener([self, picked] {
            if (RepairWindow* window = self.Get()) window->Select(picked.Get());
        });
        row.object = &button.GetGameObject();
    }
    rows_.push_back(row);
    // Only the first item added after ClearRows passes this test.
    if (!selected_.Get()) selected_ = item;
}

std::vector<InventoryItemBase*> RepairWindow::Listed() const {
    std::vector<InventoryItemBase*> items;
    for (const Row& row : rows_)
        if (InventoryItemBase* item = row.item.Get()) items.push_back(item);
    return items;
}

void RepairWindow::Select(InventoryItemBase* item) {
    if (!item) return;
    selected_ = item;
    // Only the details change; a full Refresh would destroy the row whose click is being handled.
    RefreshInfo();
}

KitRepairMaths RepairWindow::MathsOf(const InventoryItemBase& item) const {
    KitRepairMaths maths;
    maths.maxDurability = item.MaxDurability();
    // CurrentDurability is taken as wear, not as what is left, and CurrentRepair as the loss from
    // earlier repairs. Repair writes its results back in the same terms.
    maths.wear = item.CurrentDurability;
    maths.repairLoss = item.CurrentRepair;
    maths.lossPerRepair = lossPerRepair;
    return maths;
}

bool RepairWindow::IsRepairable() const {
    const InventoryItemBase* item = selected_.Get();
    return item && MathsOf(*item).IsRepairable();
}

bool RepairWindow::CanRepair() const {
    const InventoryItemBase* kit = kit_.Get();
    // All must hold at once: a repairable selection, a live kit with a stack above 0, and that kit
    // still in its slot.
    return IsRepairable() && kit && kit->CurrentStackSize() != 0 && StillHeld(*kit);
}

void RepairWindow::RefreshKit() {
    // With no kit the icon is hidden and the count is blank, as after the last one is spent.
    const InventoryItemBase* kit = kit_.Get();
    if (platform::Image* image = kitIcon.Get()) {
        image->sprite = kit ? const_cast<platform::Sprite*>(kit->ItemIcon()) : nullptr;
        image->GetGameObject().SetActive(kit != nullptr);
    }
    if (platform::Text* count = kitCount.Get()) count->SetText(kit ? std::to_string(kit->CurrentStackSize()) : "");
}

void RepairWindow::RefreshInfo() {
    const InventoryItemBase* item = selected_.Get();
    if (platform::Text* text = nameText.Get()) text->SetText(item ? item->NameLocalize() : "");
    if (platform::Image* image = icon.Get()) image->sprite = item ? const_cast<platform::Sprite*>(item->ItemIcon()) : nullptr;
    const bool repairable = IsRepairable();
    // The default value is a mere filler: the percentages are read only when repairable is true,
    // which implies an item.
    const KitRepairMaths maths = item ? MathsOf(*item) : KitRepairMaths{};
    if (platform::Text* text = restoreLabel.Get()) {
        // A repairable item gets the restore text with its tag filled in, so a RestorePercent() of
        // 40 shows as "+40%". Other items get a different text, and with no item the label is
        // blank.
        std::string label = platform::LocalizationManager::GetTranslation(repairable ? kRestoreKey : kNonRepairKey);
        if (repairable) Replace(label, "{[restoreDurability]}", "+" + std::to_string(maths.RestorePercent()) + "%");
        text->SetText(item ? label : "");
    }
    if (platform::Text* text = loseLabel.Get()) {
        std::string label = platform::LocalizationManager::GetTranslation(repairable ? kLoseKey : kMaxDurabilityKey);
        if (repairable) {
            Replace(label, "{[CategoryName]}", item->ItemCategoryNameLocalize());
            Replace(label, "{[loseDurability]}", std::to_string(maths.LosePercent()) + "%");
        }
        text->SetText(item ? label : "");
    }
    if (platform::Button* b = repairButton.Get()) b->SetInteractable(CanRepair());
}

bool RepairWindow::Repair() {
    if (!CanRepair()) return false;
    InventoryItemBase& item = *selected_.Get();
    // Both results come from this one snapshot. Calling MathsOf again after the first write would
    // work out the loss from the new wear.
    const KitRepairMaths maths = MathsOf(item);
    item.CurrentDurability = maths.WearAfterRepair();
    item.CurrentRepair = maths.LosePercent();
    if (ItemCollectionBase* own = item.ItemCollection) own->RepaintWindow();
    InventoryItemBase& kit = *kit_.Get();
    // Read before RemoveItem, since the collection is still needed after the kit has left it.
    // CanRepair has shown through StillHeld that it is not null.
    ItemCollectionBase* kitCollection = kit.ItemCollection;
    // The last kit of a stack is removed with its item, while a stack of 3 becomes 2.
    if (kit.CurrentStackSize() < 2) {
        // Cleared first, so the refreshes below show no kit and disable the button.
        kit_ = nullptr;
        kitCollection->RemoveItem(kit);
        // Used up: the item leaves the world as any spent stack does.
        if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(&kit);
    } else {
        kit.CurrentStackSize(kit.CurrentStackSize() - 1);
        kitCollection->Item(kit.ItemIndex).Repaint();
    }
    kitCollection->counterDirty = true;
    kitCollection->RepaintWindow();
    RefreshKit();
    // The mended item stays listed and selected, so RefreshInfo can show at once whether it can be
    // repaired further.
    RepaintRows();
    RefreshInfo();
    // The sound needs both a clip and a source; without either the repair still succeeds,
    // silently.
    if (platform::AudioClip* clip = repairSound.Get())
        if (platform::AudioSource* source = audioSource.Get()) source->PlayOneShot(*clip, 1.0f);
    return true;
}

void RepairWindow::RepaintRows() {
    for (const Row& row : rows_) {
        platform::GameObject* object = row.object.Get();
        auto* slot = object ? object->GetComponent<ItemCollectionSlotStatic>() : nullptr;
        // Rows without a live object or without a slot component have nothing to repaint.
        if (!slot) continue;
        // An item gone from the world leaves its row empty rather than pointing at it.
        slot->item(row.item.Get());
        slot->Repaint();
    }
}

}  // namespace game::inventory
