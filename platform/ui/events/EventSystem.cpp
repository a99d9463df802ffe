/*
 * Each input phase, Process turns the frame's input into handler calls: navigation first, then
 * either the touches or the mouse. For each pointer a raycast picks the topmost hit, and Press,
 * Release, Hover and Drag then read and update that pointer's PointerEventData, which lives in
 * pointers_ between frames. The order of those steps decides what handlers see, since they receive
 * the same live object and may change it. The selection is separate state, changed only through
 * SetSelectedGameObject, and the current system is a slot held by the engine.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

namespace {
constexpr int kMousePointer = -1;

// Graphics above colliders; among graphics overlay canvases first, then camera
// depth, sorting order and drawing order (later above earlier), then nearness.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    // Distances are compared only between hits of equal standing, so a graphic at distance 50
    // still comes before a collider at distance 2.
    if (a.source != b.source) return a.source == RaycastSource::Graphic;
    if (a.source == RaycastSource::Physics) return a.distance < b.distance;
    if (a.overlay != b.overlay) return a.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

// The gamepad's direction past half way, or None.
MoveDirection PadDirection(const InputSystem& input) {
    Vector2 v = input.Control("<Gamepad>/leftStick");
    const Vector2 pad = input.Control("<Gamepad>/dpad");
    // The stronger of stick and pad wins: a pad at (0, 1) beats a stick at (0.6, 0).
    if (pad.SqrMagnitude() > v.SqrMagnitude()) v = pad;
    // Squared length against 0.5 squared: (0.3, 0.3) gives 0.18 and counts as None, while (0.6,
    // 0.3) gives 0.45 and becomes Right. An exact diagonal falls through to the vertical case.
    if (v.SqrMagnitude() < 0.25f) return MoveDirection::None;
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Climbs from a and returns the first object that b lies under. Null, when one is missing or they
// share no ancestor, makes Hover's walks run to the top of the hierarchy.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->GetTransform(); t; t = t->Parent())
        if (b->GetTransform().IsChildOf(*t)) return &t->GetGameObject();
    return nullptr;
}
}  // namespace

EventSystem::~EventSystem() {
    // Only the system holding the slot may empty it, or destroying a spare one would unseat the
    // current one. The engine may already be gone here.
    if (Engine* engine = Engine::CurrentOrNull(); engine && engine->Instance<EventSystem>() == this)
        engine->SetInstance<EventSystem>(nullptr);
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Instance<EventSystem>() : nullptr;
}

void EventSystem::OnEnable() {
    if (!current()) Engine::Current().SetInstance<EventSystem>(this);
}

// Hands the slot to the first other enabled system in FindObjectsOfType's order, or leaves it
// empty when there is none.
void EventSystem::OnDisable() {
    if (current() != this) return;
    EventSystem* next = nullptr;
    for (EventSystem* other : FindObjectsOfType<EventSystem>())
        if (other != this && other->Enabled() && !other->IsDestroyFlagged()) {
            next = other;
            break;
        }
    Engine::Current().SetInstance<EventSystem>(next);
}

// A selection made before Start is kept rather than replaced by the default.
void EventSystem::Start() {
    if (!selected_ && firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.Get());
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Tested before the equality check, so a handler that selects from inside OnSelect or
    // OnDeselect gets the error even when it names the same object.
    if (selecting_) {
        Log::Error("[EventSystem] Attempting to select '" + (selected ? selected->Name() : std::string("null")) +
                       "' while already selecting an object.",
                   this);
        return;
    }
    if (selected == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events: currentSelectedGameObject is still the old object during
    // OnDeselect and already the new one during OnSelect.
    selected_ = WeakRef<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->pointerCurrentRaycast.IsValid();
}

// The result points into the map; a finger's entry is erased when it lifts, so the pointer must
// not be kept across frames.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::ClearDragTarget(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pointerDrag) return false;
    // With no target, Drag returns at once and Release skips both Drop and EndDrag. The press
    // itself is left as it is, so a click remains possible.
    it->second.pointerDrag = nullptr;
    return true;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const GraphicRaycaster* raycaster : detail::AllRegistered<GraphicRaycaster>())
        if (raycaster->Enabled() && !raycaster->IsDestroyFlagged()) raycaster->Raycast(eventData, results);
    for (const PhysicsRaycaster* raycaster : detail::AllRegistered<PhysicsRaycaster>())
        if (raycaster->Enabled() && !raycaster->IsDestroyFlagged()) raycaster->Raycast(eventData, results);
    // Stable, so hits that tie on every key stay in the order the raycasters gave them.
    std::stable_sort(results.begin(), results.end(), Above);
}

PointerEventData& EventSystem::PointerData(int id, bool& created) {
    // Map entries do not move when others are added, so the reference handed out stays valid until
    // its own entry is erased.
    auto [it, inserted] = pointers_.try_emplace(id);
    created = inserted;
    it->second.pointerId = id;
    return it->second;
}

void EventSystem::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    // An empty result replaces the old hit, so a pointer that moves off everything no longer
    // counts as over the last object.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Process() {
    if (!Enabled() || !GetGameObject().ActiveInHierarchy()) return;
    ProcessNavigation();
    if (Input::touchCount() > 0) {
        ProcessTouches();
    } else {
        ProcessMouse();
    }
}

void EventSystem::ProcessNavigation() {
    const InputSystem* input = InputSystem::CurrentOrNull();
    if (!input) return;
    MoveDirection move = MoveDirection::None;
    // Later tests overwrite earlier ones: Left and Down pressed in the same frame move Down.
    if (input->KeyDown(KeyCode::LeftArrow)) move = MoveDirection::Left;
    if (input->KeyDown(KeyCode::RightArrow)) move = MoveDirection::Right;
    if (input->KeyDown(KeyCode::UpArrow)) move = MoveDirection::Up;
    if (input->KeyDown(KeyCode::DownArrow)) move = MoveDirection::Down;
    const MoveDirection pad = PadDirection(*input);
    // A key press takes precedence over the pad. The pad acts only when its direction changes, so
    // going from Right straight to Up moves again without passing through the centre.
    if (move == MoveDirection::None && pad != lastPadMove_) move = pad;
    lastPadMove_ = pad;
    const bool south = input->Control("<Gamepad>/buttonSouth").x >= 0.5f;
    const bool east = input->Control("<Gamepad>/buttonEast").x >= 0.5f;
    const bool submit = input->KeyDown(KeyCode::Return) || (south && !lastSouth_);
    const bool cancel = input->KeyDown(KeyCode::Escape) || (east && !lastEast_);
    lastSouth_ = south;
    lastEast_ = east;

    if (move != MoveDirection::None) {
        if (!selected_) {
            SetSelectedGameObject(firstSelectedGameObject.Get());
        } else {
            AxisEventData data;
            data.moveDir = move;
            // Indexed by MoveDirection's values, Left 0 to Down 3; None is 4 and would read past
            // the end, which the enclosing test prevents.
            const Vector2 vectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            data.moveVector = vectors[static_cast<int>(move)];
            ExecuteEvents::Execute<IMoveHandler>(selected_.Get(), [&](IMoveHandler& h) { h.OnMove(data); });
        }
    }
    if (submit && selected_) {
        BaseEventData data;
        ExecuteEvents::ExecuteHierarchy<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    // The selection is tested again because a submit handler may have cleared it.
    if (cancel && selected_) {
        BaseEventData data;
        ExecuteEvents::ExecuteHierarchy<ICancelHandler>(selected_.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
    }
}

void EventSystem::ProcessMouse() {
    bool created = false;
    PointerEventData& data = PointerData(kMousePointer, created);
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    // A new entry has no earlier position to measure from, so its first delta is zero instead of a
    // jump from the origin.
    data.delta = created ? Vector2::Zero() : position - data.position;
    data.position = position;
    Raycast(data);
    // Down is handled before up, so a button pressed and released within one frame still makes a
    // full press and release.
    if (Input::GetMouseButtonDown(0)) Press(data);
    if (Input::GetMouseButtonUp(0) && data.pressed) Release(data);
    Hover(data, data.pointerCurrentRaycast.gameObject.Get());
    if (data.pressed) Drag(data);
    data.scrollDelta = Input::mouseScrollDelta();
    if (data.scrollDelta.SqrMagnitude() > 0)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ProcessTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, created);
        data.delta = touch.phase == TouchPhase::Began || created ? Vector2::Zero() : touch.position - data.position;
        data.position = touch.position;
        Raycast(data);
        if (touch.phase == TouchPhase::Began) {
            // Enter is sent before the press, so a handler under a new finger sees OnPointerEnter
            // before OnPointerDown.
            Hover(data, data.pointerCurrentRaycast.gameObject.Get());
            Press(data);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (data.pressed) Release(data);
            Hover(data, nullptr);
            // This destroys what data refers to, so nothing below may run for this finger.
            pointers_.erase(touch.fingerId);
            continue;
        }
        // A held finger hovers what it is over, as the mouse does: a drag
        // between panels enters the slot it ends on.
        Hover(data, data.pointerCurrentRaycast.gameObject.Get());
        if (data.pressed) Drag(data);
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.pressed = true;
    data.eligibleForClick = true;
    // Keeps the movement that led up to the press from being sent as an OnDrag in the same frame.
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    // A press outside the selection's handler clears it; a selectable that takes
    // the press selects itself.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not downs can still become pointerPress, which Release
    // needs for a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.clickCount = pressed && pressed == data.pointerPress.Get() ? data.clickCount + 1 : 1;
    data.pointerPress = WeakRef<GameObject>(pressed);
    data.rawPointerPress = WeakRef<GameObject>(hit);
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = WeakRef<GameObject>(drag);
    // Runs after the resets above, so a handler can clear useDragThreshold here and have the drag
    // begin without any movement.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        const bool far = !data.useDragThreshold ||
                         (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // Another handler took the drag: the press ends here, without a click.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        // Clearing it also makes this block run once per press, since later frames find no press
        // object.
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // The target is read again because OnBeginDrag may have called ClearDragTarget. A pointer held
    // still sends no OnDrag.
    if (data.delta.SqrMagnitude() > 0)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* press = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The click handler is looked up from what is under the pointer now, so releasing elsewhere
    // sends the up but no click.
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Tested again since OnDrop may have cleared the drag target. During OnEndDrag dragging and
    // pointerDrag are still set, while pointerPress is already empty.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    data.pressed = false;
}

void EventSystem::Hover(PointerEventData& data, GameObject* target) {
    GameObject* previous = data.pointerEnter.Get();
    if (!target || !previous) {
        // Leaving everything (or entering from nothing): exit what is hovered.
        const auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            ExecuteEvents::Execute<IPointerExitHandler>(it->Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.pointerEnter = nullptr;
        if (!target) return;
        previous = nullptr;
    }
    if (previous == target) return;
    // Shared ancestors stay hovered: going from one child of a panel to its sibling exits the
    // first child and enters the second, with no event for the panel.
    GameObject* root = CommonRoot(previous, target);
    if (previous) {
        for (Transform* t = &previous->GetTransform(); t && &t->GetGameObject() != root; t = t->Parent()) {
            GameObject* go = &t->GetGameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            // Removes the object just exited and sweeps out references whose objects are gone.
            std::erase_if(data.hovered, [go](const WeakRef<GameObject>& w) { return !w || w.Get() == go; });
        }
    }
    data.pointerEnter = WeakRef<GameObject>(target);
    // When the target lies inside the previous object, that object is the root, so only the levels
    // below it are entered.
    for (Transform* t = &target->GetTransform(); t && &t->GetGameObject() != root; t = t->Parent()) {
        GameObject* go = &t->GetGameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

}  // namespace platform
