/*
 * Runs the show and hide sequences of windows and their pages. Direct calls, delays, bus events
 * and parent hooks lead to ShowWindowSequence or HideWindowSequence, which change visible_ first,
 * then start animation and sound, and notify last. SetVisible pairs Acquire with Release, and
 * held_ keeps the input limits from being pushed twice. InitWindow runs at Start and again after a
 * scene load, so its links to parents and pages must tolerate repeats.
 */
#include "ui/windows/UIWindow.h"

#include <algorithm>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/general/EngineState.h"
#include "ui/general/InputManager.h"
#include "ui/general/utility/CoroutineUtility.h"
#include "ui/windows/WindowEvents.h"
#include "ui/windows/WindowRegistrar.h"

namespace game::windows {
namespace {

// The windows that run Hide() on HideAll, in creation order.
struct HideAllList {
    std::vector<platform::WeakRef<UIWindow>> windows;
};

framework::EventManager* Bus() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core ? core->GetEventManager() : nullptr;
}

// Removes one equal entry, so a listener added twice needs two removals. An absent listener is
// ignored.
void RemoveFirst(std::vector<UIWindow::Listener>& list, const UIWindow::Listener& listener) {
    auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}

}  // namespace

UIWindow::~UIWindow() = default;

void UIWindow::Show() {
    ShowAnimated(true);
    // Taken on the visible change already; a second Show keeps the name once.
    if (visible_) Acquire();
}

void UIWindow::Hide() {
    // Done here as well as in Release, because HideAnimated returns early for a window that is
    // already hidden and would leave the name alone.
    if (WindowRegistrar* registrar = WindowRegistrar::Instance()) registrar->Unregister(windowName);
    HideAnimated();
}

void UIWindow::Show(float waitTime) {
    if (waitTime <= 0) {
        ShowAnimated(true);
        return;
    }
    StartRoutine(DelayedShow(waitTime));
}

void UIWindow::Hide(float waitTime) {
    if (waitTime <= 0) {
        HideAnimated();
        return;
    }
    StartRoutine(DelayedHide(waitTime));
}

void UIWindow::Toggle() {
    // visible_ turns false when a hide starts, not when its animation ends, so a toggle during the
    // hide animation shows the window again.
    if (visible_)
        Hide();
    else
        Show();
}

void UIWindow::HideAll() {
    HideAllList* list = general::FindEngineState<HideAllList>();
    if (!list) return;
    // A copy: hiding may create or destroy windows.
    std::vector<platform::WeakRef<UIWindow>> windows = list->windows;
    for (const auto& weak : windows)
        if (UIWindow* window = weak.Get()) window->Hide();
}

void UIWindow::RemoveOnShow(const Listener& listener) { RemoveFirst(onShow_, listener); }
void UIWindow::RemoveOnHide(const Listener& listener) { RemoveFirst(onHide_, listener); }

platform::RectTransform* UIWindow::GetRectTransform() const {
    return GetGameObject().GetComponent<platform::RectTransform>();
}

UIWindowPage* UIWindow::DefaultPage() const {
    for (const auto& weak : pages_)
        if (UIWindowPage* page = weak.Get(); page && page->isDefaultPage) return page;
    return nullptr;
}

void UIWindow::InitWindow() {
    // Neither branch plays an animation or sound or notifies listeners. The visible start only
    // takes the name and the input limits.
    if (hideWhenInitialized)
        HideInstantly();
    else
        SetVisible(true);
    platform::Transform* parent = GetGameObject().GetTransform().Parent();
    UIWindow* found = parent ? parent->GetGameObject().GetComponentInParent<UIWindow>(true) : nullptr;
    if (!found || found == parentWindow_.Get()) return;  // hooks are made once per parent
    parentWindow_ = found;
    // The parent calls these listeners directly on its own show. The copy is kept so OnDestroy can
    // remove exactly what was added; listeners added to this window later are not forwarded.
    forwardedOnShow_ = onShow_;
    for (const auto& listener : forwardedOnShow_) found->AddOnShow(listener);
    // When the parent hides, this window goes through its own full Hide.
    found->AddOnHide({this, &UIWindow::HideFromHook});
}

