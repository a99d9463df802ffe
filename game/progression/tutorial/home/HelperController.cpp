/*
 * Puts markers in the scene at the things the player's quests ask for. Quest status changes and a
 * location becoming ready lead to RefreshAll, which passes each visible quest through UpdateQuest:
 * quest to task row to helper entity, then ShowMarkers or removal. ShowMarkers finds targets in
 * the loaded location, makes a marker for each and listens for the object's interaction, which
 * removes that object's marker. State is kept per task id in markers_, and a closing location
 * empties it. Inject must fill the two lookups before a refresh can find a quest, unless a fake
 * source is set.
 */
#include "game/progression/tutorial/home/HelperController.h"

#include <algorithm>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/pickups/PickupBase.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/scene/LocationBounds.h"
#include "game/progression/quests/CountingTasks.h"
#include "game/progression/quests/CraftTasks.h"
#include "game/progression/quests/ItemInInventoryTask.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/QuestEntity.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestLookup.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskBase.h"
#include "game/progression/quests/TaskLookup.h"
#include "game/progression/tutorial/home/HelperView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Row ids 0 and 1 are no story quests of their own and never get markers.
bool IgnoredQuest(std::int64_t id) { return id == 0 || id == 1; }

std::string TextValue(const TaskData& row, std::string_view key) {
    const TaskValue* value = row.Values().Find(key);
    return value ? value->text : std::string();
}

}  // namespace

// The quest manager's and task store's answers, through the two lookups.
class HelperController::LookupQuests final : public IHelperQuests {
public:
    // Built in the controller's constructor, before Inject has set the lookups, so it keeps the
    // owner and reads its references at each call.
    explicit LookupQuests(const HelperController& owner) : owner_(owner) {}
    std::vector<Visible> VisibleQuests() const override {
        std::vector<Visible> out;
        QuestLookup* lookup = owner_.quests_.Get();
        const QuestManager* manager = lookup ? lookup->GetQuestManager() : nullptr;
        if (!manager) return out;
        // Quests in another status are listed too, with inProgress false, since UpdateQuest takes
        // that as the order to remove their markers.
        for (const IQuestEntity* quest : manager->VisibleQuests())
            if (quest) out.push_back({quest->Data().Id(), quest->State().Status() == QuestStatus::InProgress});
        return out;
    }
    const QuestData* GetQuestData(std::int64_t questId) const override {
        QuestLookup* lookup = owner_.quests_.Get();
        return lookup ? lookup->GetQuestData(questId) : nullptr;
    }
    const TaskData* GetTaskData(std::int64_t taskId) const override {
        TaskLookup* lookup = owner_.tasks_.Get();
        return lookup ? lookup->GetTaskData(taskId) : nullptr;
    }
    const TaskBase* GetTask(std::int64_t taskId) const override {
        TaskLookup* lookup = owner_.tasks_.Get();
        return lookup ? lookup->GetTask(taskId) : nullptr;
    }

private:
    const HelperController& owner_;
};

HelperController::HelperController() : lookups_(std::make_unique<LookupQuests>(*this)) {}
HelperController::~HelperController() = default;

const IHelperQuests* HelperController::Quests() const { return fake_ ? fake_ : lookups_.get(); }

void HelperController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    quests_ = controllers->Get<QuestLookup>();
    tasks_ = controllers->Get<TaskLookup>();
}

void HelperController::Subscribe() {
    framework::EventManager* bus = GetEventManager();
    // A second call adds no second set of handlers; without a bus the flag stays off, so a later
    // call can still subscribe.
    if (!bus || subscribed_) return;
    bus->Subscribe<QuestStatusEvent>(this, &HelperController::OnQuestStatus);
    bus->Subscribe<LocationSceneReadyEvent>(this, &HelperController::OnLocationReady);
    bus->Subscribe<LocationSceneClosedEvent>(this, &HelperController::OnLocationClosed);
    subscribed_ = true;
}

void HelperController::Unsubscribe() {
    framework::EventManager* bus = GetEventManager();
    if (bus && subscribed_) {
        bus->Unsubscribe<QuestStatusEvent>(this, &HelperController::OnQuestStatus);
        bus->Unsubscribe<LocationSceneReadyEvent>(this, &HelperController::OnLocationReady);
        bus->Unsubscribe<LocationSceneClosedEvent>(this, &HelperController::OnLocationClosed);
    }
    subscribed_ = false;
}

void HelperController::OnDestroy() {
    // Unsubscribed first, so that no event can put up new markers after DestroyAll.
    Unsubscribe();
    DestroyAll();
}

void HelperController::OnQuestStatus(const QuestStatusEvent&) { RefreshAll(); }
void HelperController::OnLocationReady(const LocationSceneReadyEvent&) { RefreshAll(); }
void HelperController::OnLocationClosed(const LocationSceneClosedEvent&) { DestroyAll(); }

void HelperController::RefreshAll() {
    // A copy: showing a marker may run scene code, which must not change the list under the walk.
    for (const IHelperQuests::Visible& quest : Quests()->VisibleQuests()) UpdateQuest(quest.id, quest.inProgress);
}

