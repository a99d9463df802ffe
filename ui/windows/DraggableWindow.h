#pragma once
// A window the player brings to the front: MoveToForeground puts it at
// foregroundIndex among its siblings, once, until another window comes forward.
// While dragged it stays on screen: its position is kept between bounds made
// once, when it is created, from its size, pivot, the screen and clampMargin,
// so that a margin's worth of it is always left to grab.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace platform {
class RectTransform;
}

namespace game::windows {

class UIWindow;

// Dragged by the pointer (the grab point keeps its offset, scaled by
// dragSpeed); brought forward on a press and when its window is shown.
class DraggableWindow : public platform::Behaviour,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IPointerDownHandler {
    HF_TYPE_BODY(DraggableWindow)
public:
    ~DraggableWindow() override;

    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    // The window on its own object, unless code set another.
    UIWindow* Window();
    void SetWindow(UIWindow* window) { window_ = window; }

    float dragSpeed = 1;
    bool foregroundOnPointerDown = true;
    bool foregroundOnShow = true;
    int foregroundIndex = 10;
    bool clampToScreen = true;
    // Pixels.
    platform::Vector2 clampMargin{100, 100};

    // The bounds of the window's position while dragged, in screen pixels.
    platform::Vector2 MinPosition() const { return minPosition_; }
    platform::Vector2 MaxPosition() const { return maxPosition_; }

    virtual void MoveBack();
    virtual void MoveUp();
    virtual void MoveToBackground();
    virtual void MoveToForeground();

    // The window last brought to the front (per running engine); null for none
    // and for one already destroyed.
    static DraggableWindow* CurrentForeground();

private:
    void ClampToScreen(platform::RectTransform& rect);

    platform::Vector2 grabOffset_;
    platform::Vector2 minPosition_;
    platform::Vector2 maxPosition_;
    platform::WeakRef<platform::RectTransform> rect_;
    platform::WeakRef<UIWindow> window_;
};
HF_TYPE(DraggableWindow, "Tessary.UI.DraggableWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DraggableWindow, dragSpeed, clampToScreen, clampMargin, foregroundOnPointerDown, foregroundOnShow, foregroundIndex)

}  // namespace game::windows