void UIWindow::PublishShown() {
    if (framework::EventManager* bus = Bus()) bus->Publish(WindowOpenedEvent(openedEventId.empty() ? windowName : openedEventId));
}

void UIWindow::PublishHidden() {
    if (framework::EventManager* bus = Bus()) bus->Publish(WindowEvent(windowName, ""));
}

// Switches the child objects and this object's graphics but leaves the window's own object active,
// so hiding does not go through OnDisable and a hidden window can still answer ToggleWindowEvent.
void UIWindow::SetChildrenActive(bool active) {
    platform::Transform& transform = GetGameObject().GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (platform::Transform* child = transform.GetChild(i)) child->GetGameObject().SetActive(active);
    for (platform::Graphic* graphic : GetGameObject().GetComponents<platform::Graphic>()) graphic->SetEnabled(active);
}

void UIWindow::ShowAnimated(bool resetCurrentPage) { ShowWindowSequence(resetCurrentPage); }

void UIWindow::ShowWindowSequence(bool resetCurrentPage) {
    if (visible_) return;
    // Must come before the page is shown. page->Show() calls back into this window's
    // ShowAnimated(false), which stops at the visible_ test; with the flag still false the
    // sequence would run a second time inside itself.
    SetVisible(true);
    SetChildrenActive(true);
    if (resetCurrentPage) {
        currentPage_ = DefaultPage();
        if (UIWindowPage* page = currentPage_.Get()) page->Show();
    }
    PlayAnimation(showAnimation, showAnimationHash, false);
    PlaySound(showSound);
    NotifyShown();
}

void UIWindow::HideInstantly() {
    SetVisible(false);
    if (platform::Animator* animator = Animator()) animator->SetEnabled(false);
    SetChildrenActive(false);
}

void UIWindow::HideAnimated() { HideWindowSequence(); }

void UIWindow::HideWindowSequence() {
    if (!visible_) return;
    // Must precede PlayAnimation, which switches the children off only while visible_ is false.
    SetVisible(false);
    PlayAnimation(hideAnimation, hideAnimationHash, true);
    PlaySound(hideSound);
    NotifyHidden();
}

void UIWindow::NotifyShown() {
    PublishShown();
    // Iterates over a copy because a page listener may cause AddPage to grow pages_. Pages are
    // told whether or not they are visible themselves.
    for (const auto& weak : std::vector<platform::WeakRef<UIWindowPage>>(pages_))
        if (UIWindowPage* page = weak.Get()) page->NotifyShown();
    onShowActions.Invoke();
    Raise(onShow_);
}

void UIWindow::NotifyHidden() {
    PublishHidden();
    if (UIWindowPage* page = currentPage_.Get(); page && page->IsVisible()) page->NotifyHidden();
    // This only raises the pages' own hidden notices. Their visible_ flag changes when
    // Raise(onHide_) below reaches the HideFromHook that InitWindow registered on this window.
    for (const auto& weak : std::vector<platform::WeakRef<UIWindowPage>>(pages_))
        if (UIWindowPage* page = weak.Get()) page->NotifyHidden();
    onHideActions.Invoke();
    Raise(onHide_);
}

void UIWindow::AddPage(UIWindowPage& page) {
    // InitWindow runs again after a scene load, so the same page arrives more than once.
    for (const auto& weak : pages_)
        if (weak.Get() == &page) return;
    pages_.emplace_back(&page);
}

void UIWindow::SetVisible(bool visible) {
    visible_ = visible;
    if (visible)
        Acquire();
    else
        Release();
}

void UIWindow::Acquire() {
    // Comes before the held_ test so that Show on an already visible page can restore a name that
    // UIWindowPage::InitWindow withdrew, without pushing the limits again.
    if (WindowRegistrar* registrar = WindowRegistrar::Instance()) registrar->Register(windowName);
    if (held_) return;
    held_ = true;
    if (limitUIInput) general::InputManager::LimitUiInputTo(&GetGameObject());
    if (blockPlayerInput) general::InputManager::LimitPlayerInputTo(&GetGameObject());
}

