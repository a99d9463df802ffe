/*
 * Implements quest tasks that finish on game events. A constructor reads the task's parameters,
 * OnEvent compares an event with them, and a match either completes the task or raises the count
 * in its TaskState until the target is reached. EnterInGameTask differs: it needs no event and
 * completes while being constructed. Where a parameter is optional, leaving it empty accepts any
 * value.
 */
#include "game/progression/quests/CountingTasks.h"

namespace game {
namespace {

// Adds to the count, reports progress, and completes once the target is reached.
void CountUp(TaskBase& task, TaskState& state, std::int32_t by, std::int32_t target) {
    state.Count += by;
    // Progress is reported before completion, so listeners see the final count first.
    task.OnProgressChanged();
    if (state.Count >= target) task.Complete();
}

} // namespace

NpcQuestGameTask::NpcQuestGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state),
      npc_(TaskValueReader(data).OptionalText("NPC")),
      target_(static_cast<std::int32_t>(TaskValueReader(data).OptionalNumber("Count", 1))) {}

void NpcQuestGameTask::OnEvent(const Event& e) {
    if (npc_.empty() || e.NpcName == npc_) {
        MutableState().Count += 1;
        OnProgressChanged();
    }
    // Tested outside the match, so a task whose count is already full completes on the next event
    // even if that names another NPC.
    if (State().Count >= target_) Complete();
}

ClearLocationGameTask::ClearLocationGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state),
      scene_(TaskValueReader(data).OptionalText("Scene")),
      locKey_(TaskValueReader(data).OptionalText("LocKey")) {}

void ClearLocationGameTask::OnEvent(const Event& e) {
    // No count is kept: the first matching location completes the task.
    if (scene_.empty() || e.LocationName == scene_) Complete();
}

TradeGameTask::TradeGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state), npc_(TaskValueReader(data).OptionalText("NPC")) {}

void TradeGameTask::OnEvent(const Event& e) {
    // An empty name and the word Any both accept every trader.
    if (npc_.empty() || npc_ == "Any" || e.TraderName == npc_) Complete();
}

RecieveGameTask::RecieveGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state), item_(TaskValueReader(data).RequiredNumber("Item")) {
    if (const TaskValue* source = data.Values().Find("Source")) source_ = source->text;
}

void RecieveGameTask::OnEvent(const Event& e) {
    if (e.Target == item_) {
        // Adds the whole amount received, so the count can pass the goal: at 3 of 5, receiving 4
        // gives 7 and completes.
        MutableState().Count += e.Count;
        OnProgressChanged();
    }
    if (State().Count >= GoalCount()) Complete();
}

VisitLocation::VisitLocation(const TaskData& data, TaskState& state)
    : TaskBase(data, state), scene_(TaskValueReader(data).RequiredText("Scene")) {}

void VisitLocation::OnEvent(const Event& e) {
    // Another location leaves before the completion test, so only a matching visit can complete
    // the task. With a goal of 2, the first visit leaves the count at 1 and the second completes.
    if (e.Location != scene_) return;
    MutableState().Count += 1;
    if (State().Count >= GoalCount()) Complete();
}

BuildGameTask::BuildGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state), item_(TaskValueReader(data).RequiredText("Item")) {}

void BuildGameTask::OnEvent(const Event& e) {
    if (e.PartId == item_) {
        MutableState().Count += 1;
        OnProgressChanged();
    }
    // As with the NPC task, a count already full completes here whatever part was built.
    if (State().Count >= GoalCount()) Complete();
}

KillGameTask::KillGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state),
      enemy_(TaskValueReader(data).RequiredText("Enemy")),
      scene_(TaskValueReader(data).OptionalText("Scene")) {}

void KillGameTask::OnEvent(const Event& e) {
    // True for an empty scene and for one of whitespace only; both mean that kills count in every
    // scene.
    const bool blank = scene_.find_first_not_of(" \t\r\n") == std::string::npos;
    // With a scene set, a kill elsewhere is dropped before the completion test. A kill of another
    // enemy in the right scene still reaches it.
    if (!blank && e.SceneName != scene_) return;
    if (e.EnemyId == enemy_) {
        MutableState().Count += 1;
        OnProgressChanged();
    }
    if (State().Count >= GoalCount()) Complete();
}

InstallDeviceGameTask::InstallDeviceGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state), item_(TaskValueReader(data).RequiredText("Item")) {}

void InstallDeviceGameTask::OnEvent(const Event& e) {
    if (e.Name == item_) {
        MutableState().Count += 1;
        OnProgressChanged();
    }
    if (State().Count >= GoalCount()) Complete();
}

InteractionGameTask::InteractionGameTask(const TaskData& data, TaskState& state)
    : TaskBase(data, state),
      item_(TaskValueReader(data).OptionalText("Item")),
      scene_(TaskValueReader(data).OptionalText("Scene")) {}

void InteractionGameTask::OnEvent(const Event& e) {
    // Both filters must pass, and an empty one always does. With neither set, each interaction
    // counts.
    if ((item_.empty() || e.Target == item_) && (scene_.empty() || e.Location == scene_))
        CountUp(*this, MutableState(), 1, GoalCount());
}

EnterInGameTask::EnterInGameTask(const TaskData& data, TaskState& state) : TaskBase(data, state) {
    // The count is filled before completing, so the state reads as a reached goal.
    MutableState().Count = GoalCount();
    Complete();
}

void ViewAdsTask::OnEvent(const Event& e) {
    if (!e.Finished) return;
    if (State().Count < GoalCount()) {
        MutableState().Count += 1;
        // Equality is enough, because the count rises by one from below the goal: with a goal of
        // 3, the step from 2 to 3 completes.
        if (State().Count == GoalCount()) Complete();
    } else {
        // The count was already at the goal when the ad finished, so the task completes without
        // raising it further.
        Complete();
    }
}

ArriveToLocation::ArriveToLocation(const TaskData& data, TaskState& state)
    : TaskBase(data, state), locationId_(TaskValueReader(data).RequiredText("LocationId")) {}

void ArriveToLocation::OnEvent(const Event& e) {
    // Ids must match exactly, and other arrivals neither count nor complete.
    if (e.Id != locationId_) return;
    MutableState().Count += 1;
    if (State().Count >= GoalCount()) Complete();
}

} // namespace game
