/*
 * Turns a task row and its saved state into a live task, then wires that task to whatever drives
 * its count. Make picks the class from the row's kind, Attach subscribes the task and stores the
 * matching unsubscribe step in it, and OnTaskCreated then announces it. BusSubscriber and Make
 * switch over the same kinds and must agree on the class of each. The tasks keep working on the
 * caller's TaskState, while rows looked up by id come from the factory's own table.
 */
#include "game/progression/quests/TaskFactory.h"

#include "framework/events/EventManager.h"
#include "game/core/ApplicationEventHub.h"
#include "game/items/InventoryManager.h"
#include "game/progression/quests/CountingTasks.h"
#include "game/progression/quests/CraftTasks.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

// Subscribes a counting kind to its event and returns what unsubscribes it.
template <class K>
std::function<void()> SubscribeOnBus(framework::EventManager& bus, TaskBase& task) {
    // The cast is unchecked, so it holds only while BusSubscriber names the same class for a kind
    // that Make builds for it. A mismatch would compile and then call OnEvent on an object of
    // another type.
    auto* typed = static_cast<K*>(&task);
    bus.Subscribe<typename K::Event>(typed, &K::OnEvent);
    platform::WeakRef<framework::EventManager> weakBus(&bus);
    platform::WeakRef<TaskBase> weakTask(&task);
    // Both ends are held weakly because the bus or the task may be gone when this runs; the raw
    // typed pointer is used only after weakTask has shown the task is alive.
    return [weakBus, weakTask, typed] {
        if (weakBus && weakTask) weakBus->Unsubscribe<typename K::Event>(typed, &K::OnEvent);
    };
}

using Subscriber = std::function<void()> (*)(framework::EventManager&, TaskBase&);

template <class K>
Subscriber SubscriberOf() {
    return &SubscribeOnBus<K>;
}

// Picks the subscribe function for a kind, or null for one that does not listen on the bus.
// EnterInGame and SpendTimeInGame are left out because Attach deals with them before it asks here.
// A new counting kind needs a case both here and in Make; with a case in Make alone it would be
// built but would never hear its event.
Subscriber BusSubscriber(TaskType type) {
    switch (type) {
    case TaskType::CompleteNpcQuest: return SubscriberOf<NpcQuestGameTask>();
    case TaskType::ClearLocation: return SubscriberOf<ClearLocationGameTask>();
    case TaskType::TradeWithNPC: return SubscriberOf<TradeGameTask>();
    case TaskType::RecieveItem: return SubscriberOf<RecieveGameTask>();
    case TaskType::VisitLocation: return SubscriberOf<VisitLocation>();
    case TaskType::BuildHouseElement: return SubscriberOf<BuildGameTask>();
    case TaskType::RepairObject: return SubscriberOf<RepairGameTask>();
    case TaskType::CraftItemInDevice: return SubscriberOf<EndCraftingGameTask>();
    case TaskType::KillEnemy: return SubscriberOf<KillGameTask>();
    case TaskType::InstallDevice: return SubscriberOf<InstallDeviceGameTask>();
    case TaskType::FindBunkerPassword: return SubscriberOf<GameTaskFindPassword>();
    case TaskType::ShareWithRaiders: return SubscriberOf<ShareWithRaidersGameTask>();
    case TaskType::Interaction: return SubscriberOf<InteractionGameTask>();
    case TaskType::ItemInInventory: return SubscriberOf<ItemInInventoryGameTask>();
    case TaskType::CraftUpgrade: return SubscriberOf<CraftUpgradeTask>();
    case TaskType::StartCraftItemInDevice: return SubscriberOf<StartCraftingGameTask>();
    case TaskType::ViewAds: return SubscriberOf<ViewAdsTask>();
    case TaskType::ArriveToLocation: return SubscriberOf<ArriveToLocation>();
    default: return nullptr;
    }
}

} // namespace

TaskFactory::TaskFactory(std::map<std::int64_t, TaskData> table, TaskFactoryContext context)
    : table_(std::move(table)), context_(std::move(context)) {
    // Fills the gaps in the context once, so Make can use these three without null checks. The
    // pointer to gameStatistics_ stays valid because the factory cannot be copied or moved.
    if (!context_.statistics) context_.statistics = &gameStatistics_;
    if (!context_.inventoryCount)
        context_.inventoryCount = [](std::uint32_t itemId) -> std::int32_t {
            const InventoryManager* inventory = InventoryManager::Current();
            // Without an inventory manager the player counts as holding none of the item. The
            // manager is looked up on each read, so one created later is picked up.
            return inventory ? static_cast<std::int32_t>(inventory->GetItemCount(itemId, false)) : 0;
        };
    if (!context_.clock) context_.clock = [] { return services::TimeService::UtcNow(); };
}

TaskFactory::~TaskFactory() = default;

const TaskData* TaskFactory::GetTaskData(std::int64_t id) const {
    auto it = table_.find(id);
    return it == table_.end() ? nullptr : &it->second;
}

// An unknown id throws, whereas a known row of a kind without a class gives null from the overload
// below, so callers have two failures to tell apart.
std::unique_ptr<TaskBase> TaskFactory::CreateTask(TaskState& state, ITaskContainer* container) {
    const TaskData* row = GetTaskData(state.Id);
    if (!row) throw NoTaskException(state.Id);
    return CreateTask(*row, state, container);
}

