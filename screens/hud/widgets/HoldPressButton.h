#pragma once
// A press-and-hold area: holding for the hold time raises Held once with the
// press position; lifting or sliding off after that raises Released. A press
// let go before the hold time raises nothing. Counted in unscaled time.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::hud {

class HoldPressButton : public platform::Behaviour,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler,
                        public platform::IPointerExitHandler {
    HF_TYPE_BODY(HoldPressButton)
public:
    float holdTime = 2;  // seconds

    void AddHeld(platform::Delegate<void(platform::Vector3)> listener) { held_.Add(listener); }
    void RemoveHeld(const platform::Delegate<void(platform::Vector3)>& listener) { held_.Remove(listener); }
    void AddReleased(platform::Delegate<void()> listener) { released_.Add(listener); }
    void RemoveReleased(const platform::Delegate<void()>& listener) { released_.Remove(listener); }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    // Ends the press as a release does.
    void Close();
    void Update() override;

    bool Pressing() const { return pressing_; }
    bool IsHeld() const { return isHeld_; }

private:
    bool pressing_ = false;
    bool isHeld_ = false;
    float elapsed_ = 0;
    platform::Vector3 pressPosition_;
    platform::Event<platform::Vector3> held_;
    platform::Event<> released_;
};
HF_TYPE(HoldPressButton, "Survival.UI.HoldPressButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HoldPressButton, holdTime)

}  // namespace game::hud
