#pragma once
// The usable trigger with a window, an animation and a sound for its use and
// its release. Using it releases the trigger in use before (by the forced
// path, so that trigger's window, visuals, input limit and window hook all
// go), shows its window, plays the use animation and sound, becomes the
// current trigger and tells its use handlers. It follows its window while in
// use: the window hiding by any path (its close button, UIWindow::HideAll) or
// being destroyed releases the trigger.
//
// With an ITriggerWindowContainer on its object the window is the container's,
// and the trigger follows it without showing or hiding it itself.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/audio/AudioClipInfo.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/utility/MotionInfo.h"
#include "ui/windows/UIWindowField.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace game::general {

class Trigger : public TriggerBase {
    HF_TYPE_BODY(Trigger)
public:
    windows::WindowField windowField;
    MotionInfo useAnimation;
    MotionInfo unUseAnimation;
    audio::AudioClipInfo useSound;
    audio::AudioClipInfo unUseSound;

    // The container's window when there is one, else the window field's.
    windows::UIWindow* Window();

    using TriggerBase::UnUse;
    using TriggerBase::Use;
    // CanUse, then DoUse unless already in use; the trigger in use answers true and does nothing.
    bool Use(Player* player) override;
    // CanUnUse, then DoUnUse.
    bool UnUse(Player* player) override;
    void DoVisuals() override;
    void UndoVisuals() override;
    // DoUnUse for the current player without the CanUnUse test.
    void ForceUnUse() override;
    virtual void OnWindowShown() {}
    virtual void DoUse(Player* player);
    virtual void DoUnUse(Player* player);
    // Visuals and the use handlers only: neither the window nor the current trigger.
    virtual void UseBy(platform::GameObject* user);
    virtual void UnUseBy(platform::GameObject* user);

protected:
    void Awake() override;
    // A window destroyed while it was followed releases the trigger.
    void Update() override;

private:
    void ShowWindow(windows::UIWindow* window);
    void HideWindow(windows::UIWindow* window);
    void WindowHidden() { ForceUnUse(); }
    void WindowShown() { OnWindowShown(); }

    platform::WeakRef<platform::Animator> animator_;
    platform::WeakRef<platform::Behaviour> windowContainer_;
    // The window whose hide and show the trigger listens to, while in use.
    platform::WeakRef<windows::UIWindow> followed_;
    bool following_ = false;
    // Set while DoUse runs: a use handler that re-shows the window (hiding
    // every window first) must not release the trigger it is part of.
    bool using_ = false;
};
HF_TYPE(Trigger, "Tessary.General.Trigger", HF_BASES(TriggerBase))
HF_RECORD_DERIVED(Trigger, TriggerBase, windowField, useSound, unUseSound)

}  // namespace game::general
