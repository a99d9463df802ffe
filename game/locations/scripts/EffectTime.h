#pragma once
// Shows an object for a while: StartTimer shows it and counts the seconds down
// by the frame time; once below 0 the object hides. A new StartTimer restarts
// the count with its own time; a time of 0 shows the object for one frame.
//
// Scene field: "shownObject".

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class EffectTime : public platform::Behaviour {
    HF_TYPE_BODY(EffectTime)
public:
    platform::WeakRef<platform::GameObject> shownObject;

    void StartTimer(float seconds);
    bool Counting() const { return counting_; }
    float Left() const { return left_; }

protected:
    void Update() override;

private:
    float left_ = 0;
    bool counting_ = false;
};
HF_TYPE(EffectTime, "Survival.Locations.EffectTime", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(EffectTime, shownObject)

} // namespace game
