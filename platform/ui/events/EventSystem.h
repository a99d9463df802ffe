#pragma once
// Turns pointer input into UI events and keeps the current selection.
//
// The enabled EventSystem that was enabled first is current(); while there is
// one, the input phase runs its pointer sequence after the input module has
// read the frame's input:
//   1. Down: PointerDown to the nearest handler up from the topmost hit (the
//      click handler when none takes it) becomes pointerPress; the drag handler
//      becomes pointerDrag.
//   2. Moving pixelDragThreshold pixels from the press sends BeginDrag, then
//      Drag on every move. When the drag handler is not the press handler, the
//      press gets PointerUp and its click is cancelled.
//   3. Up: PointerUp, then Click when the click handler under the pointer is
//      still pointerPress, then Drop to the handler under the pointer, then
//      EndDrag.
//   4. Enter and Exit follow the hover for the mouse, and down and up for a
//      finger.
// A finger on the screen also drives mouse button 0, so while any finger is
// down only the touches are read. The mouse wheel sends Scroll to the nearest
// handler up from what the mouse is over.
//
// Before the pointers, the keyboard and gamepad work the selection: the arrow
// keys (or the gamepad's stick or pad, "<Gamepad>/leftStick", "<Gamepad>/dpad",
// pushed past half way) send Move to the selected object, selecting
// firstSelectedGameObject when nothing is; Return ("<Gamepad>/buttonSouth")
// sends Submit and Escape ("<Gamepad>/buttonEast") Cancel, each to the nearest
// handler up from the selection.

#include <map>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventData.h"

namespace platform {

class Engine;

class EventSystem : public Behaviour {
    HF_TYPE_BODY(EventSystem)
public:
    ~EventSystem() override;

    int pixelDragThreshold = 10;
    WeakRef<GameObject> firstSelectedGameObject;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends Deselect to the old selection and Select to the new one. A change
    // asked for while one is under way logs an error and is ignored.
    void SetSelectedGameObject(GameObject* selected);

    // Whether the pointer's last raycast hit anything (UI or collider); -1 is the mouse.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every hit at the pointer's position, topmost first: canvases, then colliders.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The state of a pointer, null before its first event.
    const PointerEventData* Pointer(int pointerId) const;
    // Stops delivering the pointer's drag events (its end of drag included) to
    // the object it drags; false when the pointer drags nothing.
    bool ClearDragTarget(int pointerId);

    // One pass of the pointer sequence over this frame's input (the input phase
    // calls it).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    PointerEventData& PointerData(int id, bool& created);
    void ProcessNavigation();
    void ProcessMouse();
    void ProcessTouches();
    void Raycast(PointerEventData& data);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Hover(PointerEventData& data, GameObject* target);

    std::map<int, PointerEventData> pointers_;
    // The gamepad's last readings, so that a held stick or button acts once.
    MoveDirection lastPadMove_ = MoveDirection::None;
    bool lastSouth_ = false;
    bool lastEast_ = false;
    WeakRef<GameObject> selected_;
    bool selecting_ = false;
};

HF_TYPE(EventSystem, "Platform.UI.EventSystem", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(EventSystem, pixelDragThreshold, firstSelectedGameObject)

}  // namespace platform
