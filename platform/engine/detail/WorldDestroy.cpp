// Destruction: flagging, the end-of-frame flush and immediate destruction.
//
// A flush walks each doomed subtree in pre-order twice: OnDisable to components
// that are enabled, then OnDestroy to those that woke. Only then do the handles
// die and the memory go, so every callback of the teardown still sees the whole
// subtree alive.

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Transform.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

namespace {
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}
}  // namespace

void World::Flag(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*go, subtree);
        for (GameObject* o : subtree) {
            o->destroyFlagged_ = true;
            for (auto& c : o->components_) c->destroyFlagged_ = true;
            RefreshRuns(*o);
        }
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        c->destroyFlagged_ = true;
        RefreshRuns(*c);
    }
}

void World::Destroy(Object& obj, float delay, double now) {
    if (dynamic_cast<Transform*>(&obj)) {
        Log::Error("[Object] Destroying the transform component is not allowed; destroy the game object instead", &obj);
        return;
    }
    if (!dynamic_cast<GameObject*>(&obj) && !dynamic_cast<Component*>(&obj)) return;
    if (delay > 0) {
        delayedDestroy_.push_back(DelayedDestroy{WeakRef<Object>(&obj), now + delay});
        return;
    }
    Flag(obj);
    pendingDestroy_.emplace_back(&obj);
}

void World::DestroyImmediate(Object& obj) {
    if (dynamic_cast<Transform*>(&obj)) {
        Log::Error("[Object] Destroying the transform component is not allowed; destroy the game object instead", &obj);
        return;
    }
    Doomed doomed;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        Flag(*go);
        BeginDestroy(*go, doomed);
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        c->destroyFlagged_ = true;
        RefreshRuns(*c);
        BeginDestroy(*c, doomed);
    }
    FinishDestroy(doomed);
}

void World::FlushDestroys(double now) {
    for (auto& d : delayedDestroy_) {
        if (d.due > now) continue;
        if (Object* target = d.target.Get()) {
            Flag(*target);
            pendingDestroy_.push_back(d.target);
        }
        d.target.Reset();
    }
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return d.target.Address() == nullptr; });

    // Teardown callbacks may destroy more; those go in the same flush.
    while (!pendingDestroy_.empty()) {
        auto round = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        Doomed doomed;
        for (auto& ref : round) {
            Object* obj = ref.Get();
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj)) {
                BeginDestroy(*go, doomed);
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                BeginDestroy(*c, doomed);
            }
        }
        FinishDestroy(doomed);
    }
}

