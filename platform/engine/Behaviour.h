#pragma once
// A component with an enabled flag and the per-object callbacks.
//
// Order guarantees (see Engine for the frame phases):
// - Awake once, the first time the object is active in the hierarchy, even when
//   disabled; OnEnable follows at once if enabled.
// - Within one batch (a scene load, an Instantiate, a SetActive(true)) every Awake
//   and OnEnable runs before any Start, in pre-order stably sorted by execution order.
// - Start in the first start phase after the first OnEnable, before the first Update.
// - Update, LateUpdate and FixedUpdate only once started, while enabled and active,
//   by execution order and then by first enable.
// - Once Destroy is called nothing more is sent except the flush's OnDisable and
//   OnDestroy (OnDestroy only after a prior Awake).
// Exceptions thrown by a callback are logged and the frame goes on.

#include <array>
#include <cstring>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"

namespace platform {

class Collider;
class Collider2D;

class Behaviour : public Component {
    HF_TYPE_BODY(Behaviour)
public:
    bool Enabled() const { return enabled_; }
    // Sends OnEnable/OnDisable when the object is active and the component woken;
    // setting the flag it already has does nothing. Routines keep running.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // Trigger contacts of a collider on this object (see Physics): sent to every
    // behaviour of the object, disabled ones included.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Runs the routine up to its first wait and resumes it in the routine phase.
    // It stops when this component is destroyed or its object goes inactive, not
    // when the component is disabled. On an inactive object nothing starts and an
    // error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls method after delay scaled seconds, in the routine phase. Survives
    // deactivation and disabling; ends with CancelInvoke or destruction.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        ScheduleInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, -1.0f);
    }
    // As Invoke, then again every rate scaled seconds (rate <= 0 fires once).
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        ScheduleInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, rate);
    }
    void CancelInvoke();
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(KeyOf(method));
    }
    bool IsInvoking() const;
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(KeyOf(method));
    }

    using InvokeKey = std::array<unsigned char, 2 * sizeof(void*)>;

protected:
    Behaviour() { isBehaviour_ = true; }

private:
    template <class M>
    static InvokeKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(InvokeKey));
        InvokeKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void ScheduleInvoke(const InvokeKey& key, std::function<void()> call, float delay, float rate);
    void CancelInvokeKey(const InvokeKey& key);
    bool IsInvokingKey(const InvokeKey& key) const;
};

HF_TYPE(Behaviour, "Platform.Engine.Behaviour", HF_BASES(Component), .module = "Platform")

}  // namespace platform
