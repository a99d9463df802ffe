/*
 * Showing and reading visibility both go through Target, so they act on the same object; after
 * SetActive(true), IsActive is still false under an inactive parent.
 */
#include "framework/views/UIPanel.h"

#include "framework/views/UIContainer.h"
#include "platform/engine/GameObject.h"

namespace framework {

platform::GameObject& UIPanel::Target() const {
    platform::GameObject* target = targetObject.Get();
    return target ? *target : GetGameObject();
}

bool UIPanel::IsActive() const { return Target().ActiveInHierarchy(); }

void UIPanel::SetActiveInternal(bool state) { Target().SetActive(state); }

void UIPanel::Reset() { targetObject = &GetGameObject(); }

} // namespace framework
