#pragma once
// What the event system hands to handlers: raycast hits and the state of one
// pointer (the mouse is pointer -1, a finger its id) across its press.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class Component;

enum class RaycastSource { Graphic, Physics };

struct RaycastResult {
    WeakRef<GameObject> gameObject;
    RaycastSource source = RaycastSource::Graphic;
    float distance = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // place in its canvas's drawing order
    bool overlay = false;   // on an overlay canvas
    float cameraDepth = 0;  // the depth of the canvas's camera
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
};

class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    // The mouse button of the press: 0 left (the only one the event system
    // dispatches), 1 right, 2 middle; handlers that bind actions to buttons read it.
    int button = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The object under the pointer, the handlers of the current press and drag.
    WeakRef<GameObject> pointerEnter;
    WeakRef<GameObject> pointerPress;
    WeakRef<GameObject> rawPointerPress;
    WeakRef<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects that have had PointerEnter without PointerExit.
    std::vector<WeakRef<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    bool pressed = false;  // between down and up
    // The wheel's turn this frame, in notches (Scroll).
    Vector2 scrollDelta;
};

// A keyboard or gamepad move between selectables.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

}  // namespace platform