// Each gap on the way (no model, quest, row or entity) ends the call with the markers as they are.
// A missing row is logged once per quest, as every refresh comes through here again.
void HelperController::UpdateQuest(std::int64_t questId, bool show) {
    if (IgnoredQuest(questId)) return;
    const IHelperQuests* quests = Quests();
    HelperModel* model = GetModel();
    if (!model) return;
    const QuestData* quest = quests->GetQuestData(questId);
    if (!quest) return;
    const TaskData* row = quests->GetTaskData(quest->TaskId());
    if (!row) {
        // The table promises a row for every quest's task; one without gets no markers.
        if (reportedWithoutTask_.insert(questId).second)
            platform::Log::Warning(std::string(kTag) + " quest " + std::to_string(questId) + " names task " +
                                       std::to_string(quest->TaskId()) + ", which has no row: it gets no markers",
                                   this);
        return;
    }
    const HelperEntity* entity = model->GetHelperEntity(*row, quest->goalTitle);
    if (!entity) return;
    if (!show) {
        // Filed under the task row's id, as in ShowMarkers, not under the quest's.
        if (auto it = markers_.find(row->Id()); it != markers_.end()) {
            DestroyMarkers(it->second);
            markers_.erase(it);
        }
        return;
    }
    if (const TaskBase* task = quests->GetTask(row->Id())) ShowMarkers(*entity, *task);
}

// The row's type picks the search; for the kinds that search interactables the task's class must
// agree too, or the list is empty. Each target pairs the transform to mark with the object to
// listen to. A visited location has only a point, so no interaction removes its marker.
std::vector<HelperController::Target> HelperController::FindTargets(const TaskBase& task) const {
    std::vector<Target> targets;
    const TaskData& row = task.Data();
    if (row.Type() == TaskType::VisitLocation) {
        if (LocationBounds* bounds = LocationBounds::Instance())
            if (platform::Transform* point = bounds->marker.Get()) targets.push_back({point, nullptr});
        return targets;
    }
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return targets;
    // Walks the location's live interactables and takes those the test accepts; atAnchor marks the
    // object's focus point instead of its own transform.
    auto each = [&](auto&& matches, bool atAnchor) {
        for (const platform::WeakRef<InteractableObject>& entry : location->Interactables()) {
            InteractableObject* object = entry.Get();
            if (!object || platform::IsDestroyed(object) || !matches(*object)) continue;
            targets.push_back({atAnchor ? &object->FocusTransform() : &object->GetTransform(), object});
        }
    };
    switch (row.Type()) {
    case TaskType::CraftItemInDevice:
        if (dynamic_cast<const EndCraftingGameTask*>(&task)) {
            const std::string bench = TextValue(row, "Bench");
            each([&](const InteractableObject& o) { return HelperModel::NamesMatch(o.Name(), bench); }, true);
        }
        break;
    case TaskType::Interaction:
        if (const auto* interaction = dynamic_cast<const InteractionGameTask*>(&task)) {
            const std::string& item = interaction->TargetItemId();
            each([&](const InteractableObject& o) { return HelperModel::NamesMatch(o.Name(), item); }, true);
        }
        break;
    case TaskType::ItemInInventory:
        if (dynamic_cast<const ItemInInventoryGameTask*>(&task)) {
            const TaskValue* item = row.Values().Find("Item");
            // An Item that is missing or no number finds nothing: the break leaves the switch, and
            // the empty list is returned.
            if (!item || item->kind != TaskValue::Kind::Number) break;
            const auto id = static_cast<std::int64_t>(item->number);
            each(
                [&](const InteractableObject& o) {
                    const auto* pickup = dynamic_cast<const PickupBase*>(&o);
                    // Two pickups of the wanted item, one of them not open to interaction, give
                    // one target. The check is made only at lookup, so a pickup that opens up
                    // later waits for a lookup after the markers are gone.
                    return pickup && static_cast<std::int64_t>(pickup->itemId) == id && o.CanInteract();
                },
                false);
        }
        break;
    default:
        break;
    }
    return targets;
}

void HelperController::ShowMarkers(const HelperEntity& entity, const TaskBase& task) {
    const std::int64_t taskId = task.Data().Id();
    // Creates an empty entry for a new task; if no target is found it stays empty, so the next
    // refresh searches again.
    TaskMarkers& list = markers_[taskId];
    const bool shown = std::any_of(list.markers.begin(), list.markers.end(), [](const auto& marker) {
        return marker.Get() && !platform::IsDestroyed(marker.Get());
    });
    // One live marker is enough to stop here. With three objects marked and two of them used, a
    // refresh leaves the one marker; once the third is used, the next refresh searches afresh.
    if (shown) return;
    // Looked up only when the markers are due: a refresh with every marker up
    // walks no interactables.
    const std::vector<Target> targets = FindTargets(task);
    // Only dead references are left here. The listeners stay, and Listen skips objects already
    // listened to.
    list.markers.clear();
    for (const Target& target : targets) {
        platform::Transform* anchor = target.anchor.Get();
        if (!anchor || platform::IsDestroyed(anchor)) continue;
        HelperView* marker = CreateMarker(entity, *anchor);
        // Without a marker there is nothing to remove, so the object is not listened to either.
        if (!marker) continue;
        list.markers.emplace_back(marker);
        Listen(taskId, list, target);
    }
}

