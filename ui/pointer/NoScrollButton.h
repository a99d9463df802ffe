#pragma once
// A button that keeps the drags that start on it, so an enclosing scroll view
// does not scroll under it, and never clicks after such a drag. With
// requireDirectHit it clicks only when the pointer is over its own object.
// Each press starts undragged: a drag released off the button raises no click
// that would clear the mark, and must not swallow the next tap.

#include "platform/codec/Record.h"
#include "platform/ui/widgets/Button.h"

namespace game::pointer {

class NoScrollButton : public platform::Button,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
    HF_TYPE_BODY(NoScrollButton)
public:
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData&) override { dragged = true; }
    void OnDrag(platform::PointerEventData&) override {}
    void OnEndDrag(platform::PointerEventData&) override {}

    bool requireDirectHit = false;
    bool dragged = false;
};
HF_TYPE(NoScrollButton, "Tessary.UI.NoScrollButton", HF_BASES(platform::Button), .module = "Game")
HF_RECORD_DERIVED(NoScrollButton, platform::Button, requireDirectHit)

}  // namespace game::pointer