// Only constructs: nothing is subscribed or announced here, which is what lets CheckRow use it for
// a trial build.
std::unique_ptr<TaskBase> TaskFactory::Make(const TaskData& row, TaskState& state) const {
    const ITaskStatistics& statistics = *context_.statistics;
    switch (row.Type()) {
    case TaskType::CompleteNpcQuest: return std::make_unique<NpcQuestGameTask>(row, state);
    case TaskType::ClearLocation: return std::make_unique<ClearLocationGameTask>(row, state);
    case TaskType::TradeWithNPC: return std::make_unique<TradeGameTask>(row, state);
    case TaskType::RecieveItem: return std::make_unique<RecieveGameTask>(row, state);
    case TaskType::VisitLocation: return std::make_unique<VisitLocation>(row, state);
    case TaskType::BuildHouseElement: return std::make_unique<BuildGameTask>(row, state);
    case TaskType::RepairObject: return std::make_unique<RepairGameTask>(row, state, statistics);
    case TaskType::CraftItemInDevice: return std::make_unique<EndCraftingGameTask>(row, state, statistics);
    case TaskType::KillEnemy: return std::make_unique<KillGameTask>(row, state);
    case TaskType::InstallDevice: return std::make_unique<InstallDeviceGameTask>(row, state);
    case TaskType::FindBunkerPassword: return std::make_unique<GameTaskFindPassword>(row, state);
    case TaskType::ShareWithRaiders: return std::make_unique<ShareWithRaidersGameTask>(row, state);
    case TaskType::Interaction: return std::make_unique<InteractionGameTask>(row, state);
    case TaskType::ItemInInventory:
        return std::make_unique<ItemInInventoryGameTask>(row, state, context_.inventoryCount);
    case TaskType::CraftUpgrade: return std::make_unique<CraftUpgradeTask>(row, state, statistics);
    case TaskType::StartCraftItemInDevice: return std::make_unique<StartCraftingGameTask>(row, state, statistics);
    case TaskType::EnterInGame: return std::make_unique<EnterInGameTask>(row, state);
    case TaskType::SpendTimeInGame: return std::make_unique<SpendTimeInGameTask>(row, state, context_.clock);
    case TaskType::ViewAds: return std::make_unique<ViewAdsTask>(row, state);
    case TaskType::ArriveToLocation: return std::make_unique<ArriveToLocation>(row, state);
    default: return nullptr;
    }
}

bool TaskFactory::CheckRow(const TaskData& row) const {
    // The trial task writes to this throwaway state, so no real progress is touched. The task is a
    // temporary that dies within the return statement, before the state it refers to.
    TaskState scratch(row.Id());
    return Make(row, scratch) != nullptr;
}

std::unique_ptr<TaskBase> TaskFactory::CreateTask(const TaskData& row, TaskState& state, ITaskContainer* container) {
    std::unique_ptr<TaskBase> task = Make(row, state);
    if (!task) return nullptr;
    // Listeners of OnTaskCreated get a task that is already subscribed. A kind without a class has
    // returned null above and raises no event.
    Attach(*task, container);
    OnTaskCreated.Invoke(*task);
    return task;
}

void TaskFactory::Attach(TaskBase& task, ITaskContainer* container) {
    const TaskType type = task.Data().Type();
    // This kind is complete by the time it has been made, so neither a subscription nor a
    // completion handler would have anything to do.
    if (type == TaskType::EnterInGame) return;

    if (type == TaskType::SpendTimeInGame) {
        auto* timed = static_cast<SpendTimeInGameTask*>(&task);
        // The same delegate value is used to add and to remove, so the removal matches the handler
        // that was added.
        const platform::Delegate<void()> onSecond(timed, &SpendTimeInGameTask::OnSecond);
        if (platform::Event<>* action = context_.secondAction) {
            action->Add(onSecond);
            // The action is captured as a raw pointer, which relies on the caller keeping it alive
            // longer than the tasks. The hub in the next branch carries no such promise and is
            // therefore held weakly.
            task.SetDetach([action, onSecond] { action->Remove(onSecond); });
        } else if (ApplicationEventHub* hub = ApplicationEventHub::Instance()) {
            hub->secondAction.Add(onSecond);
            platform::WeakRef<ApplicationEventHub> weakHub(hub);
            task.SetDetach([weakHub, onSecond] {
                if (weakHub) weakHub->secondAction.Remove(onSecond);
            });
        }
    } else if (context_.bus) {
        // Without a bus the task is still created, but no event reaches it and it gets no detach
        // step.
        if (Subscriber subscribe = BusSubscriber(type)) task.SetDetach(subscribe(*context_.bus, task));
    }

    if (type == TaskType::ItemInInventory) {
        // Its count can fall again, so it listens until its owner is done.
        if (container) {
            platform::WeakRef<TaskBase> weakTask(&task);
            // The container may outlive the task, so its handler holds the task weakly and does
            // nothing once it is gone.
            container->OnTasksCompleted.Connect([weakTask] {
                if (TaskBase* live = weakTask.Get()) live->Detach();
            }).Release();
        }
        // Leaving here skips the completion handler below, so reaching the target does not end the
        // subscription. For example, a task for 5 items that sees 5 and then 3 still hears the
        // second change.
        return;
    }
    platform::WeakRef<TaskBase> weakTask(&task);
    task.OnCompleted.Connect([weakTask] {
        if (TaskBase* live = weakTask.Get()) live->Detach();
    }).Release();
}

} // namespace game
