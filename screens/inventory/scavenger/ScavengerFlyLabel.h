#pragma once
// The gold a sale brought, flying up from the scavenger's window: setting its
// text plays its fly ("StartFlyScavenger"), a rise while it fades out. The
// label stays, faded, until the window clears its labels.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game::inventory {

class ScavengerFlyLabel : public platform::Behaviour {
    HF_TYPE_BODY(ScavengerFlyLabel)
public:
    static constexpr const char* kFlyAnimation = "StartFlyScavenger";

    // How far up it flies, in canvas units, and for how long.
    float rise = 80.0f;
    float duration = 1.0f;

    // Sets the text and starts the fly.
    void SetText(const std::string& text);
    platform::Text* Label() const;
    // The name of the fly playing, empty before the first text.
    const std::string& Playing() const { return playing_; }

private:
    std::string playing_;
};
HF_TYPE(ScavengerFlyLabel, "Survival.Inventory.UI.ScavengerFlyLabel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScavengerFlyLabel, rise, duration)

}  // namespace game::inventory
