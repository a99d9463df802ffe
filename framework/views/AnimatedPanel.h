#pragma once
// Turns a view's shown and hidden states into animations: on each change every
// panel animation, in array order, is asked for a tween towards the new state,
// and the tweens play one after another as one sequence. A running sequence of
// an earlier change is not stopped; each animation replaces its own tween.

#include <vector>

#include "framework/views/PanelAnimation.h"
#include "framework/views/UIView.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class AnimatedPanel : public platform::Behaviour {
    HF_TYPE_BODY(AnimatedPanel)
public:
    // Without a view, the one on this object.
    void Awake() override;

    // Authoring: the view on this object.
    void Reset();
    // Authoring: every panel animation on the object and its active children, in hierarchy order.
    void CollectAnimations();

    platform::WeakRef<UIView> view;
    std::vector<platform::WeakRef<PanelAnimation>> animations;

private:
    void OnViewStateChanged(bool state);
};
HF_TYPE(AnimatedPanel, "Architecture.Core.View.AnimatedPanel", HF_BASES(platform::Behaviour), .module = "Framework")
HF_RECORD(AnimatedPanel, view, animations)

} // namespace framework
