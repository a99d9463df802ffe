// Activation, batches, Start and the per-frame callbacks.

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

void World::LogCallbackException(const std::exception& e, Behaviour& b) {
    Log::Exception(e, &b);
}

void World::Attach(GameObject& go, std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t mask) {
    Component& c = *component;
    c.gameObject_ = &go;
    c.type_ = type;
    c.executionOrder_ = type ? type->executionOrder : 0;
    c.callbacks_ = mask;
    if (go.destroyFlagged_) c.destroyFlagged_ = true;
    go.components_.push_back(std::move(component));
    go.ComponentsChanged();
    HierarchyChanged();
    if (go.activeInHierarchy_) {
        std::vector<Component*> batch{&c};
        RunBatch(batch);
    }
}

void World::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    RefreshActivation(go);
}

void World::RefreshActivation(GameObject& go) {
    // A root of a staging scene stays inactive until its scene is activated.
    Transform* parent = go.transform_->parent_;
    bool parentActive =
        parent ? parent->gameObject_->activeInHierarchy_ : (go.scene_ != nullptr && !go.scene_->staging);
    bool now = go.activeSelf_ && parentActive;
    if (now == go.activeInHierarchy_) return;
    if (now) {
        std::vector<Component*> batch;
        CollectActivate(go, batch);
        RunBatch(batch);
        return;
    }
    std::vector<GameObject*> objects;
    CollectDeactivate(go, objects);
    for (GameObject* obj : objects) {
        // Copy: a callback may add components.
        std::vector<WeakRef<Component>> comps;
        comps.reserve(obj->components_.size());
        for (auto& c : obj->components_)
            if (c->isBehaviour_) comps.emplace_back(c.get());
        for (auto& ref : comps) {
            auto* b = static_cast<Behaviour*>(ref.Get());
            if (!b || b->dying_) continue;
            if (b->hasRoutines_ && stopRoutines) stopRoutines(*b);
            if (b->enableSent_ && !b->destroyFlagged_ && !b->gameObject_->activeInHierarchy_) SendDisable(*b);
        }
    }
}

void World::CollectActivate(GameObject& go, std::vector<Component*>& out) {
    go.activeInHierarchy_ = true;
    RefreshRuns(go);
    for (auto& c : go.components_) out.push_back(c.get());
    for (Transform* child : go.transform_->children_)
        if (child->gameObject_->activeSelf_) CollectActivate(*child->gameObject_, out);
}

void World::CollectDeactivate(GameObject& go, std::vector<GameObject*>& out) {
    go.activeInHierarchy_ = false;
    RefreshRuns(go);
    out.push_back(&go);
    for (Transform* child : go.transform_->children_)
        if (child->gameObject_->activeInHierarchy_) CollectDeactivate(*child->gameObject_, out);
}

void World::RunBatch(std::vector<Component*>& batch) {
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; });
    // A callback may destroy later members at once, so hold them weakly.
    std::vector<WeakRef<Component>> members;
    members.reserve(batch.size());
    for (Component* c : batch) members.emplace_back(c);
    for (auto& ref : members) {
        Component* c = ref.Get();
        if (!c || c->dying_ || c->destroyFlagged_ || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->isBehaviour_) {
            c->woken_ = true;
            continue;
        }
        auto& b = static_cast<Behaviour&>(*c);
        if (!b.woken_) {
            b.woken_ = true;
            Call(b, [&] { b.Awake(); });
            if (!ref.Get() || b.dying_ || b.destroyFlagged_ || !b.gameObject_->activeInHierarchy_) continue;
        }
        if (b.enabled_ && !b.enableSent_) SendEnable(b);
    }
}

void World::RefreshRuns(Component& c) {
    HierarchyChanged();
    if (!c.isBehaviour_) return;
    const auto& b = static_cast<const Behaviour&>(c);
    updates_.Refresh(b);
    lateUpdates_.Refresh(b);
    fixedUpdates_.Refresh(b);
}

