/*
 * The caller passes the state in and it is not stored, so a change to the colours or the list
 * shows only at the next SetActive.
 */
#pragma once
// Tints a set of graphics by an on/off state.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Graphic;
}

namespace game::visuals {

class ColorStateGroup : public platform::Behaviour {
    HF_TYPE_BODY(ColorStateGroup)
public:
    // Changes colours only; the game object is not switched on or off.
    void SetActive(bool active);

    std::vector<platform::WeakRef<platform::Graphic>> graphics;
    platform::Color activeColor{1, 1, 1, 1};
    platform::Color inactiveColor{1, 1, 1, 0.5f};
};
HF_TYPE(ColorStateGroup, "Tessary.UI.ColorStateGroup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ColorStateGroup, graphics, activeColor, inactiveColor)

}  // namespace game::visuals
