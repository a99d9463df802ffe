#pragma once
// The press-and-hold of a tip: a press starts the hold timer, and once the
// press has lasted longer than its screen's hold time the tip shows; lifting
// the finger hides it. A press let go sooner shows nothing. The screen's tip
// controller is the nearest one among the parents, looked up when the element
// is created and whenever it moves to another parent, which also ends a press.
//
// The first test runs inside the press, before any frame time is counted, so
// even a hold time of 0 shows the tip only on the next frame.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace platform {
class RectTransform;
}

namespace game::inventory {

class TipPlacementUIController;
struct TipPlace;

class TipHoldHandler : public platform::Behaviour,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler {
    HF_TYPE_BODY(TipHoldHandler)
public:
    // Scene settings: where the tip goes.
    platform::WeakRef<platform::RectTransform> tipAnchor;
    platform::Vector2 pivot{0.5f, 0.5f};
    platform::Vector2 anchor{0.5f, 0.5f};

    bool Pressed() const { return pressed_; }
    TipPlacementUIController* Controller() const { return controller_.Get(); }

    void Awake() override;
    void OnTransformParentChanged() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

protected:
    TipPlace Place() const;
    virtual void ShowTip(TipPlacementUIController& controller) = 0;
    // The id the show used.
    virtual std::string TipId() const = 0;

private:
    void FindController();
    platform::Routine HoldRoutine();

    bool pressed_ = false;
    float held_ = 0;
    platform::WeakRef<TipPlacementUIController> controller_;
    platform::RoutineHandle hold_;
};
HF_TYPE(TipHoldHandler, "Survival.UI.Tips.TipHoldHandler", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TipHoldHandler, tipAnchor, pivot, anchor)

// A tip from two localisation keys.
class TipHandler : public TipHoldHandler {
    HF_TYPE_BODY(TipHandler)
public:
    std::string nameKey;
    std::string descriptionKey;

protected:
    void ShowTip(TipPlacementUIController& controller) override;
    std::string TipId() const override { return nameKey; }
};
HF_TYPE(TipHandler, "Survival.UI.Tips.TipHandler", HF_BASES(TipHoldHandler), .module = "Game")
HF_RECORD_DERIVED(TipHandler, TipHoldHandler, nameKey, descriptionKey)

// The tip of a stats window row: the stat's localised name, no description.
class StatTipHandler : public TipHoldHandler {
    HF_TYPE_BODY(StatTipHandler)
protected:
    void ShowTip(TipPlacementUIController& controller) override;
    std::string TipId() const override;
};
HF_TYPE(StatTipHandler, "Survival.UI.Tips.StatTipHandler", HF_BASES(TipHoldHandler), .module = "Game")
HF_RECORD_DERIVED(StatTipHandler, TipHoldHandler)

} // namespace game::inventory
