#pragma once
// Queues the dialogue of each main-plot quest that completes, for the dialogue
// window to play one after another; the window takes the head, skips it or
// completes it, and a completion tells the bus (DialogueFinishedEvent).
//
// The quest manager announces every completion twice; a quest queues its
// dialogue on the first announcement only. The queue lives in memory: a
// dialogue still waiting when the game ends is not shown later. The saved state
// under "dialogues_state" is made once, one false flag per dialogue, and is not
// written by the manager.
//
// Main thread only; DialogueActivated runs inside the quest manager's
// announcement.

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string_view>

#include "game/core/state/SavedStateManager.h"
#include "game/progression/dialogue/DialogueData.h"
#include "framework/events/EventManager.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class QuestManager;
struct QuestStatusEvent;

class DialogueManager final : public SavedStateManager<DialogueManagerState> {
    HF_TYPE_BODY(DialogueManager)
public:
    static constexpr const char* kSaveKey = "dialogues_state";
    using ActivatedDelegate = platform::Event<const DialogueData&>::DelegateType;

    DialogueManager();
    ~DialogueManager() override;

    std::string_view SaveKey() const override { return kSaveKey; }

    void AddDialogueActivated(const ActivatedDelegate& listener) { DialogueActivated.Add(listener); }
    void RemoveDialogueActivated(const ActivatedDelegate& listener) { DialogueActivated.Remove(listener); }

    // Takes the head of the queue; false when the queue is empty or the head has
    // no row (that id is dropped all the same).
    bool TryDequeueDialogue(DialogueData& dialogue);
    // Drops the head when it is this id.
    void SkipDialogue(std::int64_t dialogueId);
    // Drops the head when it is this id, and tells the bus the dialogue was played.
    void CompleteDialogue(std::int64_t dialogueId);

    const std::deque<std::int64_t>& Queue() const { return queue_; }
    const DialogueManagerState& State() const { return state_; }
    const std::map<std::int64_t, DialogueData>& Table() const { return table_; }

    platform::Event<const DialogueData&> DialogueActivated;

protected:
    void LoadData() override;
    void CreateNewState() override;
    void InternalInit() override;

private:
    void OnQuestStatusChanged(const QuestStatusEvent& e);

    std::map<std::int64_t, DialogueData> table_;
    std::deque<std::int64_t> queue_;
    // Quests whose completion has queued its dialogue in this run.
    std::set<std::int64_t> announced_;
    QuestManager* quests_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(DialogueManager, "Survival.CoreLogic.Dialogues.DialogueManager", HF_BASES(StateManagerBase), .module = "Game")

} // namespace game