void World::BeginDestroy(GameObject& root, Doomed& doomed) {
    if (root.dying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::erase_if(subtree, [](GameObject* o) { return o->dying_; });
    for (GameObject* o : subtree) o->dying_ = true;

    auto behaviours = [&] {
        std::vector<WeakRef<Component>> out;
        for (GameObject* o : subtree)
            for (auto& c : o->components_)
                if (c->isBehaviour_) out.emplace_back(c.get());
        return out;
    };
    for (auto& ref : behaviours()) {
        auto* b = static_cast<Behaviour*>(ref.Get());
        if (!b || b->dying_) continue;
        if (b->hasRoutines_ && stopRoutines) stopRoutines(*b);
        if (b->enableSent_) SendDisable(*b);
    }
    for (auto& ref : behaviours()) {
        auto* b = static_cast<Behaviour*>(ref.Get());
        if (!b || b->dying_ || !b->woken_) continue;
        Call(*b, [&] { b->OnDestroy(); });
        if (b->hasRoutines_ && stopRoutines) stopRoutines(*b);  // in case OnDestroy started one
    }
    doomed.objects.insert(doomed.objects.end(), subtree.begin(), subtree.end());
}

void World::BeginDestroy(Component& c, Doomed& doomed) {
    if (c.dying_ || c.gameObject_->dying_) return;
    c.dying_ = true;
    if (c.isBehaviour_) {
        auto& b = static_cast<Behaviour&>(c);
        if (b.hasRoutines_ && stopRoutines) stopRoutines(b);
        if (b.enableSent_) SendDisable(b);
        if (b.woken_) Call(b, [&] { b.OnDestroy(); });
        if (b.hasRoutines_ && stopRoutines) stopRoutines(b);
    }
    doomed.components.push_back(&c);
}

void World::FinishDestroy(Doomed& doomed) {
    if (doomed.objects.empty() && doomed.components.empty()) return;
    HierarchyChanged();
    // Objects parented under a doomed object during its teardown go with it.
    for (std::size_t i = 0; i < doomed.objects.size(); ++i)
        for (Transform* child : doomed.objects[i]->transform_->children_)
            if (!child->gameObject_->dying_) {
                child->gameObject_->dying_ = true;
                doomed.objects.push_back(child->gameObject_);
            }
    bool behaviourDies = false;
    for (GameObject* o : doomed.objects)
        for (auto& c : o->components_) {
            c->dying_ = true;
            behaviourDies = behaviourDies || c->isBehaviour_;
        }
    for (const Component* c : doomed.components) behaviourDies = behaviourDies || c->isBehaviour_;
    // The run lists hold behaviours only: walking them (as long as the scene is big) for an
    // object without any made every clone-and-discard cost the whole scene.
    if (behaviourDies) DropDying();

    // Unlink from surviving parents and scenes, one pass per container.
    std::unordered_set<Transform*> parents;
    std::unordered_set<SceneData*> scenes;
    std::vector<WeakRef<Transform>> bereaved;  // the parents in the order they lose a child
    for (GameObject* o : doomed.objects) {
        Transform* parent = o->transform_->parent_;
        if (parent && !parent->gameObject_->dying_ && parents.insert(parent).second) bereaved.emplace_back(parent);
        if (!parent && o->scene_) scenes.insert(o->scene_);
    }
    for (Transform* p : parents) std::erase_if(p->children_, [](Transform* t) { return t->gameObject_->dying_; });
    for (SceneData* s : scenes) std::erase_if(s->roots, [](GameObject* g) { return g->dying_; });

    for (Component* c : doomed.components) {
        GameObject& go = *c->gameObject_;
        c->Kill();
        auto it = std::find_if(go.components_.begin(), go.components_.end(),
                               [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it != go.components_.end()) {
            go.components_.erase(it);
            go.ComponentsChanged();
        }
    }
    for (GameObject* o : doomed.objects) {
        for (auto& c : o->components_) c->Kill();
        o->Kill();
    }
    for (GameObject* o : doomed.objects) {
        std::size_t index = o->poolIndex_;
        if (index + 1 != objects_.size()) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->poolIndex_ = index;
        }
        objects_.pop_back();
    }
    // The surviving parents hear of their lost children once the doomed are gone;
    // held weakly, as a parent may be destroyed by what another one hears.
    NotifyChildrenChanged(bereaved);
}

void World::NotifyChildrenChanged(const std::vector<WeakRef<Transform>>& parents) {
    std::vector<WeakRef<Behaviour>> listeners;
    for (const auto& ref : parents)
        if (Transform* p = ref.Get(); p && !p->gameObject_->dying_ && !p->gameObject_->destroyFlagged_)
            for (auto& c : p->gameObject_->components_)
                if (c->isBehaviour_ && c->woken_ && !c->destroyFlagged_)
                    listeners.emplace_back(static_cast<Behaviour*>(c.get()));
    for (auto& ref : listeners)
        if (Behaviour* b = ref.Get(); b && !b->IsDestroyFlagged()) Call(*b, [&] { b->OnTransformChildrenChanged(); });
}

void World::DropDying() {
    updates_.DropDying();
    lateUpdates_.DropDying();
    fixedUpdates_.DropDying();
    for (auto* list : {&pendingStart_, &starting_})
        for (auto& b : *list)
            if (b && b->dying_) b = nullptr;
    for (auto& e : invokes_)
        if (e.owner && e.owner->dying_) e.owner = nullptr;
}

void World::DestroyScenesObjects(const std::function<bool(const SceneData&)>& which) {
    HierarchyChanged();
    Doomed doomed;
    for (auto& scene : scenes_) {
        if (!which(*scene)) continue;
        std::vector<WeakRef<GameObject>> roots(scene->roots.begin(), scene->roots.end());
        for (auto& ref : roots) {
            if (GameObject* root = ref.Get()) {
                Flag(*root);
                BeginDestroy(*root, doomed);
            }
        }
    }
    FinishDestroy(doomed);
}

}  // namespace platform::detail
