/*
 * Asks the view for state changes once, on waking, and answers each with a sequence of tweens
 * built from the collected animations.
 */
#include "framework/views/AnimatedPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace framework {

void AnimatedPanel::Awake() {
    if (!view) view = GetGameObject().GetComponent<UIView>();
    // The delegate holds this weakly, so the subscription may outlive either side.
    if (UIView* target = view.Get()) target->AddOnStateChanged({this, &AnimatedPanel::OnViewStateChanged});
}

void AnimatedPanel::Reset() { view = GetGameObject().GetComponent<UIView>(); }

void AnimatedPanel::CollectAnimations() {
    // Clearing first lets the step run again without doubling the entries.
    animations.clear();
    for (PanelAnimation* animation : GetGameObject().GetComponentsInChildren<PanelAnimation>())
        animations.emplace_back(animation);
}

void AnimatedPanel::OnViewStateChanged(bool state) {
    platform::Sequence& sequence = platform::Tweens::Sequence();
    // Empty slots and animations that return no tween are skipped: when the second of three has
    // nothing to do, the third follows the first.
    for (const auto& slot : animations) {
        PanelAnimation* animation = slot.Get();
        if (!animation) continue;
        if (platform::Tween* tween = animation->Animate(state)) {
            tween->Play();
            sequence.Append(*tween);
        }
    }
}

} // namespace framework
