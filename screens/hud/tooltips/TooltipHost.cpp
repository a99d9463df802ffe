/*
 * Connects the bus to one tooltip view. Start subscribes both handlers and remembers the bus, and
 * OnDestroy uses that reference to remove them.
 */
#include "screens/hud/tooltips/TooltipHost.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "screens/hud/tooltips/TooltipEvents.h"

namespace game::hud {

void TooltipHost::Start() {
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    // With no bus nothing is subscribed and bus_ stays empty, so OnDestroy has nothing to undo.
    if (!bus) return;
    bus->Subscribe<ItemTooltipRequest>(this, &TooltipHost::OnRequest);
    bus->Subscribe<TooltipCloseRequest>(this, &TooltipHost::OnClose);
    bus_ = bus;
}

void TooltipHost::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<ItemTooltipRequest>(this, &TooltipHost::OnRequest);
        bus->Unsubscribe<TooltipCloseRequest>(this, &TooltipHost::OnClose);
    }
    bus_.Reset();
}

void TooltipHost::OnRequest(const ItemTooltipRequest& request) {
    // The view is held weakly, so a request arriving after its destruction is dropped.
    if (ItemTooltipView* tooltip = view.Get()) tooltip->Show(request.Title, request.Body, request.Position);
}

void TooltipHost::OnClose(const TooltipCloseRequest& /*request*/) {
    if (ItemTooltipView* tooltip = view.Get()) tooltip->Close();
}

}  // namespace game::hud
