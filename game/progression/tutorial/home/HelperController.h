#pragma once
// Shows the quest helper markers on a location: a label over each object the
// player has to use for a story quest in progress (or over the exit, for a
// quest that asks to visit a place). Every quest status change and every
// location start shows what is missing and drops the markers of quests no
// longer in progress; using a marked object removes that task's marker on it;
// closing the location removes them all.
//
// Markers live under the root "HelperEntities", which outlives scene loads;
// exit markers sit under their target and go with it. The controller keeps
// weak references to markers, targets and the objects it listens to, so a
// destroyed one is skipped. It listens to a marked object's completed
// interactions once per object and task, and stops when that marker goes, when
// the task's markers go, or with the controller. A visible quest whose task
// has no row gets no markers, and is logged once.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/progression/tutorial/home/HelperModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Transform;
}

namespace game {

class HelperView;
class InteractableObject;
class QuestLookup;
class TaskBase;
class TaskLookup;
struct LocationSceneClosedEvent;
struct LocationSceneReadyEvent;
struct QuestData;
struct QuestStatusEvent;
struct TaskData;

// What the markers ask of the quests and tasks: the quest and task lookups by
// default, a fake in tests.
class IHelperQuests {
public:
    struct Visible {
        std::int64_t id = 0;
        bool inProgress = false;
    };
    virtual ~IHelperQuests() = default;
    // The quests in progress or completed, in the quest manager's order.
    virtual std::vector<Visible> VisibleQuests() const = 0;
    virtual const QuestData* GetQuestData(std::int64_t questId) const = 0;
    virtual const TaskData* GetTaskData(std::int64_t taskId) const = 0;
    // The task already made for the id, else one built for it.
    virtual const TaskBase* GetTask(std::int64_t taskId) const = 0;
};

class HelperController : public framework::SceneController<HelperModel> {
    HF_TYPE_BODY(HelperController)
public:
    static constexpr const char* kTag = "[HelperController]";
    static constexpr const char* kRootName = "HelperEntities";

    // Scene settings: the marker every label is copied from.
    platform::WeakRef<HelperView> markerTemplate;

    HelperController();
    ~HelperController() override;

    // Tests hand in their own quests; null goes back to the lookups.
    void UseQuests(const IHelperQuests* quests) { fake_ = quests; }

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // Shows the markers of every quest in progress, drops those of the others.
    void RefreshAll();
    // One quest: its task's markers shown, or destroyed when !show.
    void UpdateQuest(std::int64_t questId, bool show);
    // Every marker destroyed, every listener dropped.
    void DestroyAll();
    // The task's markers whose target is `target` destroyed, the rest kept.
    void RemoveMarkers(std::int64_t taskId, const platform::Transform* target);

    // The live markers of a task, in creation order.
    std::vector<HelperView*> Markers(std::int64_t taskId) const;
    // The objects whose completed uses the task listens to.
    std::size_t Listened(std::int64_t taskId) const;
    platform::GameObject* Root() const { return root_.Get(); }

    void OnQuestStatus(const QuestStatusEvent& e);
    void OnLocationReady(const LocationSceneReadyEvent& e);
    void OnLocationClosed(const LocationSceneClosedEvent& e);

protected:
    void OnDestroy() override;

private:
    struct Target {
        platform::WeakRef<platform::Transform> anchor;
        // The object whose completed use removes the marker; none for the exit.
        platform::WeakRef<InteractableObject> source;
    };
    struct Listener {
        platform::WeakRef<InteractableObject> source;
        platform::WeakRef<platform::Transform> anchor;
        platform::Connection connection;
    };
    struct TaskMarkers {
        std::vector<platform::WeakRef<HelperView>> markers;
        std::vector<Listener> listeners;
    };

    std::vector<Target> FindTargets(const TaskBase& task) const;
    void ShowMarkers(const HelperEntity& entity, const TaskBase& task);
    void Listen(std::int64_t taskId, TaskMarkers& list, const Target& target);
    HelperView* CreateMarker(const HelperEntity& entity, platform::Transform& target);
    platform::GameObject& EnsureRoot();
    static void DestroyMarkers(TaskMarkers& list);

    class LookupQuests;

    const IHelperQuests* Quests() const;

    const IHelperQuests* fake_ = nullptr;
    std::unique_ptr<LookupQuests> lookups_;
    platform::WeakRef<QuestLookup> quests_;
    platform::WeakRef<TaskLookup> tasks_;
    platform::WeakRef<platform::GameObject> root_;
    std::map<std::int64_t, TaskMarkers> markers_;
    std::set<std::int64_t> reportedWithoutTask_;
    bool subscribed_ = false;
};
HF_TYPE(HelperController, "Survival.Helpers.HelperController", HF_BASES(framework::SceneController<HelperModel>),
        .module = "Game")
HF_RECORD(HelperController, markerTemplate)

}  // namespace game
