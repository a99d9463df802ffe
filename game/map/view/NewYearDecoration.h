#pragma once
// Festive decoration shown only in December and January: when it wakes it
// switches its target (or, without one, its own object) on in the new-year
// season and off otherwise. The season is read from the time service's UTC
// date; while the service has no reading yet the decoration stays hidden
// and is decided once the service starts, so an unknown date never shows
// it by reading as the first of January of the year 1.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NewYearDecoration : public platform::Behaviour {
    HF_TYPE_BODY(NewYearDecoration)
public:
    void Awake() override;
    void OnDestroy() override { waitForTime_.Disconnect(); }

    // Editor field; none: the component's own object.
    platform::WeakRef<platform::GameObject> target;

private:
    void Apply(bool shown);
    platform::GameObject* Decorated();

    platform::Connection waitForTime_;
};
HF_TYPE(NewYearDecoration, "Scripts.Map.NewYearDecoration", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NewYearDecoration, target)

}  // namespace game
