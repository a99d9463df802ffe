#pragma once
// The developer panel's two wave buttons: each starts a wave of its kind on
// the scene's wave control (nothing without one).
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {

class WaveDebugPanel : public platform::Behaviour {
    HF_TYPE_BODY(WaveDebugPanel)
public:
    platform::WeakRef<platform::Button> zombieWaveButton;
    platform::WeakRef<platform::Button> raiderWaveButton;

    void StartZombieWave();
    void StartRaiderWave();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(WaveDebugPanel, "Developer.WaveDebugPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WaveDebugPanel, zombieWaveButton, raiderWaveButton)

} // namespace game
