/*
 * Turns the quest's running adventurer slots into filled info objects for the quest window.
 * FromSlots walks the list, keeps the accepted and in-hand slots, and copies their texts, price,
 * time and progress. SlotText supplies the texts by translating a key and filling in the slot's
 * item and place. The slot's index serves as the id, and MarkSeen uses it to find the slot again.
 */
#include "game/progression/quests/slots/AdventurerQuestInfo.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

constexpr const char* kHintKey = "Quest_popup/HintConclusion";
constexpr const char* kGoalKey = "Quest_popup/TaskConclusion";

// The search resumes behind the inserted text, so a replacement that contains the placeholder
// itself is not expanded again. The text searched for must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A key's translation with the slot's item and place put in.
std::string SlotText(const std::string& key, const QuestTask& slot) {
    std::string text = key.empty() ? std::string() : platform::LocalizationManager::GetTranslation(key);
    // An item with no config, or a missing controller, replaces the placeholder with nothing, so
    // the raw "{item}" does not reach the player. Without an item the placeholder stays.
    if (slot.item) {
        ItemController* items = ItemController::Controller();
        const IItemBase* item = items ? items->TryGetItemConfig(static_cast<std::uint32_t>(slot.item->item)) : nullptr;
        ReplaceAll(text, "{item}", item ? item->NameLocalize() : std::string());
    }
    if (slot.location)
        ReplaceAll(text, "{location}",
                   slot.location->text.empty() ? std::string()
                                               : platform::LocalizationManager::GetTranslation(slot.location->text));
    return text;
}

}  // namespace

const IQuestInfo::RewardMap AdventurerQuestInfo::kRewards{{273, 1}};

std::vector<std::unique_ptr<AdventurerQuestInfo>> AdventurerQuestInfo::FromSlots(const Quest& quest) {
    std::vector<std::unique_ptr<AdventurerQuestInfo>> infos;
    const std::vector<QuestTask>& slots = quest.Slots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const QuestTask& slot = slots[static_cast<std::size_t>(i)];
        if (quest.IsInert(i) || slot.stater != QuestSlotStater::Adventurer) continue;
        if (slot.status != QuestSlotStatus::Agree && slot.status != QuestSlotStatus::TakeItem) continue;
        AdventurerQuestInfo& info = *infos.emplace_back(std::make_unique<AdventurerQuestInfo>());
        info.SetId(i);
        info.SetDescription(SlotText(slot.message, slot));
        info.SetHint(SlotText(kHintKey, slot));
        info.SetTargetCount(1);
        info.SetSkipPrice(slot.price);
        info.SetGoalIcon(slot.item ? std::to_string(slot.item->item) : std::string());
        info.SetGoalTitle(SlotText(kGoalKey, slot));
        info.SetRewards(&kRewards);
        // Empty when the slot has no readable deadline; the info then reports no lifetime and
        // carries a default time span.
        const std::optional<platform::TimeSpan> left = quest.TimeLeft(i);
        info.SetHasLifetime(left.has_value());
        info.SetTimeLeft(left.value_or(platform::TimeSpan()));
        // With a target of 1, an accepted slot reads 0 of 1 and one with its item in hand 1 of 1.
        info.SetCountProgress(slot.status == QuestSlotStatus::TakeItem ? 1 : 0);
    }
    return infos;
}

void AdventurerQuestInfo::MarkSeen() {
    if (Quest* quest = Quest::Instance()) quest->MarkSlotShown(static_cast<std::int32_t>(static_cast<std::uint32_t>(id_)));
}

}  // namespace game
