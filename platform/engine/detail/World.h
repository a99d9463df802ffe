#pragma once
// The engine's object world: every GameObject, the scenes, the start queue and the
// per-frame lists, the invoke timers and the destroy queue. Internal to the engine;
// game code goes through GameObject, Behaviour, Transform and ObjectApi.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/detail/OrderedList.h"
#include "platform/engine/detail/SceneData.h"
#include "platform/runtime/WeakRef.h"

namespace platform::detail {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects and components.
    // A new root of scene, or a new last child of parent (then in parent's scene).
    GameObject& CreateObject(std::string name, SceneData* scene, Transform* parent = nullptr);
    // Flags of objects still being built in a staging scene, set without callbacks.
    void SetStagedActive(GameObject& go, bool active);
    void SetStagedEnabled(Component& c, bool enabled);
    // Where Instantiate builds its copies.
    SceneData& CloneStaging();
    void Attach(GameObject& go, std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t mask);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Behaviour& b, bool enabled);
    // Recomputes the activity of go's subtree after a change above it and sends
    // the batch or the OnDisables that follow.
    void RefreshActivation(GameObject& go);
    void SetParent(Transform& t, Transform* parent, bool worldPositionStays);
    // Moves a root (and its subtree) to the end of another scene's roots.
    void MoveRoot(GameObject& root, SceneData& to);

    // Destruction.
    void Destroy(Object& obj, float delay, double now);
    void DestroyImmediate(Object& obj);
    void FlushDestroys(double now);
    // Destroys every object of the scenes accepted by which, with callbacks.
    void DestroyScenesObjects(const std::function<bool(const SceneData&)>& which);

    // Frame phases.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunInvokes(double now);

    // Invoke timers.
    void ScheduleInvoke(Behaviour& owner, const Behaviour::InvokeKey& key, std::function<void()> call, double due,
                        float rate);
    void CancelInvokes(const Behaviour& owner, const Behaviour::InvokeKey* key);
    bool IsInvoking(const Behaviour& owner, const Behaviour::InvokeKey* key) const;

    // Scenes.
    SceneData& CreateScene(std::string name, int buildIndex, bool staging);
    SceneData* FindScene(int handle) const;
    void MarkLoaded(SceneData& scene);   // joins the load order
    void RemoveScene(SceneData& scene);  // the scene must be empty
    SceneData* ActiveScene() const { return activeScene_; }
    void SetActiveScene(SceneData* scene) { activeScene_ = scene; }
    SceneData& SurviveScene();
    // Where new objects go: the scene being built while a builder or a load's
    // batch runs, else the active scene.
    SceneData* CreationScene() const { return creationScene_ ? creationScene_ : activeScene_; }
    void SetCreationScene(SceneData* scene) { creationScene_ = scene; }
    // Loaded scenes in load order, then the DontDestroyOnLoad scene.
    std::vector<SceneData*> FindOrder() const;
    const std::vector<SceneData*>& LoadedScenes() const { return loadOrder_; }
    // Activates a staged scene: its roots become active and wake in one batch.
    void ActivateStagedScene(SceneData& scene);

    // Where a walk of ForEachObject meets a component, as a key to sort by: its
    // scene's place in FindOrder, the sibling index at each level from the root
    // down, then its place among its object's components. Empty when the walk
    // would not meet it (no object or type, inactive, staged, or in a scene
    // outside the find order).
    std::vector<int> FindOrderPath(const Component& component) const;

    // Pre-order over the findable objects (active only unless includeInactive).
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    // Their components in the same walk, in each object's order. The visit must
    // not add or remove components: the walk reads each object's list in place
    // (a copy per object was the larger part of a scene-wide find).
    void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    // Sends an application event to woken components on active objects.
    void ForEachAwakeBehaviour(const std::function<void(Behaviour&)>& call);

    // Routines of a behaviour end with its deactivation or destruction.
    std::function<void(Behaviour&)> stopRoutines;

    std::size_t ObjectCount() const { return objects_.size(); }

    // Runs a callback, logging what it throws.
    template <class F>
    static void Call(Behaviour& b, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogCallbackException(e, b);
        }
    }

private:
    struct Doomed {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
    };
    struct InvokeEntry {
        Behaviour* owner;
        Behaviour::InvokeKey key;
        std::function<void()> call;
        double due;
        float rate;
        bool done;
    };
    struct DelayedDestroy {
        WeakRef<Object> target;
        double due;
    };

    static void LogCallbackException(const std::exception& e, Behaviour& b);
    void CollectActivate(GameObject& go, std::vector<Component*>& out);
    void CollectDeactivate(GameObject& go, std::vector<GameObject*>& out);
    void RunBatch(std::vector<Component*>& batch);
    void SendEnable(Behaviour& b);
    void SendDisable(Behaviour& b);
    // After enabled, activity or the destroy flag of c (or of every component
    // of go) changed: the per-frame lists re-read whether they call it.
    void RefreshRuns(Component& c);
    void RefreshRuns(GameObject& go);
    void Flag(Object& obj);
    void BeginDestroy(GameObject& root, Doomed& doomed);
    void BeginDestroy(Component& c, Doomed& doomed);
    void FinishDestroy(Doomed& doomed);
    // OnTransformChildrenChanged to the parents that lost a child in a flush, once the dead are gone.
    void NotifyChildrenChanged(const std::vector<WeakRef<Transform>>& parents);
    void DropDying();
    void SetSceneRecursive(GameObject& go, SceneData* scene);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::vector<SceneData*> loadOrder_;
    SceneData* activeScene_ = nullptr;
    SceneData* creationScene_ = nullptr;
    SceneData* survive_ = nullptr;
    SceneData* cloneStaging_ = nullptr;
    int nextSceneHandle_ = 1;

    std::uint64_t enableSeq_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> starting_;
    OrderedList updates_{0}, lateUpdates_{1}, fixedUpdates_{2};
    std::vector<InvokeEntry> invokes_;
    std::vector<WeakRef<Object>> pendingDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
};

}  // namespace platform::detail
