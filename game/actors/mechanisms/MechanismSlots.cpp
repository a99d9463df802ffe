#include "game/actors/mechanisms/MechanismSlots.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/actors/mechanisms/MechanismUnitSources.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Log.h"

namespace game {

MechanismSlots::GiveBack MechanismSlots::BagOrCollection(InventoryManager& bag, ItemCollectionBase& fallback) {
    return [&bag, &fallback](InventoryItemBase& item) {
        if (bag.CanAddItem(item) && bag.AddItem(&item)) return true;
        // Past the required slots, where the arrangement leaves it alone.
        for (std::uint32_t slot = fallback.CollectionSize(); slot-- > 0;)
            if (!fallback.Item(slot).item()) return fallback.SetItem(slot, &item);
        return false;
    };
}

void MechanismSlots::SetRequirements(std::vector<MechanismRequirement> requirements, std::string mechanism) {
    requirements_ = std::move(requirements);
    mechanism_ = std::move(mechanism);
}

const MechanismRequirement* MechanismSlots::RequirementAt(std::uint32_t slot) const {
    return slot < requirements_.size() ? &requirements_[slot] : nullptr;
}

std::uint32_t MechanismSlots::Held(std::uint32_t slot) const {
    const MechanismRequirement* requirement = RequirementAt(slot);
    if (!requirement || slot >= slots_->CollectionSize()) return 0;
    const InventoryItemBase* item = slots_->Item(slot).item();
    return item && item->ID() == requirement->ID ? item->CurrentStackSize() : 0;
}

std::uint32_t MechanismSlots::Take(std::uint32_t slot, std::uint32_t offered) const {
    const MechanismRequirement* requirement = RequirementAt(slot);
    if (!requirement) return 0;
    const std::int64_t need = static_cast<std::int64_t>(requirement->amount) - Held(slot);
    if (need <= 0) return 0;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(need, offered));
}

bool MechanismSlots::IsCollected(std::uint32_t slot) const {
    const MechanismRequirement* requirement = RequirementAt(slot);
    return requirement && Held(slot) == static_cast<std::uint32_t>(requirement->amount);
}

std::string MechanismSlots::Label(std::uint32_t slot, const std::string& collectedText) const {
    const MechanismRequirement* requirement = RequirementAt(slot);
    if (!requirement) return {};
    if (IsCollected(slot)) return collectedText;
    return std::to_string(Held(slot)) + "/" + std::to_string(requirement->amount);
}

std::uint32_t MechanismSlots::PutUnits(std::uint32_t slot, IMechanismUnitSource& source, std::uint32_t offered,
                                       bool logFailure) {
    const MechanismRequirement* requirement = RequirementAt(slot);
    const std::uint32_t take = Take(slot, offered);
    if (!requirement || take == 0) return 0;
    ICollectionItem& view = slots_->Item(slot);
    InventoryItemBase* held = view.item();
    // A slot still holding an item of another id waits for the arrangement to hand it back.
    if (held && held->ID() != requirement->ID) return 0;
    if (!held) {
        InventoryItemBase* taken = source.Take(requirement->ID, take);
        if (!taken) {
            if (logFailure)
                platform::Log::Error("Invalid taken item " + std::to_string(requirement->ID) + " " + mechanism_);
            return 0;
        }
        const std::uint32_t units = taken->CurrentStackSize();
        if (!slots_->SetItem(slot, taken)) {
            platform::Log::Error("Mechanism " + mechanism_ + " exception slot " + std::to_string(slot) +
                                 " refused its item");
            return 0;
        }
        if (onItemEntered) onItemEntered(*taken);
        return units;
    }
    // The source gives up its units first; the slot grows by what it really gave.
    const std::uint32_t removed = source.Remove(requirement->ID, take);
    held->CurrentStackSize(held->CurrentStackSize() + removed);
    view.Repaint();
    return removed;
}

