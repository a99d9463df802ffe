#pragma once
// Shrinks its object on tall screens (2:1 and wider), once when created: scale
// (s, s, 1) with s the tall-screen scale, else (1, 1, 1).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::screenshape {

class WindowScale : public platform::Behaviour {
    HF_TYPE_BODY(WindowScale)
public:
    float tallScreenScale = 0.93f;

    void Awake() override;
};
HF_TYPE(WindowScale, "Survival.UI.WindowScale", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WindowScale, tallScreenScale)

}  // namespace game::screenshape
