#pragma once
// The base of every window: shows and hides with an optional animation and
// sound, keeps child pages of which one is current, limits input while shown,
// publishes WindowOpenedEvent / WindowEvent on the game's bus and answers
// ToggleWindowEvent.
//
// The window's name is in WindowRegistrar and its input limits are on the
// InputManager stacks exactly while it is visible: every change from hidden to
// visible takes them and every change back releases them, whichever path made
// it (Show, Show(0), delayed, a page shown; Hide, Hide(0), delayed, the instant
// hide after a scene load, a sibling page, hide-all, a hidden parent,
// deactivation's destroy).

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "ui/audio/AudioClipInfo.h"
#include "ui/general/utility/MotionInfo.h"
#include "ui/windows/ToggleWindowEvent.h"

namespace platform {
class Animator;
class RectTransform;
}  // namespace platform

namespace game::windows {

class UIWindowPage;

class UIWindow : public platform::Behaviour {
    HF_TYPE_BODY(UIWindow)
public:
    using Listener = platform::Delegate<void()>;
    // Parameterless actions bound with the scene.
    using UIWindowActionEvent = platform::SceneEvent<>;

    ~UIWindow() override;

    void Show();
    void Hide();
    // At once for waitTime <= 0, else after waitTime seconds of real time.
    void Show(float waitTime);
    void Hide(float waitTime);
    void Toggle();
    // Every live window runs Hide().
    static void HideAll();

    void AddOnShow(Listener listener) { onShow_.push_back(std::move(listener)); }
    void RemoveOnShow(const Listener& listener);
    void AddOnHide(Listener listener) { onHide_.push_back(std::move(listener)); }
    void RemoveOnHide(const Listener& listener);

    bool IsVisible() const { return visible_; }
    const std::vector<platform::WeakRef<UIWindowPage>>& Pages() const { return pages_; }
    UIWindowPage* CurrentPage() const { return currentPage_.Get(); }
    void SetCurrentPage(UIWindowPage* page) { currentPage_ = page; }
    UIWindow* ParentWindow() const { return parentWindow_.Get(); }
    platform::RectTransform* GetRectTransform() const;

    // The first page marked default, or null.
    virtual UIWindowPage* DefaultPage() const;
    virtual void InitWindow();
    virtual void PublishShown();
    virtual void PublishHidden();
    virtual void SetChildrenActive(bool active);
    virtual void ShowAnimated(bool resetCurrentPage);
    // Hidden without sound, animation or notification; the name and limits go.
    virtual void HideInstantly();
    virtual void HideAnimated();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string windowName = "MyWindow";
    // The id the opened event carries when it is not the registry name (the
    // bag window is "inventory" to its listeners); empty: windowName.
    std::string openedEventId;
    bool hideWhenInitialized = true;
    bool resetPositionOnCreate = true;
    bool limitUIInput = false;
    bool blockPlayerInput = false;
    general::MotionInfo showAnimation;
    int showAnimationHash = 0;
    general::MotionInfo hideAnimation;
    int hideAnimationHash = 0;
    audio::AudioClipInfo showSound;
    audio::AudioClipInfo hideSound;
    UIWindowActionEvent onShowActions;
    UIWindowActionEvent onHideActions;

protected:
    friend class UIWindowPage;
    void NotifyShown();
    void NotifyHidden();
    void ShowWindowSequence(bool resetCurrentPage);
    void HideWindowSequence();
    void AddPage(UIWindowPage& page);

private:
    // The registry entry and the input limits, taken while visible.
    void SetVisible(bool visible);
    void Acquire();
    void Release();
    void PlayAnimation(const general::MotionInfo& info, int hash, bool hideAfter);
    platform::Routine AnimationRoutine(float seconds, int hash, bool hideAfter);
    platform::Routine DelayedShow(float waitTime);
    platform::Routine DelayedHide(float waitTime);
    void PlaySound(const audio::AudioClipInfo& info);
    platform::Animator* Animator() const;
    void OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);
    void OnToggle(const ToggleWindowEvent& event);
    void HideFromHook() { Hide(); }
    static void Raise(const std::vector<Listener>& listeners);

    bool visible_ = false;
    bool held_ = false;  // name registered and limits pushed
    std::vector<platform::WeakRef<UIWindowPage>> pages_;
    platform::WeakRef<UIWindowPage> currentPage_;
    platform::WeakRef<UIWindow> parentWindow_;
    std::vector<Listener> forwardedOnShow_;  // what InitWindow gave the parent
    std::vector<Listener> onShow_;
    std::vector<Listener> onHide_;
    platform::RoutineHandle animationRoutine_;
    std::uint64_t animationSerial_ = 0;
    bool subscribedToBus_ = false;
};
HF_TYPE(UIWindow, "Tessary.UI.UIWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(UIWindow, windowName, hideWhenInitialized, resetPositionOnCreate, limitUIInput, blockPlayerInput,
          onShowActions, onHideActions, openedEventId)

// A window inside another window, as one of its pages.
class UIWindowPage : public UIWindow {
    HF_TYPE_BODY(UIWindowPage)
public:
    bool isDefaultPage = true;
    // The nearest window above the page's parent object.
    UIWindow* Window() const;

    void PublishShown() override {}
    void PublishHidden() override {}
    void InitWindow() override;
    void ShowAnimated(bool resetCurrentPage) override;
};
HF_TYPE(UIWindowPage, "Tessary.UI.UIWindowPage", HF_BASES(UIWindow), .module = "Game")
HF_RECORD(UIWindowPage, windowName, hideWhenInitialized, resetPositionOnCreate, limitUIInput, blockPlayerInput,
          onShowActions, onHideActions, isDefaultPage)

}  // namespace game::windows