void HelperController::Listen(std::int64_t taskId, TaskMarkers& list, const Target& target) {
    InteractableObject* source = target.source.Get();
    if (!source) return;
    // Dead entries first, so that a new object at a dead one's address is no repeat.
    std::erase_if(list.listeners, [](const Listener& l) { return !l.source.Get(); });
    // Markers can be rebuilt while an object's listener is still held; a second connection would
    // call RemoveMarkers twice for one interaction.
    const bool listening = std::any_of(list.listeners.begin(), list.listeners.end(),
                                       [&](const Listener& l) { return l.source.Get() == source; });
    if (listening) return;
    platform::WeakRef<HelperController> self(this);
    platform::WeakRef<platform::Transform> anchor = target.anchor;
    Listener listener{source, anchor, {}};
    // Holds the task id and weak references, not the list: by the time the object is used the
    // entry may have been erased, so RemoveMarkers looks it up again. The anchor limits the
    // removal to this object's marker.
    listener.connection = source->Interacted.Connect([self, taskId, anchor](InteractableObject&) {
        if (HelperController* controller = self.Get()) controller->RemoveMarkers(taskId, anchor.Get());
    });
    list.listeners.push_back(std::move(listener));
}

HelperView* HelperController::CreateMarker(const HelperEntity& entity, platform::Transform& target) {
    const HelperView* prototype = markerTemplate.Get();
    if (!prototype) {
        platform::Log::Error(std::string(kTag) + " no marker template: no marker is shown", this);
        return nullptr;
    }
    platform::GameObject& root = EnsureRoot();
    HelperView& marker =
        platform::Instantiate(*prototype, target.Position(), platform::Quaternion::Identity(), &root.GetTransform());
    // The template itself may be inactive; the copy must not be.
    marker.GetGameObject().SetActive(true);
    marker.Initialize(entity, target);
    // An exit's marker hangs on its target and moves with it; the others stay under the shared
    // root.
    if (entity.Type == HelperType::LocationExit) marker.GetTransform().SetParent(&target, true);
    return &marker;
}

platform::GameObject& HelperController::EnsureRoot() {
    if (platform::GameObject* root = root_.Get(); root && !platform::IsDestroyed(root)) return *root;
    platform::GameObject& made = platform::GameObject::Create(kRootName);
    // The root outlives scene loads, and so do the markers under it, which is why OnLocationClosed
    // has to destroy them.
    platform::DontDestroyOnLoad(made);
    root_ = &made;
    return made;
}

void HelperController::RemoveMarkers(std::int64_t taskId, const platform::Transform* target) {
    auto it = markers_.find(taskId);
    if (it == markers_.end()) return;
    TaskMarkers& list = it->second;
    for (platform::WeakRef<HelperView>& entry : list.markers) {
        HelperView* marker = entry.Get();
        if (marker && !platform::IsDestroyed(marker) && marker->Target() == target) {
            platform::Destroy(marker->GetGameObject());
            // Emptied at once, so the erase below drops the entry even if the object is destroyed
            // only later.
            entry.Reset();
        }
    }
    std::erase_if(list.markers,
                  [](const auto& entry) { return !entry.Get() || platform::IsDestroyed(entry.Get()); });
    // The object's marker is gone, and so is the reason to listen to it.
    std::erase_if(list.listeners, [&](const Listener& l) { return !l.source.Get() || l.anchor.Get() == target; });
}

// Empties the list but leaves its map entry, so DestroyAll can call it while walking the map; the
// callers drop the entry afterwards.
void HelperController::DestroyMarkers(TaskMarkers& list) {
    for (platform::WeakRef<HelperView>& entry : list.markers)
        if (HelperView* marker = entry.Get(); marker && !platform::IsDestroyed(marker))
            platform::Destroy(marker->GetGameObject());
    list.markers.clear();
    list.listeners.clear();
}

void HelperController::DestroyAll() {
    for (auto& [taskId, list] : markers_) DestroyMarkers(list);
    markers_.clear();
}

// A task with no entry gives an empty list; references to destroyed markers are skipped, not
// removed, as the method is const.
std::vector<HelperView*> HelperController::Markers(std::int64_t taskId) const {
    std::vector<HelperView*> out;
    if (auto it = markers_.find(taskId); it != markers_.end())
        for (const auto& entry : it->second.markers)
            if (HelperView* marker = entry.Get(); marker && !platform::IsDestroyed(marker)) out.push_back(marker);
    return out;
}

std::size_t HelperController::Listened(std::int64_t taskId) const {
    auto it = markers_.find(taskId);
    if (it == markers_.end()) return 0;
    // Counts open connections, not entries: two listeners with one disconnected give 1.
    return static_cast<std::size_t>(std::count_if(it->second.listeners.begin(), it->second.listeners.end(),
                                                  [](const Listener& l) { return l.connection.Connected(); }));
}

}  // namespace game
