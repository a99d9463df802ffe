/*
 * Moves a panel between two offsets from its base position and swaps its show and hide buttons.
 * Each animated change runs in two stages, the second started by the first one's completion, and
 * EnterShown or EnterHidden settles the buttons and the animated object at the end. Init must have
 * taken the base before a target is worked out, so Show and Hide both call it.
 */
#include "screens/hud/questbar/ShowController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::hud {

void ShowController::RegisterMessages() {
    using platform::ComponentRegistry;
    // "Show" and "Hide" are registered together, so finding a receiver for the first means both
    // are there.
    if (!ComponentRegistry::Receivers(platform::TypeOf<ShowController>(), "Show").empty()) return;
    ComponentRegistry::RegisterMessage<ShowController>("Show", &ShowController::ShowFromScene);
    ComponentRegistry::RegisterMessage<ShowController>("Hide", &ShowController::Hide);
}

void ShowController::ShowFromScene(const platform::MessageArg& arg) {
    // The pointer is null when the argument holds something other than a bool, and the panel then
    // slides in with its animation.
    const bool* force = std::get_if<bool>(&arg);
    Show(force && *force);
}

void ShowController::Init() {
    // The base may be taken only once. With a base of 0 and a shown offset of 100, taking it again
    // after a show would read 100 and send the next show to 200.
    if (initialized_) return;
    initialized_ = true;
    rect_ = GetGameObject().GetComponent<platform::RectTransform>();
    if (platform::RectTransform* rect = rect_.Get()) base_ = rect->anchoredPosition;
}

void ShowController::Start() { Init(); }

void ShowController::OnDestroy() { StopTween(); }

void ShowController::StopTween() {
    if (platform::Tween* running = tween_.Get()) running->Kill();
    tween_.Reset();
}

void ShowController::SetButton(const platform::WeakRef<platform::Button>& button, bool active, bool interactive) {
    if (platform::Button* own = button.Get()) {
        own->SetEnabled(interactive);
        own->GetGameObject().SetActive(active);
    }
}

void ShowController::EnterShown() {
    SetButton(showButton, false, false);
    SetButton(hideButton, true, true);
    if (platform::GameObject* animated = animatedObject.Get()) animated->SetActive(true);
}

void ShowController::EnterHidden() {
    SetButton(showButton, true, true);
    SetButton(hideButton, false, false);
    if (platform::GameObject* animated = animatedObject.Get()) animated->SetActive(false);
}

void ShowController::Show(bool force) {
    Init();
    StopTween();
    const platform::Vector2 target = base_ + shownOffset;
    platform::RectTransform* rect = rect_.Get();
    // With no rect there is nothing to move, so the panel goes straight to its final state, as if
    // forced.
    if (force || !rect) {
        if (rect) rect->anchoredPosition = target;
        EnterShown();
        return;
    }
    SetButton(showButton, false, false);
    // The hide button is visible but dead during the move; EnterShown makes it live.
    SetButton(hideButton, true, false);
    platform::GameObject* animated = animatedObject.Get();
    if (animated) animated->SetActive(true);
    // The second stage is not held in tween_, so OnDestroy does not stop it. Weak references let
    // its callbacks find the controller gone and do nothing.
    platform::WeakRef<ShowController> self(this);
    platform::WeakRef<platform::GameObject> scaled(animated);
    tween_ = &platform::Tweens::AnchorPos(*rect, target, showTime)
                  .SetEase(showEase)
                  .OnComplete([self, scaled] {
                      ShowController* owner = self.Get();
                      platform::GameObject* object = scaled.Get();
                      if (!owner) return;
                      if (!object) {
                          owner->EnterShown();
                          return;
                      }
                      platform::Tweens::ScaleY(object->GetTransform(), 1.0f, owner->showTime)
                          .SetEase(owner->showEase)
                          .OnComplete([self] {
                              if (ShowController* done = self.Get()) done->EnterShown();
                          });
                  });
}

void ShowController::Hide() {
    Init();
    StopTween();
    const platform::Vector2 target = base_ + hiddenOffset;
    SetButton(showButton, true, false);
    SetButton(hideButton, false, false);
    platform::GameObject* animated = animatedObject.Get();
    // An earlier hide leaves the object inactive, so it is switched on again before it shrinks.
    if (animated) animated->SetActive(true);
    platform::WeakRef<ShowController> self(this);
    // This stage runs when the shrink completes, or at once when there is no animated object. It
    // looks the rect up again because that may have gone during the shrink.
    const auto move = [self, target] {
        ShowController* owner = self.Get();
        if (!owner) return;
        platform::RectTransform* rect = owner->rect_.Get();
        if (!rect) {
            owner->EnterHidden();
            return;
        }
        platform::Tweens::AnchorPos(*rect, target, owner->hideTime)
            .SetEase(owner->hideEase)
            .OnComplete([self] {
                if (ShowController* done = self.Get()) done->EnterHidden();
            });
    };
    if (!animated) {
        move();
        return;
    }
    tween_ = &platform::Tweens::ScaleY(animated->GetTransform(), 0.0f, hideTime).SetEase(hideEase).OnComplete(move);
}

}  // namespace game::hud
