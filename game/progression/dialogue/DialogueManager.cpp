/*
 * Turns main-plot quest completions into a queue of dialogue ids, with the rows looked up in a
 * table copied by LoadData. InternalInit empties the queue and connects to the bus; each accepted
 * completion is queued and then raised through DialogueActivated for listeners.
 */
#include "game/progression/dialogue/DialogueManager.h"

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"

namespace game {

DialogueManager::DialogueManager() = default;

DialogueManager::~DialogueManager() {
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<QuestStatusEvent>(this, &DialogueManager::OnQuestStatusChanged);
}

void DialogueManager::LoadData() { table_ = GetLoader<DialogueDataLoader>().GetData().Entities(); }

void DialogueManager::CreateNewState() { state_ = DialogueManagerState(GetLoader<DialogueDataLoader>().GetData()); }

void DialogueManager::InternalInit() {
    quests_ = &CoreManager()->GetManager<QuestManager>();
    queue_.clear();
    announced_.clear();
    bus_ = platform::WeakRef<framework::EventManager>(CoreManager()->GameEvent());
    if (framework::EventManager* bus = bus_.Get()) bus->Subscribe<QuestStatusEvent>(this, &DialogueManager::OnQuestStatusChanged);
}

void DialogueManager::OnQuestStatusChanged(const QuestStatusEvent& e) {
    // Other quest types and statuses leave before the id is remembered, so they cannot use up a
    // quest's one announcement.
    if (!e.IsValid() || e.Kind != QuestType::MainPlot || e.Status != QuestEventStatus::Completed) return;
    const std::int64_t questId = e.LongId();
    // The second announcement of the same completion.
    if (!announced_.insert(questId).second) return;
    const QuestData* quest = quests_ ? quests_->GetQuestData(questId) : nullptr;
    if (!quest) return;
    const auto row = table_.find(quest->dialogueId);
    if (row == table_.end() || row->second.Phrases().empty()) return;
    queue_.push_back(quest->dialogueId);
    Log("[DialogueManager] Dialogue " + std::to_string(quest->dialogueId) + " queued for quest " +
        std::to_string(questId));
    // Raised after the push, so a listener may already take the dialogue from the queue inside
    // this call.
    DialogueActivated.Invoke(row->second);
}

bool DialogueManager::TryDequeueDialogue(DialogueData& dialogue) {
    if (queue_.empty()) return false;
    const std::int64_t id = queue_.front();
    queue_.pop_front();
    const auto row = table_.find(id);
    if (row == table_.end()) return false;
    dialogue = row->second;
    return true;
}

void DialogueManager::SkipDialogue(std::int64_t dialogueId) {
    // Only the head is compared: with 7 and 9 waiting, skipping 9 changes nothing.
    if (!queue_.empty() && queue_.front() == dialogueId) queue_.pop_front();
}

void DialogueManager::CompleteDialogue(std::int64_t dialogueId) {
    if (!queue_.empty() && queue_.front() == dialogueId) queue_.pop_front();
    // Published even when the id was not at the head, as happens when TryDequeueDialogue has
    // already removed it.
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(DialogueFinishedEvent(dialogueId));
}

} // namespace game