std::uint32_t MechanismSlots::Drop(std::uint32_t slot, InventoryItemBase& dragged) {
    const MechanismRequirement* requirement = RequirementAt(slot);
    if (!requirement || slot >= slots_->CollectionSize() || dragged.ID() != requirement->ID) return 0;
    if (!dragged.ItemCollection || dragged.ItemCollection == slots_) return 0;
    CollectionUnitSource source(*dragged.ItemCollection);
    return PutUnits(slot, source, dragged.CurrentStackSize(), false);
}

std::uint32_t MechanismSlots::Fill(IMechanismUnitSource& source) {
    std::uint32_t moved = 0;
    const auto count = std::min<std::uint32_t>(static_cast<std::uint32_t>(requirements_.size()), slots_->CollectionSize());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        const std::uint32_t offered = source.Count(requirements_[slot].ID);
        moved += PutUnits(slot, source, offered, true);
    }
    return moved;
}

bool MechanismSlots::CanFill(IMechanismUnitSource& source) const {
    const auto count = std::min<std::uint32_t>(static_cast<std::uint32_t>(requirements_.size()), slots_->CollectionSize());
    for (std::uint32_t slot = 0; slot < count; ++slot)
        if (Take(slot, source.Count(requirements_[slot].ID)) > 0) return true;
    return false;
}

void MechanismSlots::Arrange(const GiveBack& giveBack) {
    const std::uint32_t size = slots_->CollectionSize();
    const auto count = std::min<std::uint32_t>(static_cast<std::uint32_t>(requirements_.size()), size);
    for (std::uint32_t j = 0; j < count; ++j) {
        const std::uint32_t id = requirements_[j].ID;
        for (std::uint32_t k = 0; k < size; ++k) {
            InventoryItemBase* other = k == j ? nullptr : slots_->Item(k).item();
            if (!other || other->ID() != id) continue;
            InventoryItemBase* own = slots_->Item(j).item();
            if (own && own->ID() == id) {
                // Merge no further than the requirement; the rest stays where it was.
                const std::uint32_t move = Take(j, other->CurrentStackSize());
                if (move == 0) break;
                own->CurrentStackSize(own->CurrentStackSize() + move);
                if (move == other->CurrentStackSize()) {
                    slots_->RemoveItem(*other);
                    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(other);
                } else {
                    other->CurrentStackSize(other->CurrentStackSize() - move);
                }
            } else {
                slots_->SwapSlots(k, *slots_, j);
            }
            break;
        }
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        try {
            InventoryItemBase* item = slots_->Item(i).item();
            if (!item || item->ID() == requirements_[i].ID) continue;
            slots_->RemoveItem(*item);
            if (giveBack && giveBack(*item)) continue;
            // Nowhere takes it: it stays where the player can still see it.
            slots_->SetItem(i, item);
            platform::Log::Error("Mechanism " + mechanism_ + " exception no room for " + item->ObjectName());
        } catch (const std::exception& error) {
            platform::Log::Error("Mechanism " + mechanism_ + " exception " + error.what());
        }
    }
}

bool MechanismSlots::IsComplete() const {
    for (const MechanismRequirement& requirement : requirements_)
        if (requirement.amount > 0 && slots_->GetItemCount(requirement.ID) < static_cast<std::uint32_t>(requirement.amount))
            return false;
    return true;
}

void MechanismSlots::Consume(IMechanismUnitSource& inventory) {
    for (const MechanismRequirement& requirement : requirements_) {
        if (requirement.amount <= 0) continue;
        const auto amount = static_cast<std::uint32_t>(requirement.amount);
        const std::uint32_t held = slots_->GetItemCount(requirement.ID);
        if (held < amount) {
            slots_->RemoveItem(requirement.ID, held);
            inventory.Remove(requirement.ID, amount - held);
        } else {
            slots_->RemoveItem(requirement.ID, amount);
        }
    }
}

}  // namespace game
