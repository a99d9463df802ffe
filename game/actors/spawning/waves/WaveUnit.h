#pragma once
// The wave's mark on one of its units. It counts the unit out of its wave
// exactly once: on the frame after its character dies, when it despawns, or
// when its object goes away. A wave control that is gone is never reached.
#include "game/actors/spawning/waves/WaveMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ZombieWaveControl;

class WaveUnit : public platform::Behaviour {
    HF_TYPE_BODY(WaveUnit)
public:
    void Bind(ZombieWaveControl& control, WaveMode kind);
    WaveMode Kind() const { return kind_; }
    bool Counted() const { return counted_; }
    // Takes the unit off its wave's count; later calls do nothing.
    void CountOut();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    platform::WeakRef<ZombieWaveControl> control_;
    WaveMode kind_ = WaveMode::None;
    bool counted_ = false;
    bool sawDeath_ = false;
};
HF_TYPE(WaveUnit, "Survival.Enemies.WaveUnit", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
