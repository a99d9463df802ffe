#pragma once
// A ventilation fan in the bunker: it turns (animation "Loop") with its hum at
// a quarter volume from its first frame, and its generator stops it ("Stop").

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class AudioSource;
} // namespace platform

namespace game {

class Fan_Bunker : public platform::Behaviour {
    HF_TYPE_BODY(Fan_Bunker)
public:
    static constexpr float kVolume = 0.25f;

    void StartFan();
    void StopFan();
    bool Turning() const { return turning_; }

protected:
    void Start() override;

private:
    void Find();

    platform::WeakRef<platform::AudioSource> sound_;
    platform::WeakRef<platform::Animator> animator_;
    bool found_ = false;
    bool turning_ = false;
};
HF_TYPE(Fan_Bunker, "Survival.Hazards.Fan_Bunker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(Fan_Bunker)

} // namespace game
