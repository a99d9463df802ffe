/*
 * StateChanged comes last in each hook, so listeners hear of a change after Initialize, Subscribe
 * or Unsubscribe has run.
 */
#include "framework/views/UIView.h"

#include "platform/engine/GameObject.h"

namespace framework {

void UIView::InitializeInternal() {
    Initialize();
    StateChanged(IsActive());
}

void UIView::OnEnable() {
    Subscribe();
    StateChanged(true);
}

void UIView::OnDisable() {
    Unsubscribe();
    StateChanged(false);
}

void UIView::SetActiveInternal(bool state) { GetGameObject().SetActive(state); }

} // namespace framework
