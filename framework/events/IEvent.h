#pragma once
// The marker of everything that travels on the event bus.
//
// An event is a small class or value record that derives from IEvent (directly,
// through a base event or through a marker interface) and names its own run-time
// type with HF_EVENT_BODY, so that the bus can deliver it to the lists of its own
// type, its base classes and its interfaces:
//
//   struct CoinsChanged : framework::IEvent {
//       HF_EVENT_BODY(CoinsChanged)
//       int amount = 0;
//   };
//   HF_TYPE(CoinsChanged, "Scripts.Currency.CoinsChanged", HF_BASES(framework::IEvent))
//
// A marker interface that several events share derives from IEvent virtually, and
// so do the events that implement more than one of them.

#include "platform/runtime/TypeInfo.h"

namespace framework {

class IEvent {
public:
    virtual ~IEvent() = default;
    // The event's dynamic type; HF_EVENT_BODY supplies it.
    virtual const platform::TypeInfo& EventType() const = 0;

protected:
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
};

HF_TYPE(IEvent, "Architecture.Core.IEvent", HF_NO_BASES, .module = "Framework")

} // namespace framework

// Inside the body of every concrete event type (leaves the section public).
#define HF_EVENT_BODY(Type)                                                                  \
public:                                                                                      \
    friend const ::platform::TypeInfo& HfTypeInfoOf(::platform::detail::TypeTag<Type>);     \
    const ::platform::TypeInfo& EventType() const override {                                 \
        return HfTypeInfoOf(::platform::detail::TypeTag<Type>{});                            \
    }
