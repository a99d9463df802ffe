#pragma once
// One badge on a button, a window or a tab: its object is shown for any count
// but 0 (a negative count shows too), and its text is the count, or the
// overflow text once the count passes the maximum (a maximum of 0 or less
// never overflows).

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class NotificationView : public platform::Behaviour {
    HF_TYPE_BODY(NotificationView)
public:
    platform::WeakRef<platform::Text> countText;
    platform::WeakRef<platform::GameObject> badge;
    std::string overflowText = "99+";
    std::int32_t maximum = 99;

    void Repaint(std::int32_t value);
};
HF_TYPE(NotificationView, "Survival.UI.Hud.NotificationView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NotificationView, countText, badge, overflowText, maximum)

}  // namespace game::hud
