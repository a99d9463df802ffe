// Objects, hierarchy changes, scenes and the finding order.

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

World::World() = default;

// The body runs before the members are destroyed, so the scene and object containers still exist
// while the objects are torn down.
World::~World() {
    DestroyScenesObjects([](const SceneData&) { return true; });
}

// The new object is owned by objects_, and the caller gets only a reference. A parent overrides
// the scene argument, since a child has to live in its parent's scene.
GameObject& World::CreateObject(std::string name, SceneData* scene, Transform* parent) {
    if (parent) scene = parent->gameObject_->scene_;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& go = *owned;
    HierarchyChanged();
    // Read before the push_back, when the size is still the slot this object is about to take.
    go.poolIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        go.activeInHierarchy_ = go.activeSelf_ && parent->gameObject_->activeInHierarchy_;
    } else {
        if (scene) scene->roots.push_back(&go);
        // A root with no scene, or in a staging scene, starts inactive even when its own flag is
        // on. ActivateStagedScene later picks up staged roots by that flag.
        go.activeInHierarchy_ = go.activeSelf_ && scene && !scene->staging;
    }
    if (go.activeInHierarchy_) go.transform_->woken_ = true;
    return go;
}

// Stores only the object's own flag. activeInHierarchy_ is not recomputed, so nothing wakes here.
void World::SetStagedActive(GameObject& go, bool active) {
    HierarchyChanged();
    go.activeSelf_ = active;
}

void World::SetStagedEnabled(Component& c, bool enabled) {
    if (!c.isBehaviour_) return;
    c.enabled_ = enabled;
    RefreshRuns(c);
}

// Made on first use and then reused. RemoveScene clears the cached pointer, so the next call makes
// a fresh scene.
SceneData& World::CloneStaging() {
    if (!cloneStaging_) cloneStaging_ = &CreateScene("", -1, true);
    return *cloneStaging_;
}

void World::SetSceneRecursive(GameObject& go, SceneData* scene) {
    go.scene_ = scene;
    for (Transform* child : go.transform_->children_) SetSceneRecursive(*child->gameObject_, scene);
}

// Does nothing for a child object or a root already in the target scene. Activation is refreshed
// last, once the whole subtree points at the new scene.
void World::MoveRoot(GameObject& root, SceneData& to) {
    if (root.transform_->parent_ || root.scene_ == &to) return;
    HierarchyChanged();
    if (root.scene_) std::erase(root.scene_->roots, &root);
    to.roots.push_back(&root);
    SetSceneRecursive(root, &to);
    RefreshActivation(root);
}

