#pragma once
// One pooled floating text of the HUD. Activating it plays its animator's
// "Play" and deactivates it again after its hide delay, which hands it back
// to the pool. The hide delay is taken once, at the first showing: one second
// per clip playing on the animator's first layer (one second without an
// animator or a clip, so a text never vanishes on the frame it appears).

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Image;
class Text;
} // namespace platform

namespace game {

struct FloatingTextParameters;

class FloatingTextMy : public platform::Behaviour {
    HF_TYPE_BODY(FloatingTextMy)
public:
    static constexpr const char* kPlayTrigger = "Play";

    // Scene settings.
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Image> icon;
    platform::Color positiveColor{0.2f, 0.9f, 0.2f, 1};
    platform::Color negativeColor{0.9f, 0.2f, 0.2f, 1};
    platform::Color sneakingColor{1, 0.8f, 0.1f, 1};
    platform::Color playerColor{1, 1, 1, 1};
    // Seconds; 0 until the first showing works it out.
    float hideDelay = 0;

    // A text of more than one character takes the positive colour when it
    // starts with "+", the negative one otherwise, unless keepColour; a
    // sneaking hit gets "!" and the sneaking colour, else a player's text the
    // player colour. The icon is hidden.
    void SetText(const std::string& value, bool keepColour, bool isSneaking, bool isPlayer);
    // A toast: its text, and its icon shown with the sprite or hidden without one.
    void Apply(const FloatingTextParameters& parameters);

    void OnEnable() override;

private:
    void HideSelf();
};
HF_TYPE(FloatingTextMy, "Survival.UI.FloatingTextMy", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FloatingTextMy, animator, text, icon, positiveColor, negativeColor, sneakingColor, playerColor, hideDelay)

} // namespace game
