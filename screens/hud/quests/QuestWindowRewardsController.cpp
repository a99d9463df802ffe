/*
 * Lays out a quest's rewards over a fixed list of slots and ties the item slots to the tooltip.
 * Show fills the slots from the front and records which item each slot index holds; OnHeld later
 * finds the pressed slot and reads that record. Inject supplies the catalog and attaches the hold
 * handlers, which OnDestroy detaches.
 */
#include "screens/hud/quests/QuestWindowRewardsController.h"

#include "game/progression/quests/IQuestInfo.h"
#include "platform/assets/Sprite.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

namespace {
void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}
bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

HoldPressButton* QuestWindowRewardsController::HoldOf(int slotIndex) const {
    ItemIconCountView* slot = slots[static_cast<std::size_t>(slotIndex)].Get();
    return slot ? slot->GetGameObject().GetComponent<HoldPressButton>() : nullptr;
}

void QuestWindowRewardsController::Inject(const RewardIconCatalog* catalog) {
    catalog_ = catalog;
    // The handlers are attached once, however often a catalog is injected; attaching them again
    // would run OnHeld more than once for a press.
    if (!injected_) {
        injected_ = true;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
            if (HoldPressButton* hold = HoldOf(i)) {
                hold->AddHeld(platform::Delegate<void(platform::Vector3)>(this, &QuestWindowRewardsController::OnHeld));
                hold->AddReleased(platform::Delegate<void()>(this, &QuestWindowRewardsController::OnReleased));
            }
    }
    // The kept sprite came from the previous catalog, so the next Show that needs it must look it
    // up again.
    experienceSprite_ = nullptr;
    experienceLooked_ = false;
}

void QuestWindowRewardsController::OnDestroy() {
    if (!injected_) return;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (HoldPressButton* hold = HoldOf(i)) {
            hold->RemoveHeld(platform::Delegate<void(platform::Vector3)>(this, &QuestWindowRewardsController::OnHeld));
            hold->RemoveReleased(platform::Delegate<void()>(this, &QuestWindowRewardsController::OnReleased));
        }
}

std::optional<std::int32_t> QuestWindowRewardsController::ItemOf(int slotIndex) const {
    const auto found = slotItems_.find(slotIndex);
    if (found == slotItems_.end()) return std::nullopt;
    return found->second;
}

void QuestWindowRewardsController::OnHeld(platform::Vector3 position) {
    // The event carries only a position, so the slots are asked in turn which one is held. The
    // first held slot ends the search, even when it has no item.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        HoldPressButton* hold = HoldOf(i);
        if (!hold || !hold->IsHeld()) continue;
        const std::optional<std::int32_t> item = ItemOf(i);
        if (ItemTooltipView* view = tooltip.Get(); view && item) view->ShowForItem(*item, position);
        return;
    }
}

void QuestWindowRewardsController::OnReleased() {
    if (ItemTooltipView* view = tooltip.Get()) view->Close();
}

void QuestWindowRewardsController::Show(const IQuestInfo& quest) {
    const IQuestInfo::RewardMap* rewards = quest.Rewards();
    const bool hasItems = rewards && !rewards->empty();
    const std::optional<std::string> rewardMessage = quest.RewardMessage();
    // A message of nothing but whitespace counts as no message, so it cannot keep the block open
    // by itself.
    if (quest.RewardExperience() == 0 && !hasItems && IsBlank(rewardMessage)) {
        GetGameObject().SetActive(false);
        return;
    }
    slotItems_.clear();
    std::size_t next = 0;
    if (quest.RewardExperience() >= 1 && next < slots.size()) {
        // Looked up at the first use, so the catalogue builds its named table only when a quest shows.
        if (!experienceLooked_ && catalog_) catalog_->TryGetIcon(kExperienceIcon, experienceSprite_);
        experienceLooked_ = true;
        if (ItemIconCountView* slot = slots[next].Get()) {
            slot->Set(experienceSprite_, quest.RewardExperience());
            slot->GetGameObject().SetActive(true);
        }
        // The index moves on even when the slot's view is gone, so the keys of slotItems_ stay in
        // step with slots.
        ++next;
    }
    if (rewards)
        for (const auto& [itemId, count] : *rewards) {
            if (next >= slots.size()) break;
            if (ItemIconCountView* slot = slots[next].Get()) {
                // Stays null without a catalog; the slot still shows the count.
                const platform::Sprite* picture = nullptr;
                if (catalog_) catalog_->TryGetIcon(std::to_string(itemId), picture);
                slot->Set(picture, count);
                slot->GetGameObject().SetActive(true);
            }
            // With 50 experience and items 7 and 9 on three slots, experience takes slot 0 and
            // slotItems_ becomes {1: 7, 2: 9}; a third item would find no slot.
            slotItems_[static_cast<int>(next)] = itemId;
            ++next;
        }
    for (std::size_t i = next; i < slots.size(); ++i)
        if (ItemIconCountView* slot = slots[i].Get()) slot->GetGameObject().SetActive(false);
    // True when the quest has only a message, and also when the slots list itself is empty.
    const bool noSlot = next == 0;
    if (platform::Text* text = message.Get()) {
        if (noSlot) text->SetText(rewardMessage.value_or(std::string()));
        text->GetGameObject().SetActive(noSlot);
    }
    SetShown(slotsContainer, !noSlot);
    GetGameObject().SetActive(true);
    // Counts the rewards the quest has, not the slots filled: experience plus one item gives 1 + 1
    // = 2 and the plural label, while one item alone gives 1 and the single label.
    const bool plural = rewards && rewards->size() + (quest.RewardExperience() > 0 ? 1u : 0u) > 1;
    SetShown(pluralLabel, plural);
    SetShown(singleLabel, !plural);
}

}  // namespace game::hud
