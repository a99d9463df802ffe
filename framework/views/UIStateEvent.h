#pragma once
// Bus events that say a UI controller's screen was shown or hidden: the
// controller's type and the new state. UIStateEvent carries the type as a value;
// UIStateEventOf<TController> names it by its type argument. Listeners subscribe
// to IUIStateEvent to hear both forms.

#include "framework/GenericType.h"
#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class IUIStateEvent : public virtual IEvent {
public:
    // The UI controller whose state changed.
    virtual const platform::TypeInfo& UIControllerType() const = 0;
    // True when shown, false when hidden.
    virtual bool State() const = 0;
};
HF_TYPE(IUIStateEvent, "Architecture.Core.View.IUIStateEvent", HF_BASES(IEvent), .module = "Framework")

class UIStateEvent : public IUIStateEvent {
    HF_EVENT_BODY(UIStateEvent)
    UIStateEvent(const platform::TypeInfo& uiController, bool state) : uiController_(&uiController), state_(state) {}

    const platform::TypeInfo& UIControllerType() const override { return *uiController_; }
    bool State() const override { return state_; }

private:
    // A pointer, not a reference, so that the event stays assignable.
    const platform::TypeInfo* uiController_;
    bool state_;
};
HF_TYPE(UIStateEvent, "Architecture.Core.View.UIStateEvent", HF_BASES(IUIStateEvent), .module = "Framework")

template <class TController>
class UIStateEventOf : public IUIStateEvent {
public:
    explicit UIStateEventOf(bool state) : state_(state) {}

    const platform::TypeInfo& EventType() const override { return platform::TypeOf<UIStateEventOf>(); }
    const platform::TypeInfo& UIControllerType() const override { return platform::TypeOf<TController>(); }
    bool State() const override { return state_; }

private:
    bool state_;
};

template <class TController>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<UIStateEventOf<TController>>) {
    return detail::GenericTypeInfo<UIStateEventOf<TController>, TController, IUIStateEvent>(
        "Architecture.Core.View.UIStateEvent");
}

} // namespace framework
