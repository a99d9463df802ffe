#include "ui/scrolling/WindowMover.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/views/ControllerTree.h"

namespace game::scrolling {

void WindowMover::FindScrolling() {
    if (auto* found = GetGameObject().GetComponentInParent<HorizontalElementScrolling>(true)) scrolling_ = found;
}

void WindowMover::Initialize() {
    UIPanel::Initialize();
    if (!scrolling_) FindScrolling();
}

void WindowMover::Reset() {
    UIPanel::Reset();
    if (!scrolling_) FindScrolling();
}

void WindowMover::OnTransformParentChanged() { FindScrolling(); }

void WindowMover::Show() { views::ControllerTree::ActivateWithParents(*this); }

void WindowMover::OpenUI() {
    platform::RectTransform* parent = openParent.Get();
    if (!parent) return;
    GetGameObject().GetTransform().SetParent(&parent->GetGameObject().GetTransform(), false);
    Show();
}

void WindowMover::Close() {
    HorizontalElementScrolling* list = scrolling_.Get();
    if (!list) return;
    SetActive(false);
    if (platform::RectTransform* viewport = list->Viewport())
        GetGameObject().GetTransform().SetParent(&viewport->GetGameObject().GetTransform(), false);
}

}  // namespace game::scrolling
