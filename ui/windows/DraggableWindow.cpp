/*
 * Moves the window's rectangle with the pointer and records the window last brought forward in one
 * slot on the engine. Awake makes the bounds and hooks the window's show event; a drag then sets
 * the anchored position from the offset taken at its start and clamps the result by world
 * position. MoveToForeground takes the slot, and the destructor frees it.
 */
#include "ui/windows/DraggableWindow.h"

#include "platform/engine/Engine.h"
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"

namespace game::windows {

DraggableWindow::~DraggableWindow() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // The engine may already be gone here, and the slot may name another window, which has to keep
    // it.
    if (engine && engine->Instance<DraggableWindow>() == this) engine->SetInstance<DraggableWindow>(nullptr);
}

void DraggableWindow::Awake() {
    rect_ = GetGameObject().GetComponent<platform::RectTransform>();
    if (platform::RectTransform* rect = rect_.Get()) {
        // Made once: a later change of the screen or the window keeps these bounds.
        const platform::Vector2 size = rect->Size();
        const platform::Vector2 pivot = rect->pivot;
        // At scale 1, with width 400, pivot 0.5, margin 100 and a screen 1920 wide, x runs from
        // 100 to 2020. At 100 the window's left 100 pixels are off the screen; at 2020 they are
        // all that is left on it.
        minPosition_ = {size.x * pivot.x - clampMargin.x, size.y * pivot.y - clampMargin.y};
        maxPosition_ = {size.x * pivot.x + static_cast<float>(platform::Screen::width()) - clampMargin.x,
                        size.y * pivot.y + static_cast<float>(platform::Screen::height()) - clampMargin.y};
    }
    // Read once, here: a later change of foregroundOnShow neither adds nor removes the hook.
    if (!foregroundOnShow) return;
    if (UIWindow* window = Window()) window->AddOnShow({this, &DraggableWindow::MoveToForeground});
}

void DraggableWindow::OnDestroy() {
    if (UIWindow* window = window_.Get()) window->RemoveOnShow({this, &DraggableWindow::MoveToForeground});
}

UIWindow* DraggableWindow::Window() {
    if (!window_) window_ = GetGameObject().GetComponent<UIWindow>();
    return window_.Get();
}

void DraggableWindow::OnBeginDrag(platform::PointerEventData& eventData) {
    if (platform::RectTransform* rect = rect_.Get()) grabOffset_ = rect->anchoredPosition - eventData.position;
}

void DraggableWindow::OnDrag(platform::PointerEventData& eventData) {
    platform::RectTransform* rect = rect_.Get();
    if (!rect) return;
    // dragSpeed scales the offset, not the pointer's travel. With a grab at pointer 30 and window
    // 50 the offset is 20, so a pointer at 80 puts the window at 100 for speed 1 and at 120 for
    // speed 2.
    rect->anchoredPosition = eventData.position + grabOffset_ * dragSpeed;
    if (clampToScreen) ClampToScreen(*rect);
}

void DraggableWindow::ClampToScreen(platform::RectTransform& rect) {
    // The anchored position was just written, so the transform has to catch up before its world
    // position is read.
    rect.Sync();
    platform::Transform& t = GetGameObject().GetTransform();
    const platform::Vector3 at = t.Position();
    const float x = std::max(std::min(at.x, maxPosition_.x), minPosition_.x);
    const float y = std::max(std::min(at.y, maxPosition_.y), minPosition_.y);
    // A window within bounds still goes on when its z is not 0, since the last step sets z to 0.
    if (x == at.x && y == at.y && at.z == 0) return;
    // The rect drives the transform, so the clamp moves the anchored position by
    // the world shift in the parent's units.
    const platform::Transform* parent = t.Parent();
    const platform::Vector3 scale = parent ? parent->LossyScale() : platform::Vector3{1, 1, 1};
    // A shift of 30 under a parent scaled by 1.5 is 20 units; a scale of 0 gives no shift instead
    // of a division by zero.
    rect.anchoredPosition.x += scale.x != 0 ? (x - at.x) / scale.x : 0;
    rect.anchoredPosition.y += scale.y != 0 ? (y - at.y) / scale.y : 0;
    rect.Sync();
    // Read again after the sync, so that setting z keeps the x and y just reached.
    const platform::Vector3 placed = t.Position();
    t.SetPosition({placed.x, placed.y, 0});
}

void DraggableWindow::OnPointerDown(platform::PointerEventData&) {
    if (foregroundOnPointerDown) MoveToForeground();
}

DraggableWindow* DraggableWindow::CurrentForeground() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    DraggableWindow* current = engine ? engine->Instance<DraggableWindow>() : nullptr;
    // The slot is freed in the destructor, so until that runs it can still name a window already
    // marked destroyed.
    return current && !platform::IsDestroyed(current) ? current : nullptr;
}

void DraggableWindow::MoveBack() {
    platform::Transform& t = GetGameObject().GetTransform();
    t.SetSiblingIndex(t.GetSiblingIndex() - 1);
}

void DraggableWindow::MoveUp() {
    platform::Transform& t = GetGameObject().GetTransform();
    t.SetSiblingIndex(t.GetSiblingIndex() + 1);
}

void DraggableWindow::MoveToBackground() { GetGameObject().GetTransform().SetAsFirstSibling(); }

void DraggableWindow::MoveToForeground() {
    // MoveBack, MoveUp and MoveToBackground leave the slot alone, so a window they moved still
    // counts as the foreground one and stays where it is.
    if (CurrentForeground() == this) return;
    GetGameObject().GetTransform().SetSiblingIndex(foregroundIndex);
    platform::Engine::Current().SetInstance<DraggableWindow>(this);
}

}  // namespace game::windows
