#include "ui/windows/DraggableWindow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"

namespace game::windows {

DraggableWindow::~DraggableWindow() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && engine->Instance<DraggableWindow>() == this) engine->SetInstance<DraggableWindow>(nullptr);
}

void DraggableWindow::Awake() {
    rect_ = GetGameObject().GetComponent<platform::RectTransform>();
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
    if (platform::RectTransform* rect = rect_.Get()) rect->anchoredPosition = eventData.position + grabOffset_ * dragSpeed;
}

void DraggableWindow::OnPointerDown(platform::PointerEventData&) {
    if (foregroundOnPointerDown) MoveToForeground();
}

DraggableWindow* DraggableWindow::CurrentForeground() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<DraggableWindow>() : nullptr;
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
    if (CurrentForeground() == this) return;
    GetGameObject().GetTransform().SetSiblingIndex(foregroundIndex);
    platform::Engine::Current().SetInstance<DraggableWindow>(this);
}

}  // namespace game::windows
