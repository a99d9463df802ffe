#pragma once
// A coloured frame drawn around the object's rectangle, effectDistance wide
// on each side; it draws only while enabled.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Outline : public Behaviour {
    HF_TYPE_BODY(Outline)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

HF_TYPE(Outline, "Platform.UI.Outline", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Outline, effectColor, effectDistance)

}  // namespace platform
