#pragma once
// Answers the bus's tooltip requests with its item tooltip view: a request
// shows it (or moves the open one), a close request hides it. It lives on an
// object kept across scene loads and listens from its start until destroyed.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/tooltips/ItemTooltipView.h"

namespace framework {
class EventManager;
}

namespace game::hud {

struct ItemTooltipRequest;
struct TooltipCloseRequest;

class TooltipHost : public platform::Behaviour {
    HF_TYPE_BODY(TooltipHost)
public:
    platform::WeakRef<ItemTooltipView> view;

    void Start() override;
    void OnDestroy() override;

private:
    void OnRequest(const ItemTooltipRequest& request);
    void OnClose(const TooltipCloseRequest& request);

    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(TooltipHost, "Survival.UI.Tooltips.TooltipHost", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TooltipHost, view)

}  // namespace game::hud
