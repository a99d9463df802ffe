/*
 * Keeps a widget's interaction state, draws it as a tint and finds the neighbour a directional
 * move selects. Pointer events change the pressed and hovered flags, and a press also asks the
 * event system for the selection, which is held there and not here. Update works the state out
 * afresh from these and from interactability, and RefreshTint fades the graphic towards that
 * state's colour. OnMove picks a neighbour through explicit links or by searching the other
 * selectables by position.
 */
#include "platform/ui/widgets/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

namespace {

// The centre of a selectable's rectangle in world space (its position without one).
Vector2 Centre(const Selectable& selectable) {
    if (const auto* rect = selectable.GetComponent<RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when the
        // rectangle is rotated.
        const Vector3 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, c.y};
    }
    const Vector3 p = selectable.GetTransform().Position();
    return {p.x, p.y};
}

bool Has(Navigation::Mode mode, Navigation::Mode axis) {
    // Modes are tested as bit flags. Explicit is turned away first, so its number is not read as
    // axis bits.
    return mode != Navigation::Mode::Explicit && (static_cast<int>(mode) & static_cast<int>(axis)) != 0;
}

}  // namespace

// A link to an object in the table moves to its counterpart; one that is not in the table keeps
// its target. A counterpart that is not a Selectable fails the cast and leaves the link empty.
void Navigation::CopyRemapped(const Navigation& from, const std::unordered_map<const Object*, Object*>& remap) {
    mode = from.mode;
    const auto copy = [&remap](const WeakRef<Selectable>& ref) {
        auto it = remap.find(ref.Get());
        return it == remap.end() ? ref : WeakRef<Selectable>(dynamic_cast<Selectable*>(it->second));
    };
    selectOnUp = copy(from.selectOnUp);
    selectOnDown = copy(from.selectOnDown);
    selectOnLeft = copy(from.selectOnLeft);
    selectOnRight = copy(from.selectOnRight);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool Selectable::IsActive() const {
    return Enabled() && GetGameObject().ActiveInHierarchy();
}

bool Selectable::IsSelected() const {
    const EventSystem* system = EventSystem::current();
    // Compares game objects, so every selectable on the selected object reports true.
    return system && system->currentSelectedGameObject() == &GetGameObject();
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current(); system && IsInteractable()) system->SetSelectedGameObject(&GetGameObject());
}

// The order of the tests is the priority. A pressed widget is usually selected too, so on release
// it turns Selected rather than Highlighted, even with the pointer still over it.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshTint(bool instant) {
    Graphic* graphic = targetGraphic.Get();
    // A graphic no longer the target goes back to its own colour.
    if (Graphic* old = tinted_.Get(); old && old != graphic) old->SetTint(Color::White());
    // Remembered so that a later change of target, or OnDisable, can clear the tint from the
    // graphic that really carries it.
    tinted_ = WeakRef<Graphic>(graphic);
    if (!graphic) return;
    if (transition != Transition::ColorTint) {
        graphic->SetTint(Color::White());
        return;
    }
    Color target = colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: target = colors.highlightedColor; break;
        case SelectionState::Pressed: target = colors.pressedColor; break;
        case SelectionState::Selected: target = colors.selectedColor; break;
        case SelectionState::Disabled: target = colors.disabledColor; break;
    }
    target = target * colors.colorMultiplier;
    if (instant || colors.fadeDuration <= 0) {
        // Leaves the fade finished at the target, so the next Update does not start it again. A
        // zero fadeDuration also ends here, before the division below.
        tintFrom_ = tintTo_ = target;
        fadeElapsed_ = colors.fadeDuration;
        graphic->SetTint(target);
        return;
    }
    if (target != tintTo_) {
        // A new fade starts from the tint on show, so a state change in mid-fade causes no jump in
        // colour.
        tintFrom_ = graphic->Tint();
        tintTo_ = target;
        fadeElapsed_ = 0;
    }
    // Unscaled time keeps the fade running while the game's time scale is zero.
    fadeElapsed_ += Time::unscaledDeltaTime();
    graphic->SetTint(Color::Lerp(tintFrom_, tintTo_, fadeElapsed_ / colors.fadeDuration));
}

void Selectable::OnEnable() {
    RefreshTint(true);
}

void Selectable::OnDisable() {
    // OnEnable does not reset these flags, so a widget disabled while held could otherwise come
    // back looking pressed.
    pressed_ = hovered_ = false;
    if (Graphic* graphic = tinted_.Get()) graphic->SetTint(Color::White());
}

void Selectable::Update() {
    RefreshTint(false);
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    if (direction.SqrMagnitude() <= 0) return nullptr;
    const Vector2 dir = direction.Normalized();
    const Vector2 from = Centre(*this);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : detail::AllOfType<Selectable>()) {
        if (other == this || !other->IsActive() || !other->IsInteractable() || other->IsDestroyFlagged()) continue;
        // Mode None also hides a widget from its neighbours' searches, but an explicit link can
        // still lead to it.
        if (other->navigation.mode == Navigation::Mode::None) continue;
        const Vector2 to = Centre(*other) - from;
        const float along = Vector2::Dot(dir, to);
        // Drops what lies behind or exactly sideways. A widget with the same centre gives 0 and
        // goes too, so the squared distance below is not zero.
        if (along <= 0) continue;
        // Nearer and straighter ahead wins: the distance along the move over the
        // squared distance.
        const float score = along / to.SqrMagnitude();
        // On a move right, a widget at (100, 0) scores 0.01 and beats a closer one at (60, 60),
        // which scores 60 / 7200, about 0.0083. Equal scores keep the first one met.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // An empty explicit link gives null; there is no fallback to the search.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    return Has(navigation.mode, Navigation::Mode::Horizontal) ? FindSelectable({-1, 0}) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    return Has(navigation.mode, Navigation::Mode::Horizontal) ? FindSelectable({1, 0}) : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    return Has(navigation.mode, Navigation::Mode::Vertical) ? FindSelectable({0, 1}) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    return Has(navigation.mode, Navigation::Mode::Vertical) ? FindSelectable({0, -1}) : nullptr;
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::None: break;
    }
    // Explicit links come back unchecked, so the target is tested here. Without a usable one the
    // event stays unused and the selection stays put.
    if (next && next->IsActive() && next->IsInteractable()) {
        eventData.Use();
        next->Select();
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget switched off while held does not stay
    // pressed.
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Kept up even while not interactable, so the highlight is right as soon as the widget is
    // switched on again.
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

// Nothing to store: IsSelected asks the event system each time the state is worked out.
void Selectable::OnSelect(BaseEventData&) {}
void Selectable::OnDeselect(BaseEventData&) {}

}  // namespace platform
