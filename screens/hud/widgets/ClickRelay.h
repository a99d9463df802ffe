#pragma once
// Turns a pointer click on its element into a Clicked event: a full-screen
// backdrop that closes popups, or a tappable reward view.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::hud {

class ClickRelay : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(ClickRelay)
public:
    void AddClicked(platform::Delegate<void()> listener) { clicked_.Add(listener); }
    void RemoveClicked(const platform::Delegate<void()>& listener) { clicked_.Remove(listener); }
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    platform::Event<> clicked_;
};
HF_TYPE(ClickRelay, "Survival.UI.ClickRelay", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::hud