// The order matters: "before" messages go out under the old parent, the world pose is read, the
// links change, the pose is restored, the "after" messages go out, and activation is refreshed
// last.
void World::SetParent(Transform& t, Transform* parent, bool worldPositionStays) {
    GameObject& go = *t.gameObject_;
    if (parent == t.parent_) return;
    HierarchyChanged();
    // A cycle would make walks down the children, such as SetSceneRecursive, recurse without end.
    if (parent && parent->IsChildOf(t)) {
        Log::Error("[Transform] Cannot make '" + go.name_ + "' a child of itself or of one of its descendants", &go);
        return;
    }
    // Takes a snapshot of weak references, because a callback may destroy behaviours or change the
    // hierarchy. It is taken again after the move, so the second round covers the subtree as it is
    // then.
    auto subtreeBehaviours = [&] {
        std::vector<WeakRef<Behaviour>> out;
        std::vector<Transform*> stack{&t};
        while (!stack.empty()) {
            Transform* cur = stack.back();
            stack.pop_back();
            for (auto& c : cur->gameObject_->components_)
                if (c->isBehaviour_ && c->woken_ && !c->destroyFlagged_)
                    out.emplace_back(static_cast<Behaviour*>(c.get()));
            // Pushed in reverse so that the first child is popped first, which gives a pre-order
            // walk.
            for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(*it);
        }
        return out;
    };
    auto send = [](std::vector<WeakRef<Behaviour>> targets, void (Behaviour::*callback)()) {
        for (auto& ref : targets)
            if (Behaviour* b = ref.Get()) Call(*b, [&] { (b->*callback)(); });
    };
    auto parentBehaviours = [](Transform* p) {
        std::vector<WeakRef<Behaviour>> out;
        if (p)
            for (auto& c : p->gameObject_->components_)
                if (c->isBehaviour_ && c->woken_ && !c->destroyFlagged_)
                    out.emplace_back(static_cast<Behaviour*>(c.get()));
        return out;
    };

    send(subtreeBehaviours(), &Behaviour::OnBeforeTransformParentChanged);

    // Read after the callbacks, so pose changes they make are kept, and before parent_ changes,
    // because world values depend on the parent chain.
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    Vector3 scale = t.LossyScale();

    Transform* old = t.parent_;
    if (old) {
        std::erase(old->children_, &t);
    } else if (go.scene_) {
        std::erase(go.scene_->roots, &go);
    }
    t.parent_ = parent;
    // Under a parent the whole subtree takes the parent's scene. Without one the object stays in
    // its current scene and goes to the end of its roots.
    if (parent) {
        parent->children_.push_back(&t);
        SetSceneRecursive(go, parent->gameObject_->scene_);
    } else if (go.scene_) {
        go.scene_->roots.push_back(&go);
    }
    if (worldPositionStays) {
        t.SetPosition(position);
        t.SetRotation(rotation);
        // Local scale is world scale divided by the parent's, axis by axis: world 6 under a parent
        // of 2 gives 3. An axis where the parent's scale is 0 keeps the world value instead of
        // dividing by zero.
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        t.localScale_ =
            Vector3(divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z));
    }

    send(subtreeBehaviours(), &Behaviour::OnTransformParentChanged);
    send(parentBehaviours(old), &Behaviour::OnTransformChildrenChanged);
    send(parentBehaviours(parent), &Behaviour::OnTransformChildrenChanged);
    RefreshActivation(go);
}

// Scenes are held by unique_ptr, so references and pointers to a SceneData stay valid when scenes_
// grows. A new scene is not in loadOrder_ until MarkLoaded.
SceneData& World::CreateScene(std::string name, int buildIndex, bool staging) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->staging = staging;
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

SceneData* World::FindScene(int handle) const {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Marking a scene again neither duplicates it nor changes its place in the order.
void World::MarkLoaded(SceneData& scene) {
    scene.loaded = true;
    if (std::find(loadOrder_.begin(), loadOrder_.end(), &scene) == loadOrder_.end()) loadOrder_.push_back(&scene);
}

// The cached pointers are cleared before the objects are torn down, and the SceneData is freed
// last, so the caller's reference dangles on return.
void World::RemoveScene(SceneData& scene) {
    HierarchyChanged();
    std::erase(loadOrder_, &scene);
    // Relies on the erase above, so the front cannot be the scene being removed. With order A, B
    // and A active, removing A makes B active.
    if (activeScene_ == &scene) activeScene_ = loadOrder_.empty() ? nullptr : loadOrder_.front();
    if (creationScene_ == &scene) creationScene_ = nullptr;
    if (survive_ == &scene) survive_ = nullptr;
    if (cloneStaging_ == &scene) cloneStaging_ = nullptr;
    // Whatever is left (objects made during the scene's own teardown) is dropped with it.
    DestroyScenesObjects([&](const SceneData& s) { return &s == &scene; });
    std::erase_if(scenes_, [&](const std::unique_ptr<SceneData>& s) { return s.get() == &scene; });
}

// Created on first use and flagged as loaded directly, without entering loadOrder_. FindOrder
// appends it, so its objects are found after those of the loaded scenes.
SceneData& World::SurviveScene() {
    if (!survive_) {
        survive_ = &CreateScene("DontDestroyOnLoad", -1, false);
        survive_->survive = true;
        survive_->loaded = true;
    }
    return *survive_;
}

std::vector<SceneData*> World::FindOrder() const {
    std::vector<SceneData*> order = loadOrder_;
    if (survive_) order.push_back(survive_);
    return order;
}

// Clears staging first, so the scene no longer counts as staged while its roots are collected. The
// batch runs only after the loop over the roots has ended.
void World::ActivateStagedScene(SceneData& scene) {
    HierarchyChanged();
    scene.staging = false;
    std::vector<Component*> batch;
    for (GameObject* root : scene.roots)
        if (root->activeSelf_ && !root->activeInHierarchy_) CollectActivate(*root, batch);
    RunBatch(batch);
}

namespace {
// Returning false stops the entire walk. A skipped inactive object returns true, which leaves out
// its subtree but lets its siblings be visited.
bool Visit(GameObject& go, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (!includeInactive && !go.ActiveInHierarchy()) return true;
    if (!visit(go)) return false;
    for (Transform* child : go.GetTransform().Children())
        if (!Visit(child->GetGameObject(), includeInactive, visit)) return false;
    return true;
}
}  // namespace

// Iterates over the live root and child lists, so the visitor must not add, remove or move
// objects. ForEachAwakeBehaviour collects first for that reason.
void World::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    for (SceneData* scene : FindOrder())
        for (GameObject* root : scene->roots)
            if (!Visit(*root, includeInactive, visit)) return;
}

