#pragma once
// A window the player brings to the front: MoveToForeground puts it at
// foregroundIndex among its siblings, once, until another window comes forward.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace game::windows {

class DraggableWindow : public platform::Behaviour {
    HF_TYPE_BODY(DraggableWindow)
public:
    ~DraggableWindow() override;

    float dragSpeed = 1;
    bool foregroundOnPointerDown = true;
    bool foregroundOnShow = true;
    int foregroundIndex = 10;

    virtual void MoveBack();
    virtual void MoveUp();
    virtual void MoveToBackground();
    virtual void MoveToForeground();

    // The window last brought to the front (per running engine), or null.
    static DraggableWindow* CurrentForeground();
};
HF_TYPE(DraggableWindow, "Tessary.UI.DraggableWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DraggableWindow, dragSpeed, foregroundOnPointerDown, foregroundOnShow, foregroundIndex)

}  // namespace game::windows