void UIWindow::Release() {
    // Makes repeated releases harmless, such as the instant hide of a window never shown, or
    // OnDestroy after a hide. limitUIInput and blockPlayerInput are read again below, so they must
    // not change while held_ is true.
    if (!held_) return;
    held_ = false;
    if (WindowRegistrar* registrar = WindowRegistrar::Instance()) registrar->Unregister(windowName);
    if (limitUIInput) general::InputManager::RemoveUiInputLimit(&GetGameObject());
    if (blockPlayerInput) general::InputManager::RemovePlayerInputLimit(&GetGameObject());
}

void UIWindow::PlayAnimation(const general::MotionInfo& info, int hash, bool hideAfter) {
    const platform::AnimationClip* clip = info.motion.Get();
    // With no clip there is nothing to wait for, so a hide switches the children off at once.
    if (!clip) {
        if (platform::Animator* animator = Animator()) animator->SetEnabled(false);
        if (hideAfter && !visible_) SetChildrenActive(false);
        return;
    }
    // Otherwise the earlier routine would disable the animator in the middle of the new animation.
    if (animationRoutine_.IsRunning()) StopRoutine(animationRoutine_);
    // The sign is dropped and zero counts as 1. The speed only sets the wait: a 1.5 second clip at
    // speed -2 waits 1.5 / 2 + 0.1 = 0.85 seconds.
    const float speed = info.speed != 0 ? std::abs(info.speed) : 1.0f;
    animationRoutine_ = StartRoutine(AnimationRoutine(clip->length / speed + 0.1f, hash, hideAfter));
}

platform::Routine UIWindow::AnimationRoutine(float seconds, int hash, bool hideAfter) {
    co_await platform::NextFrame();
    if (platform::Animator* animator = Animator()) {
        animator->SetEnabled(true);
        animator->Play(platform::AnimatorId(hash));
    }
    co_await general::CoroutineUtility::WaitRealtime(seconds);
    // The animator is fetched again because it may have been removed during the wait.
    if (platform::Animator* animator = Animator()) animator->SetEnabled(false);
    // The window may have been shown again meanwhile, and a show without a clip does not stop this
    // routine. Without the visible_ test the reopened window would lose its children.
    if (hideAfter && !visible_) SetChildrenActive(false);
}

platform::Routine UIWindow::DelayedShow(float waitTime) {
    if (visible_) co_return;
    if (UIWindowPage* page = DefaultPage()) page->Show();
    co_await general::CoroutineUtility::WaitRealtime(waitTime);
    ShowAnimated(true);
}

platform::Routine UIWindow::DelayedHide(float waitTime) {
    if (!visible_) co_return;
    co_await general::CoroutineUtility::WaitRealtime(waitTime);
    // Does nothing if the window was hidden during the wait.
    HideAnimated();
}

void UIWindow::PlaySound(const audio::AudioClipInfo& info) {
    auto* source = GetGameObject().GetComponent<platform::AudioSource>();
    if (!source) return;
    audio::AudioSettingsBehaviour::Instance().RouteToSoundGroup(source);
    if (info.audioClip) audio::AudioSourceExtensionMethods::Play(*source, info);
}

platform::Animator* UIWindow::Animator() const { return GetGameObject().GetComponent<platform::Animator>(); }

// A window that survives a scene load returns to its initial state, so with hideWhenInitialized it
// closes without notice.
void UIWindow::OnSceneLoaded(platform::Scene, platform::LoadSceneMode) { InitWindow(); }

void UIWindow::OnToggle(const ToggleWindowEvent& event) {
    if (event.nameWindow == windowName) Toggle();
}

void UIWindow::Raise(const std::vector<Listener>& listeners) {
    // A listener may add or remove listeners while running, which would invalidate the loop over
    // the member list. One removed during the loop is still called if its target is alive.
    std::vector<Listener> copy = listeners;
    for (const auto& listener : copy)
        if (listener.IsAlive()) listener();
}

