#pragma once
// A box with an item's name, description and stat lines, placed at the point
// the player touched. An item id the catalogue does not know shows nothing
// and logs a warning.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace platform {
class Canvas;
}

namespace game::hud {

class ItemInfoBox : public platform::Behaviour {
    HF_TYPE_BODY(ItemInfoBox)
public:
    // Scene settings.
    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Text> body;

    // False when the id is unknown (nothing changes then).
    bool Show(std::int32_t itemId, platform::Vector3 pointClick, platform::Canvas* canvas);
    // For a scene-set call (a long press on the control the box sits under):
    // the item id is the call's whole-number argument; the box comes up at
    // that control. Any other argument is logged and shows nothing.
    void ShowItem(const platform::MessageArg& itemId);
};
HF_TYPE(ItemInfoBox, "Survival.UI.Hud.ItemInfoBox", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemInfoBox, title, body)

} // namespace game::hud
