#pragma once
// Plays its clip through the audio manager on every click of the button on
// its object.

#include <memory>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "ui/audio/AudioClipInfo.h"

namespace game::hud {

class ClickSound : public platform::Behaviour {
    HF_TYPE_BODY(ClickSound)
public:
    audio::AudioClipInfo clip;

    void Awake() override;
    void OnDestroy() override;
    void Play();

private:
    platform::WeakRef<platform::Button> button_;
};
HF_TYPE(ClickSound, "Survival.UI.ClickSound", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ClickSound, clip)

}  // namespace game::hud