void World::RefreshRuns(GameObject& go) {
    HierarchyChanged();
    for (auto& c : go.components_) RefreshRuns(*c);
}

void World::SendEnable(Behaviour& b) {
    b.enableSent_ = true;
    if (b.firstEnableSeq_ == 0) b.firstEnableSeq_ = ++enableSeq_;
    if (!b.started_ && !b.pendingStart_) {
        b.pendingStart_ = true;
        pendingStart_.push_back(&b);
    }
    Call(b, [&] { b.OnEnable(); });
}

void World::SendDisable(Behaviour& b) {
    b.enableSent_ = false;
    Call(b, [&] { b.OnDisable(); });
}

void World::SetEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) return;
    b.enabled_ = enabled;
    RefreshRuns(b);
    if (!b.woken_ || b.dying_ || b.destroyFlagged_ || !b.gameObject_->activeInHierarchy_) return;
    if (enabled && !b.enableSent_) SendEnable(b);
    if (!enabled && b.enableSent_) SendDisable(b);
}

void World::RunStarts() {
    // Starts may enable more components; those start in this same phase.
    while (!pendingStart_.empty()) {
        starting_.swap(pendingStart_);
        pendingStart_.clear();
        std::erase(starting_, nullptr);
        std::stable_sort(starting_.begin(), starting_.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->executionOrder_ < b->executionOrder_;
        });
        for (std::size_t i = 0; i < starting_.size(); ++i) {
            Behaviour* b = starting_[i];
            if (!b) continue;  // destroyed by an earlier Start
            b->pendingStart_ = false;
            if (!b->enabled_ || !b->enableSent_ || b->destroyFlagged_ || b->dying_ ||
                !b->gameObject_->activeInHierarchy_)
                continue;  // queued again at its next OnEnable
            b->started_ = true;
            if (b->callbacks_ & Component::kUpdate) updates_.Insert(b);
            if (b->callbacks_ & Component::kLateUpdate) lateUpdates_.Insert(b);
            if (b->callbacks_ & Component::kFixedUpdate) fixedUpdates_.Insert(b);
            Call(*b, [&] { b->Start(); });
        }
        starting_.clear();
    }
}

// The lists hand over only members that are enabled, active and not flagged.
void World::RunUpdates() {
    updates_.ForEach([](Behaviour& b) { Call(b, [&] { b.Update(); }); });
}

void World::RunLateUpdates() {
    lateUpdates_.ForEach([](Behaviour& b) { Call(b, [&] { b.LateUpdate(); }); });
}

void World::RunFixedUpdates() {
    fixedUpdates_.ForEach([](Behaviour& b) { Call(b, [&] { b.FixedUpdate(); }); });
}

void World::ScheduleInvoke(Behaviour& owner, const Behaviour::InvokeKey& key, std::function<void()> call, double due,
                           float rate) {
    invokes_.push_back(InvokeEntry{&owner, key, std::move(call), due, rate, false});
}

void World::CancelInvokes(const Behaviour& owner, const Behaviour::InvokeKey* key) {
    for (auto& e : invokes_)
        if (e.owner == &owner && (!key || e.key == *key)) e.done = true;
}

bool World::IsInvoking(const Behaviour& owner, const Behaviour::InvokeKey* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return !e.done && e.owner == &owner && (!key || e.key == *key); });
}

void World::RunInvokes(double now) {
    // Each timer fires at most once a frame. Timers added by a call join this
    // walk only when already due.
    for (std::size_t i = 0; i < invokes_.size(); ++i) {
        if (!invokes_[i].done && invokes_[i].owner && invokes_[i].due <= now) {
            Behaviour* owner = invokes_[i].owner;
            if (owner->destroyFlagged_ || owner->dying_) continue;
            if (invokes_[i].rate > 0) {
                invokes_[i].due += invokes_[i].rate;
            } else {
                invokes_[i].done = true;
            }
            auto call = invokes_[i].call;  // the vector may grow during the call
            Call(*owner, call);
        }
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.done || !e.owner; });
}

}  // namespace platform::detail