void UIWindow::Awake() {
    // The hash comes from the clip's name, so the animator state to play must carry that same
    // name.
    if (const platform::AnimationClip* clip = showAnimation.motion.Get())
        showAnimationHash = platform::Animator::StringToHash(clip->Name());
    if (const platform::AnimationClip* clip = hideAnimation.motion.Get())
        hideAnimationHash = platform::Animator::StringToHash(clip->Name());
    if (resetPositionOnCreate)
        if (platform::RectTransform* rect = GetRectTransform()) rect->SetAnchoredPosition({0, 0});
    platform::SceneManager::sceneLoaded().Add({this, &UIWindow::OnSceneLoaded});
    general::EngineState<HideAllList>().windows.emplace_back(this);
}

void UIWindow::Start() { InitWindow(); }

void UIWindow::OnEnable() {
    if (framework::EventManager* bus = Bus(); bus && !subscribedToBus_) {
        bus->Subscribe<ToggleWindowEvent>(this, &UIWindow::OnToggle);
        subscribedToBus_ = true;
    }
}

void UIWindow::OnDisable() {
    // The flag is cleared even when the bus is gone, so the next OnEnable can subscribe to
    // whichever bus exists then.
    if (framework::EventManager* bus = Bus(); bus && subscribedToBus_) bus->Unsubscribe<ToggleWindowEvent>(this, &UIWindow::OnToggle);
    subscribedToBus_ = false;
}

void UIWindow::OnDestroy() {
    // A window destroyed while visible gives back its name and limits here, without hidden
    // notices.
    Release();
    if (UIWindow* parent = parentWindow_.Get()) {
        for (const auto& listener : forwardedOnShow_) parent->RemoveOnShow(listener);
        parent->RemoveOnHide({this, &UIWindow::HideFromHook});
    }
    platform::SceneManager::sceneLoaded().Remove({this, &UIWindow::OnSceneLoaded});
    if (HideAllList* list = general::FindEngineState<HideAllList>()) {
        auto& windows = list->windows;
        // Also drops entries whose windows have already died.
        windows.erase(std::remove_if(windows.begin(), windows.end(),
                                     [this](const auto& weak) { return !weak || weak.Get() == this; }),
                      windows.end());
    }
}

UIWindow* UIWindowPage::Window() const {
    // Starts above the page's own object, since a page is itself a UIWindow and would otherwise
    // find itself.
    platform::Transform* parent = GetGameObject().GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponentInParent<UIWindow>(true) : nullptr;
}

void UIWindowPage::InitWindow() {
    UIWindow* window = Window();
    if (window) window->AddPage(*this);
    UIWindow::InitWindow();
    // A page shown inside a hidden window (or a hidden page's) is not on
    // screen: only its window counts as open, once it shows.
    bool hidden = false;
    // Climbs from page to owning window until one is hidden or a plain window ends the chain. For
    // a page in a visible page of a hidden window, the second step finds the hidden one and the
    // name is withdrawn, while visible_ stays true.
    for (UIWindow* owner = window; owner && !hidden;) {
        hidden = !owner->IsVisible();
        auto* page = dynamic_cast<UIWindowPage*>(owner);
        owner = page ? page->Window() : nullptr;
    }
    if (hidden)
        if (WindowRegistrar* registrar = WindowRegistrar::Instance()) registrar->Unregister(windowName);
}

void UIWindowPage::ShowAnimated(bool resetCurrentPage) {
    if (IsVisible()) return;
    ShowWindowSequence(resetCurrentPage);
    UIWindow* window = Window();
    if (!window) return;
    window->SetCurrentPage(this);
    for (const auto& weak : std::vector<platform::WeakRef<UIWindowPage>>(window->Pages()))
        if (UIWindowPage* other = weak.Get(); other && other != this) other->Hide(0);
    // Passing false keeps this page current; true would switch a newly opened window to its
    // default page. If the window is already visible the call does nothing.
    window->ShowAnimated(false);
}

}  // namespace game::windows