void World::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    ForEachObject(includeInactive, [&](GameObject& go) {
        for (const auto& c : go.components_)
            if (!visit(*c)) return false;
        return true;
    });
}

// Paths compared element by element sort components in the order ForEachComponent visits active
// ones. The second of two components on the third child of the first root in the first scene gets
// 0, 0, 2, -1. The path is empty for a component that is detached, inactive or outside the finding
// order.
std::vector<int> World::FindOrderPath(const Component& component) const {
    std::vector<int> path;
    if (!component.gameObject_ || !component.type_ || !component.gameObject_->activeInHierarchy_) return path;
    const GameObject& go = *component.gameObject_;
    auto own = std::find_if(go.components_.begin(), go.components_.end(),
                            [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (own == go.components_.end()) return path;
    // Below every sibling index, so that an object's components sort before
    // its children, as in the pre-order walk.
    path.push_back(static_cast<int>(own - go.components_.begin()) - static_cast<int>(go.components_.size()));
    const Transform* t = go.transform_;
    for (; t->parent_; t = t->parent_) {
        const auto& siblings = t->parent_->children_;
        path.push_back(static_cast<int>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    const GameObject* top = t->gameObject_;
    const std::vector<SceneData*> order = FindOrder();
    auto scene = std::find(order.begin(), order.end(), top->scene_);
    if (scene == order.end()) return {};
    const auto& roots = (*scene)->roots;
    auto root = std::find(roots.begin(), roots.end(), top);
    if (root == roots.end()) return {};
    path.push_back(static_cast<int>(root - roots.begin()));
    path.push_back(static_cast<int>(scene - order.begin()));
    // The path was built from the component upwards, while comparison needs the scene index first.
    std::reverse(path.begin(), path.end());
    return path;
}

// Targets are gathered before the first call, so a callback may change the hierarchy. Behaviours
// destroyed by an earlier call are skipped through their weak references.
void World::ForEachAwakeBehaviour(const std::function<void(Behaviour&)>& call) {
    std::vector<WeakRef<Behaviour>> targets;
    ForEachObject(false, [&](GameObject& go) {
        for (auto& c : go.components_)
            if (c->isBehaviour_ && c->woken_ && !c->destroyFlagged_)
                targets.emplace_back(static_cast<Behaviour*>(c.get()));
        return true;
    });
    for (auto& ref : targets)
        if (Behaviour* b = ref.Get()) Call(*b, [&] { call(*b); });
}

}  // namespace platform::detail
