/*
 * Shows which key uses a slot and carries out the use. A repaint draws the slot through the base,
 * then looks up the slot's action in the skill bar and writes its keyboard key into the label. A
 * use asks MayUse first, then lets the item act, and only afterwards decides whether the slot must
 * be emptied. The item may be gone once it has been used, so it is followed through a weak
 * reference.
 */
#include "screens/inventory/slots/KeyLabelSlot.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/SkillbarUI.h"
#include "platform/input/InputAction.h"
#include "platform/ui/widgets/Text.h"

#include <cctype>
#include <exception>
#include <string_view>

namespace game::inventory {

std::string KeyLabelSlot::keyText() const { return keyLabel ? keyLabel->GetText() : std::string(); }

void KeyLabelSlot::keyText(std::string value) {
    if (platform::Text* label = keyLabel.Get()) label->SetText(std::move(value));
}

namespace {

constexpr std::string_view kKeyboard = "<Keyboard>/";

// The key of the first keyboard binding of the slot's action, upper case; ""
// for a slot without an action or without a keyboard binding.
std::string BoundKeyOf(const SkillbarUI& bar, std::uint32_t slot) {
    if (slot >= bar.keys.size()) return {};
    const platform::InputAction* action = nullptr;
    try {
        action = bar.keys[slot].action.Action();
    } catch (const std::exception&) {
        return {};  // the bar itself reported the broken reference when it bound its keys
    }
    if (!action) return {};
    for (const platform::InputBinding& binding : action->Bindings()) {
        // Only a path that begins with the prefix counts: "<Keyboard>/q" gives "Q", while a
        // binding for another device is passed over.
        if (binding.path.rfind(kKeyboard, 0) != 0) continue;
        std::string key = binding.path.substr(kKeyboard.size());
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return key;
    }
    return {};
}

}  // namespace

void KeyLabelSlot::Repaint() {
    ItemCollectionSlot::Repaint();
    // In a collection that isn't a skill bar the label keeps the text it had.
    if (const auto* bar = dynamic_cast<const SkillbarUI*>(itemCollection())) keyText(BoundKeyOf(*bar, index()));
}

bool KeyLabelSlot::MayUse(const InventoryItemBase& held) const {
    const ItemCollectionBase* collection = itemCollection();
    if (!collection) return false;
    // A reference collection doesn't own its items, so the collection the item really lies in
    // decides; an item lying in none can't be used.
    if (collection->useReferences) return held.ItemCollection && held.ItemCollection->canUseThroughReferences;
    return collection->canUseItems;
}

void KeyLabelSlot::TriggerUse() {
    InventoryItemBase* held = item();
    ItemCollectionBase* collection = itemCollection();
    if (!held || !MayUse(*held)) return;
    // Read before the use, since the item may not outlive it.
    const std::uint32_t id = held->ID();
    platform::WeakRef<InventoryItemBase> used(held);
    const std::int32_t result = held->Use();
    if (result >= 0 && (!used || used->CurrentStackSize() == 0) && item() == used.Get()) item(nullptr);
    if (collection->useReferences && used) collection->NotifyReferenceUsed(used.Get(), id, index(), 1);
    ItemCollectionSlot::Repaint();
}

}  // namespace game::inventory
