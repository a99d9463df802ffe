#pragma once
// Hands the drags on its object to a scroll view on another canvas, with the
// positions scaled by positionScale over that canvas's scale factor.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace platform {
class Canvas;
class ScrollRect;
}  // namespace platform

namespace game::pointer {

class ScrollViewCanvasBinder : public platform::Behaviour,
                               public platform::IBeginDragHandler,
                               public platform::IDragHandler,
                               public platform::IEndDragHandler {
    HF_TYPE_BODY(ScrollViewCanvasBinder)
public:
    void Initialize(platform::ScrollRect& view);
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    platform::WeakRef<platform::ScrollRect> scrollView;
    float positionScale = 0.66f;
    platform::WeakRef<platform::Canvas> scrollCanvas;
    platform::WeakRef<platform::Canvas> ownCanvas;

private:
    void Scale(platform::PointerEventData& eventData) const;

    // The data of the gesture's begin, already scaled; compared, never read.
    const platform::PointerEventData* beginEventData_ = nullptr;
};
HF_TYPE(ScrollViewCanvasBinder, "Tessary.UI.ScrollViewCanvasBinder", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScrollViewCanvasBinder, positionScale)

}  // namespace game::pointer
