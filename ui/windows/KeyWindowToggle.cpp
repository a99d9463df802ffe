/*
 * Flips an on/off state by key or by a Toggle call and drives an animator and a list of windows
 * from it.
 */
#include "ui/windows/KeyWindowToggle.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "ui/windows/UIWindow.h"

namespace game::windows {

void KeyWindowToggle::Awake() { animator_ = GetGameObject().GetComponent<platform::Animator>(); }

void KeyWindowToggle::Update() {
    if (platform::Input::GetKeyDown(toggleKey)) Toggle();
}

void KeyWindowToggle::Toggle() {
    const bool wasOn = isOn;
    isOn = !isOn;
    if (platform::Animator* animator = animator_.Get()) {
        // Uses the state before the flip: off to on gives speed 1, on to off gives -1. An empty
        // animationState sets the speed but plays nothing.
        animator->SetFloat(platform::AnimatorId("speed"), wasOn ? -1.0f : 1.0f);
        if (!animationState.empty()) animator->Play(platform::AnimatorId(animationState));
    }
    for (const auto& weak : windows) {
        UIWindow* window = weak.Get();
        if (!window) continue;
        if (isOn)
            window->Show();
        else
            window->Hide(kHideDelay);
    }
}

}  // namespace game::windows
