/*
 * Presents a copied job slot to the quest window. The icon is chosen once, in the constructor;
 * colour, progress and completion are worked out from the copy on each call. Take-item progress is
 * read live from the inventory, while the other values stay as they were when the copy was made,
 * so a changed slot needs a new info.
 */
#include "game/progression/quests/info/RaiderQuestInfo.h"

#include "game/core/state/LookupTables.h"
#include "game/items/InventoryManager.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

constexpr const char* kRewardMessage = "Raiders/CompleteAllQuest_Label";

// The item's number as decimal text, which serves as the icon name; empty when the task names no
// item.
std::string TargetItem(const QuestTask& task) {
    return task.item ? std::to_string(task.item->item) : std::string();
}

// The named icon of a job kind; the item jobs show their item.
std::string IconOf(const QuestTask& task) {
    switch (task.type) {
    case QuestSlotType::Kill_All:
        // A clear-out job shows the world map's icon of its place.
        return task.location ? LocationIconTable::GetIcon(task.location->scene, task.location->difficulty)
                             : std::string();
    case QuestSlotType::Kill_Zikhtel: return "Icon_Zikhtel";
    case QuestSlotType::Kill_Leaper: return "Icon_Leaper";
    case QuestSlotType::Kill_Flush: return "Icon_Flush";
    case QuestSlotType::CompleteQuestAdventurer: return "Icon_Adventurer";
    case QuestSlotType::GetCoordinates:
    case QuestSlotType::ShareLoot: return "Icon_Raiders";
    case QuestSlotType::Craft:
    case QuestSlotType::TakeItem: return TargetItem(task);
    default: return std::string();
    }
}

}  // namespace

// The provider passes the slot's index as the id. Priority returns it, which keeps slot order, and
// MarkSeen uses it to find the slot again.
RaiderQuestInfo::RaiderQuestInfo(const QuestTask& task, std::int64_t id, std::string description,
                                 std::string goalTitle, bool onDialogueWithRaider)
    : task_(task), id_(id), description_(std::move(description)), goalTitle_(std::move(goalTitle)),
      goalIcon_(IconOf(task)), onDialogue_(onDialogueWithRaider) {}

TaskColour RaiderQuestInfo::GoalColour() const {
    switch (task_.type) {
    case QuestSlotType::Kill_All: return TaskColour::Yellow;
    case QuestSlotType::Kill_Zikhtel:
    case QuestSlotType::Kill_Leaper:
    case QuestSlotType::Kill_Flush: return TaskColour::Red;
    case QuestSlotType::CompleteQuestAdventurer:
    case QuestSlotType::GetCoordinates:
    case QuestSlotType::ShareLoot: return TaskColour::Blue;
    default: return TaskColour::Green;
    }
}

bool RaiderQuestInfo::IsAutoComplete() const {
    return task_.type != QuestSlotType::TakeItem && task_.type != QuestSlotType::Craft;
}

// Jobs that complete by themselves answer false here however far along they are. A take-item job
// asking for 5 gives false with 4 held and true with 5.
bool RaiderQuestInfo::IsGoalReached() const { return !IsAutoComplete() && CountProgress() >= task_.count; }

std::int32_t RaiderQuestInfo::RewardExperience() const {
    return task_.type == QuestSlotType::ShareLoot ? kShareLootExperience : 0;
}

std::optional<std::string> RaiderQuestInfo::RewardMessage() const {
    return platform::LocalizationManager::GetTranslation(kRewardMessage);
}

std::int32_t RaiderQuestInfo::CountProgress() const {
    // Stored progress is ignored for take-item jobs, so their count can fall again when the player
    // uses the items up. With no inventory, or no item in the task, it is 0.
    if (task_.type != QuestSlotType::TakeItem) return task_.progress;
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory || !task_.item) return 0;
    return static_cast<std::int32_t>(inventory->GetItemCount(static_cast<std::uint32_t>(task_.item->item), false));
}

void RaiderQuestInfo::MarkSeen() {
    // The narrowing loses nothing as long as the id is a slot index.
    if (Quest* quest = Quest::Instance()) quest->MarkSlotShown(static_cast<int>(id_));
}

}  // namespace game
