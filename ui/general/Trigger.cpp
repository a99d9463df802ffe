/*
 * Takes a trigger through use and release, tying it to a window, an animation, a sound and
 * TriggerManager's current trigger. Use and UnUse ask whether the step is allowed before DoUse or
 * DoUnUse carries it out; ForceUnUse skips that question and serves the window hiding, the window
 * being destroyed and another trigger taking over. ShowWindow and HideWindow add and remove the
 * window hooks as a pair.
 */
#include "ui/general/Trigger.h"

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "ui/audio/AudioManager.h"
#include "ui/general/ITriggerWindowContainer.h"
#include "ui/general/Player.h"
#include "ui/general/TessaryLogger.h"
#include "ui/general/TriggerManager.h"
#include "ui/windows/UIWindow.h"

namespace game::general {

void Trigger::Awake() {
    animator_ = GetComponent<platform::Animator>();
    // Held as a Behaviour so a weak reference can track it; Window() casts back to the interface.
    windowContainer_ = dynamic_cast<platform::Behaviour*>(GetComponent<ITriggerWindowContainer>());
}

windows::UIWindow* Trigger::Window() {
    if (auto* container = dynamic_cast<ITriggerWindowContainer*>(windowContainer_.Get()))
        return container->TriggerWindow();
    return windowField.Window();
}

bool Trigger::Use(Player* player) {
    const bool allowed = CanUse(player);
    if (allowed && !IsActive()) DoUse(player);
    return allowed;
}

bool Trigger::UnUse(Player* player) {
    const bool allowed = CanUnUse(player);
    if (allowed) DoUnUse(player);
    return allowed;
}

void Trigger::DoUse(Player* player) {
    // The trigger in use goes by the forced path: a release its CanUnUse
    // refused would leave its window open and its hide hook set, and that
    // window closing later would release this trigger instead.
    if (TriggerBase* previous = TriggerManager::CurrentTrigger(); previous && previous != this) previous->ForceUnUse();
    using_ = true;
    MarkChanged();
    TessaryLogger::Log("[Trigger] Used " + GetGameObject().Name());
    ShowWindow(Window());
    DoVisuals();
    TriggerManager::SetCurrentTrigger(this);
    NotifyTriggerUsed(player);
    using_ = false;
}

void Trigger::DoUnUse(Player* player) {
    MarkChanged();
    TessaryLogger::Log("[Trigger] Released " + GetGameObject().Name());
    // The followed window is passed rather than Window(), because the hooks sit on the window
    // shown at use and the field or container may name another by now.
    HideWindow(followed_.Get());
    UndoVisuals();
    if (IsActive()) TriggerManager::SetCurrentTrigger(nullptr);
    // Told last, so release handlers run after the current trigger has been cleared.
    NotifyTriggerUnUsed(player);
}

void Trigger::ForceUnUse() {
    if (using_ || !IsActive()) return;
    DoUnUse(CurrentPlayer());
}

void Trigger::ShowWindow(windows::UIWindow* window) {
    if (!window) return;
    // Hooked before Show, so this opening reaches WindowShown too.
    window->AddOnShow({this, &Trigger::WindowShown});
    window->AddOnHide({this, &Trigger::WindowHidden});
    followed_ = window;
    following_ = true;
    if (!windowContainer_.Get()) window->Show();
}

void Trigger::HideWindow(windows::UIWindow* window) {
    following_ = false;
    followed_ = nullptr;
    if (!window) return;
    // The hooks come off before Hide: this trigger is still current while DoUnUse hides its
    // window, so a hide event would enter ForceUnUse and release it a second time.
    window->RemoveOnShow({this, &Trigger::WindowShown});
    window->RemoveOnHide({this, &Trigger::WindowHidden});
    if (!windowContainer_.Get()) window->Hide();
}

void Trigger::Update() {
    // following_ stays true when the weak reference goes dead, which tells a destroyed window from
    // a trigger used without one.
    if (following_ && !followed_.Get()) {
        following_ = false;
        ForceUnUse();
    }
}

void Trigger::DoVisuals() {
    if (platform::Animator* animator = animator_.Get(); animator && useAnimation.motion.Get())
        AnimatorExtensionMethods::Play(*animator, useAnimation);
    audio::AudioManager::PlayClip(std::make_shared<audio::AudioClipInfo>(useSound));
}

void Trigger::UndoVisuals() {
    if (platform::Animator* animator = animator_.Get(); animator && unUseAnimation.motion.Get())
        AnimatorExtensionMethods::Play(*animator, unUseAnimation);
    audio::AudioManager::PlayClip(std::make_shared<audio::AudioClipInfo>(unUseSound));
}

// The user object is ignored and handlers receive a null player, so they must cope without one.
void Trigger::UseBy(platform::GameObject*) {
    DoVisuals();
    NotifyTriggerUsed(nullptr);
}

void Trigger::UnUseBy(platform::GameObject*) {
    UndoVisuals();
    NotifyTriggerUnUsed(nullptr);
}

}  // namespace game::general
