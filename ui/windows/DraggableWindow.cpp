#include "ui/windows/DraggableWindow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game::windows {

DraggableWindow::~DraggableWindow() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && engine->Instance<DraggableWindow>() == this) engine->SetInstance<DraggableWindow>(nullptr);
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
