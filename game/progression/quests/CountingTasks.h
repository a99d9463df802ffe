#pragma once
// The task kinds that count one bus event each, plus the enter-the-game task.
// Each names the event it hears (Event) and its handler (OnEvent); the
// TaskFactory subscribes it and unsubscribes it when it completes.
// "target" is the row's goal count; "progress" raises ProgressChanged.

#include <cstdint>
#include <string>

#include "game/core/events/PlayerActionEvents.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/core/events/AdEvents.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "game/progression/quests/TaskBase.h"

namespace game {

// Kind 1: NPC quests of "NPC" (any NPC when empty); target from "Count" (default 1).
class NpcQuestGameTask final : public TaskBase {
public:
    using Event = NpcQuestCompletedEvent;
    NpcQuestGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);

private:
    std::string npc_;
    std::int32_t target_;
};

// Kind 2: the location "Scene" (any when empty) was cleared.
class ClearLocationGameTask final : public TaskBase, public ITargetable {
public:
    using Event = LocationClearedEvent;
    ClearLocationGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);
    std::string Target() const override { return locKey_; }

private:
    std::string scene_;
    std::string locKey_;
};

// Kind 3: a trade with "NPC" (any when empty or "Any").
class TradeGameTask final : public TaskBase {
public:
    using Event = TradeCompletedEvent;
    TradeGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);

private:
    std::string npc_;
};

// Kind 5: received items of id "Item"; adds the event's count.
class RecieveGameTask final : public TaskBase, public ICountable {
public:
    using Event = ItemEventRecord;
    RecieveGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }

private:
    std::int64_t item_;
    std::string source_;
};

// Kind 7: visits of the location "Scene".
class VisitLocation final : public TaskBase {
public:
    using Event = LocationSceneStartedEvent;
    VisitLocation(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);

private:
    std::string scene_;
};

// Kind 8: building parts "Item" built; 1 per event whatever its count.
class BuildGameTask final : public TaskBase, public ICountable {
public:
    using Event = BuildingPartBuiltEvent;
    BuildGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }

private:
    std::string item_;
};

// Kind 15: kills of "Enemy"; with "Scene" set, kills elsewhere are ignored entirely.
class KillGameTask final : public TaskBase, public ICountable, public ITargetable {
public:
    using Event = EnemyKilledEvent;
    KillGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }
    std::string Target() const override { return enemy_; }

private:
    std::string enemy_;
    std::string scene_;
};

// Kind 16: devices "Item" installed.
class InstallDeviceGameTask final : public TaskBase {
public:
    using Event = BuildingCreatedEvent;
    InstallDeviceGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);

private:
    std::string item_;
};

// Kind 17: any bunker password found.
class GameTaskFindPassword final : public TaskBase {
public:
    using Event = GetBunkerPasswordEvent;
    using TaskBase::TaskBase;
    void OnEvent(const Event&) { Complete(); }
};

// Kind 18: any share with the raiders.
class ShareWithRaidersGameTask final : public TaskBase {
public:
    using Event = ShareWithRaidersEvent;
    using TaskBase::TaskBase;
    void OnEvent(const Event&) { Complete(); }
};

// Kind 31: uses of the trigger "Item" in "Scene" (either any when empty).
class InteractionGameTask final : public TaskBase {
public:
    using Event = TriggerUsedEvent;
    InteractionGameTask(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);
    const std::string& TargetItemId() const { return item_; }
    std::int32_t CurrentCount() const { return State().Count; }
    std::int32_t TargetCount() const { return Data().Count(); }

private:
    std::string item_;
    std::string scene_;
};

// Kind 35: complete as soon as it is made; hears nothing.
class EnterInGameTask final : public TaskBase {
public:
    EnterInGameTask(const TaskData& data, TaskState& state);
};

// Kind 37: watched ads, counted from the result of each show (AdsCallback):
// only a show that finished counts, and the start of a show (AdsWatch) never
// does. A target of 0 completes on the first one.
class ViewAdsTask final : public TaskBase {
public:
    using Event = AdsCallback;
    using TaskBase::TaskBase;
    void OnEvent(const Event& e);
};

// Kind 38: arrivals at the map location "LocationId".
class ArriveToLocation final : public TaskBase {
public:
    using Event = OpenSceneLocationEvent;
    ArriveToLocation(const TaskData& data, TaskState& state);
    void OnEvent(const Event& e);

private:
    std::string locationId_;
};

} // namespace game
