#pragma once
// The one scene component that receives the engine's pause, quit and focus
// callbacks and forwards them to registered handlers, and that runs two coarse
// timers: secondAction whenever the whole number of elapsed (scaled) seconds
// changes, minuteAction every 60 seconds.
//
// Handlers are grouped by run-time type, types by dispatch order (ascending;
// within one order in the order the types joined), handlers of a type in
// registration order. A handler that throws is logged and the rest are still
// notified. A handler that unregisters during a dispatch is still notified in
// that dispatch if not reached yet, and not in later ones. Registering during a
// dispatch is not supported.
//
// When it wakes, the hub registers every IApplicationEventHandler component on
// its object and its active children. The first hub of a run is the single
// instance and survives scene loads; a later one hands its handlers to it and
// destroys itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IApplicationEventHandler;

class ApplicationEventHub : public platform::Behaviour {
    HF_TYPE_BODY(ApplicationEventHub)
public:
    ~ApplicationEventHub() override;

    static ApplicationEventHub* Instance();

    // Registering a handler twice has no further effect.
    void Register(IApplicationEventHandler& handler);
    void Unregister(IApplicationEventHandler& handler);

    // The notifications, as the engine delivers them.
    void DispatchPause(bool pauseStatus);
    void DispatchQuit();
    void DispatchFocus(bool focus);

    platform::Event<> secondAction{platform::EventErrorPolicy::Propagate};
    platform::Event<> minuteAction{platform::EventErrorPolicy::Propagate};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override { DispatchPause(paused); }
    void OnApplicationFocus(bool focused) override { DispatchFocus(focused); }
    void OnApplicationQuit() override { DispatchQuit(); }

    // The handler components on this hub's object and its active children.
    std::vector<IApplicationEventHandler*> CollectHandlers() const;

private:
    struct Registered {
        IApplicationEventHandler* handler;
        platform::WeakRef<platform::Object> object;  // for handlers that are engine objects
        bool isObject;
    };
    struct TypeGroup {
        const platform::TypeInfo* type;
        std::vector<Registered> handlers;
    };
    struct OrderGroup {
        int order;
        std::vector<TypeGroup*> types;  // in joining order
    };

    void Dispatch(const std::function<void(IApplicationEventHandler&)>& notify);
    static const platform::TypeInfo& TypeOfHandler(IApplicationEventHandler& handler);

    std::unordered_map<const platform::TypeInfo*, std::unique_ptr<TypeGroup>> handlersByType_;
    std::vector<OrderGroup> orderGroups_;  // ascending order
    std::vector<std::pair<TypeGroup*, IApplicationEventHandler*>> pendingRemovals_;
    float timer_ = 0.0f;
    std::int32_t lastWholeSecond_ = 0;
    bool dispatching_ = false;
};

HF_TYPE(ApplicationEventHub, "Survival.CoreLogic.ApplicationEventHub", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
