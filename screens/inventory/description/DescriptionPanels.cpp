// The two tab panels of the item description.
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/description/EffectDescriptorView.h"
#include "screens/inventory/description/ItemDescriptorStatsAndEffectsUIController.h"
#include "screens/inventory/description/ItemDescriptorWhereFindUIController.h"
#include "screens/inventory/description/StatsBigDescriptorView.h"
#include "screens/inventory/description/WhereToFindView.h"

namespace game::inventory {
namespace {

// Old rows leave the container at once (their objects go at the frame's end).
void ClearRows(platform::RectTransform* rect) {
    // A missing container counts as empty, so a panel without one can still refresh its other
    // rows.
    if (!rect) return;
    platform::Transform* container = &rect->GetTransform();
    // Detaching each row is what lowers ChildCount and ends the loop. Destroy alone would leave
    // the old rows counted, and laid out beside the new ones, until the frame ends.
    while (container->ChildCount() > 0) {
        platform::Transform* child = container->GetChild(container->ChildCount() - 1);
        // Fetched before the detach and used after it, since the row can no longer be reached
        // through the container by then.
        platform::GameObject& row = child->GetGameObject();
        child->SetParent(nullptr, false);
        row.SetActive(false);
        platform::Destroy(row);
    }
}

// Clones the template under the container and switches the clone on, so the template itself may
// stay inactive. Returns null when either is missing, and callers then skip that row.
template <class View>
View* AddRow(const platform::WeakRef<View>& rowTemplate, platform::RectTransform* container) {
    const View* original = rowTemplate.Get();
    if (!original || !container) return nullptr;
    View& row = platform::Instantiate(*original, &container->GetTransform());
    row.GetGameObject().SetActive(true);
    return &row;
}

}  // namespace

void ItemDescriptorStatsAndEffectsUIController::Subscribe() {
    UIPanel::Subscribe();
    // The base is named because this class inherits two controller handlers, and a plain
    // GetController() would be ambiguous.
    if (auto* tab = IControllerHandler<ItemDescriptorStatsAndEffectsController>::GetController())
        shown_ = tab->OnShowWindow.Connect(
            [this](const IItemBase* definition, const std::optional<std::vector<std::string>>& keys) {
                OnShowWindow(definition, keys);
            });
}

// Drops the connection whose callback captured this, so the tab stops calling the panel.
void ItemDescriptorStatsAndEffectsUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    shown_.Disconnect();
}

void ItemDescriptorStatsAndEffectsUIController::OnShowWindow(const IItemBase* definition,
                                                             const std::optional<std::vector<std::string>>& keys) {
    // Hiding leaves the old rows in place; they are cleared on the next show that has a
    // definition.
    if (!definition) {
        Disable();
        return;
    }
    Enable();
    ClearRows(statsContainer.Get());
    ClearRows(effectsContainer.Get());
    const ItemDescriptionController* description = IControllerHandler<ItemDescriptionController>::GetController();
    // Null when no controller or no concrete item is at hand; the durability row then falls back
    // to the definition's own value.
    const InventoryItemBase* concrete = description ? description->ConcreteItem() : nullptr;
    for (const StatDecorator& stat : definition->ItemStats()) {
        const StatDefinition* kind = stat.StatDefinition;
        // Checked before a row is made, so a skipped stat leaves no blank row behind.
        if (!kind || !kind->ShowInUI) continue;
        std::string value = stat.value;
        // CurrentDurability is subtracted from the maximum, so it counts wear. With a maximum of
        // 100, a CurrentDurability of 30 and a stat value of "100", the row reads "70/100";
        // without a concrete item it reads "100/100".
        if (kind->StatName == kDurability)
            value = concrete ? std::to_string(concrete->MaxDurability() - concrete->CurrentDurability) + "/" + stat.value
                             : stat.value + "/" + stat.value;
        if (StatsBigDescriptorView* row = AddRow(statTemplate, statsContainer.Get()))
            row->Initialize(kind->Icon, kind->StatNameLocalize(), value);
    }
    // The effect rows were cleared above, so a show without keys ends with an empty effects list.
    if (!keys) return;
    for (const std::string& key : *keys)
        if (EffectDescriptorView* row = AddRow(effectTemplate, effectsContainer.Get())) row->Initialize("ItemEffects/" + key);
}

void ItemDescriptorWhereFindUIController::Subscribe() {
    UIPanel::Subscribe();
    if (auto* tab = GetController())
        shown_ = tab->OnShowWindow.Connect([this](const std::vector<WhereToFindParameters>* list) { OnShowWindow(list); });
}

void ItemDescriptorWhereFindUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    shown_.Disconnect();
}

void ItemDescriptorWhereFindUIController::OnShowWindow(const std::vector<WhereToFindParameters>* list) {
    // A null list hides the panel, while an empty one shows it with no rows.
    if (!list) {
        Disable();
        return;
    }
    Enable();
    ClearRows(container.Get());
    for (const WhereToFindParameters& entry : *list)
        if (WhereToFindView* row = AddRow(rowTemplate, container.Get())) row->Initialize(entry);
}

}  // namespace game::inventory
