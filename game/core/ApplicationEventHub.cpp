/*
 * Forwards the engine's pause, quit and focus callbacks to registered handlers and drives a second
 * and a minute timer. Registration files each handler under its run-time type, and each type under
 * its dispatch order, so a dispatch walks order groups, then types, then handlers. Removals
 * requested during a dispatch are queued and applied after the walk, because the walk indexes the
 * live lists. The engine's instance slot holds the one active hub: waking claims it or gives way
 * to its holder, and destruction frees it.
 */
#include "game/core/ApplicationEventHub.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/core/IApplicationEventHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

// The engine may already be gone when this runs, so it is asked for without assuming one. The slot
// is cleared only if it still holds this hub; a surplus hub must not remove the active one.
ApplicationEventHub::~ApplicationEventHub() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<ApplicationEventHub>() == this) engine->SetInstance<ApplicationEventHub>(nullptr);
}

ApplicationEventHub* ApplicationEventHub::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<ApplicationEventHub>() : nullptr;
}

std::vector<IApplicationEventHandler*> ApplicationEventHub::CollectHandlers() const {
    return GetGameObject().GetComponentsInChildren<IApplicationEventHandler>(false);
}

void ApplicationEventHub::Awake() {
    ApplicationEventHub* current = Instance();
    // The handlers are handed over before this hub is destroyed; otherwise they would receive no
    // notifications.
    if (current && current != this) {
        // A second hub (a reloaded scene): its handlers go to the one that stays.
        for (IApplicationEventHandler* handler : CollectHandlers()) current->Register(*handler);
        platform::Destroy(*this);
        return;
    }
    platform::Engine::Current().SetInstance<ApplicationEventHub>(this);
    // Only a hub without a parent is marked to survive scene loads; one under a parent shares the
    // fate of that parent.
    if (!GetGameObject().GetTransform().Parent()) platform::DontDestroyOnLoad(GetGameObject());
    for (IApplicationEventHandler* handler : CollectHandlers()) Register(*handler);
}

void ApplicationEventHub::OnDestroy() {
    if (Instance() == this) platform::Engine::Current().SetInstance<ApplicationEventHub>(nullptr);
}

// Engine objects are grouped by their concrete type. Other handlers all share the interface's own
// type, and so one group and one dispatch order.
const platform::TypeInfo& ApplicationEventHub::TypeOfHandler(IApplicationEventHandler& handler) {
    if (auto* object = dynamic_cast<platform::Object*>(&handler)) return object->GetTypeInfo();
    return platform::TypeOf<IApplicationEventHandler>();
}

// The first handler of a type creates its group and places it in the order list; later ones only
// join the group. Groups are never erased, even when empty, so the raw group pointers in the order
// list and the removal queue stay valid.
void ApplicationEventHub::Register(IApplicationEventHandler& handler) {
    const platform::TypeInfo& type = TypeOfHandler(handler);
    std::unique_ptr<TypeGroup>& group = handlersByType_[&type];
    if (!group) {
        group = std::make_unique<TypeGroup>();
        group->type = &type;
        auto it = std::find_if(orderGroups_.begin(), orderGroups_.end(),
                               [&](const OrderGroup& g) { return g.order == type.eventOrder; });
        if (it == orderGroups_.end()) {
            orderGroups_.push_back({type.eventOrder, {}});
            std::stable_sort(orderGroups_.begin(), orderGroups_.end(),
                             [](const OrderGroup& a, const OrderGroup& b) { return a.order < b.order; });
            // Adding and sorting move the elements, so the position must be looked up again. With
            // orders 0 and 10 present, a new 5 is appended last and sorted into the middle.
            it = std::find_if(orderGroups_.begin(), orderGroups_.end(),
                              [&](const OrderGroup& g) { return g.order == type.eventOrder; });
        }
        it->types.push_back(group.get());
    }
    auto& handlers = group->handlers;
    if (std::any_of(handlers.begin(), handlers.end(), [&](const Registered& r) { return r.handler == &handler; }))
        return;
    Registered entry{&handler, {}, false};
    // The weak reference lets a dispatch notice a destroyed handler. The extra flag is needed
    // because a handler that is no engine object also has an empty reference, yet must still be
    // called.
    if (auto* object = dynamic_cast<platform::Object*>(&handler)) {
        entry.object = platform::WeakRef<platform::Object>(object);
        entry.isObject = true;
    }
    handlers.push_back(std::move(entry));
}

void ApplicationEventHub::Unregister(IApplicationEventHandler& handler) {
    auto it = handlersByType_.find(&TypeOfHandler(handler));
    if (it == handlersByType_.end()) return;
    // Erasing now would shift the list under the running loop and make it skip a handler, so the
    // removal is queued.
    if (dispatching_) {
        pendingRemovals_.emplace_back(it->second.get(), &handler);
        return;
    }
    auto& handlers = it->second->handlers;
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(),
                                  [&](const Registered& r) { return r.handler == &handler; }),
                   handlers.end());
}

void ApplicationEventHub::Dispatch(const std::function<void(IApplicationEventHandler&)>& notify) {
    pendingRemovals_.clear();
    dispatching_ = true;
    for (const OrderGroup& order : orderGroups_) {
        for (TypeGroup* group : order.types) {
            // Indexed: the list does not change during a dispatch (removals wait).
            for (std::size_t i = 0; i < group->handlers.size(); ++i) {
                const Registered& entry = group->handlers[i];
                if (entry.isObject && !entry.object) {
                    // A destroyed handler is dropped instead of being called.
                    pendingRemovals_.emplace_back(group, entry.handler);
                    continue;
                }
                // Caught per handler, so one failure does not keep the rest from being notified.
                try {
                    notify(*entry.handler);
                } catch (const std::exception& error) {
                    platform::Log::Exception(error);
                }
            }
        }
    }
    for (const auto& removal : pendingRemovals_) {
        IApplicationEventHandler* handler = removal.second;
        auto& handlers = removal.first->handlers;
        auto found = std::find_if(handlers.begin(), handlers.end(),
                                  [handler](const Registered& r) { return r.handler == handler; });
        // A handler may be queued twice, for instance by unregistering twice; the second search
        // finds nothing and is passed over.
        if (found != handlers.end()) handlers.erase(found);
    }
    pendingRemovals_.clear();
    dispatching_ = false;
}

void ApplicationEventHub::DispatchPause(bool pauseStatus) {
    Dispatch([pauseStatus](IApplicationEventHandler& h) { h.OnPause(pauseStatus); });
}
void ApplicationEventHub::DispatchQuit() {
    Dispatch([](IApplicationEventHandler& h) { h.OnQuit(); });
}
void ApplicationEventHub::DispatchFocus(bool focus) {
    Dispatch([focus](IApplicationEventHandler& h) { h.OnFocus(focus); });
}

void ApplicationEventHub::Update() {
    timer_ += platform::Time::deltaTime();
    if (std::floor(timer_) > 59.0f) {
        timer_ = 0.0f;
        minuteAction.Invoke();
    }
    const auto whole = static_cast<std::int32_t>(std::floor(timer_));
    if (whole != lastWholeSecond_) {
        lastWholeSecond_ = whole;
        secondAction.Invoke();
    }
}

} // namespace game
