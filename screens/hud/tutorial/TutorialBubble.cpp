/*
 * Places a hint bubble over a target and lays out its panel, arrow and hand from one step's
 * arguments. ShowAt moves the whole bubble first and then sets each part relative to it; a part
 * whose reference is empty is skipped.
 */
#include "screens/hud/tutorial/TutorialBubble.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace game::hud {
namespace {

void SetShown(const platform::WeakRef<platform::RectTransform>& part, bool shown) {
    if (platform::RectTransform* rect = part.Get()) rect->GetGameObject().SetActive(shown);
}

// A UI object's rectangle places it, so the move goes through its anchored
// position: by the distance to the goal in its parent's space.
void MoveTo(platform::Transform& own, const platform::Vector3& world) {
    auto* rect = own.GetGameObject().GetComponent<platform::RectTransform>();
    platform::Transform* parent = own.Parent();
    if (!rect || !parent) {
        own.SetPosition(world);
        return;
    }
    rect->Sync();
    const platform::Vector3 goal = parent->InverseTransformPoint(world);
    const platform::Vector3 now = own.LocalPosition();
    // Adding the difference keeps the result independent of how the rectangle is anchored: with
    // the goal at (30, 10) and the object now at (10, 10) in the parent's space, the anchored
    // position grows by (20, 0).
    rect->SetAnchoredPosition(rect->AnchoredPosition() + platform::Vector2(goal.x - now.x, goal.y - now.y));
    rect->Sync();
}

platform::Quaternion AboutDepth(float degrees) { return platform::Quaternion::Euler({0.0f, 0.0f, degrees}); }

} // namespace

void TutorialBubble::ShowAt(const platform::Transform& target, const TutorialBubbleArgs& args) {
    const platform::Vector3 goal = target.Position();
    platform::Transform& own = GetTransform();
    const platform::RectTransform* panel = textPanel.Get();
    // Only x and y come from the target. The depth is the text panel's, or the bubble's own where
    // there is no panel, so the target's depth never moves the bubble forward or back.
    const float depth = panel ? panel->GetTransform().Position().z : own.Position().z;
    MoveTo(own, {goal.x, goal.y, depth});

    if (args.TextDisabled) {
        SetShown(textPanel, false);
        SetShown(arrow, false);
    } else {
        SetShown(textPanel, true);
        SetShown(arrow, true);
        if (platform::RectTransform* rect = textPanel.Get()) {
            rect->pivot = args.TextPanelPivot;
            rect->SetAnchoredPosition(args.TextPosition);
        }
        if (platform::RectTransform* rect = arrow.Get()) {
            rect->SetAnchoredPosition(args.ArrowPosition);
            rect->GetTransform().SetLocalRotation(AboutDepth(args.ArrowAngle));
        }
        if (platform::Localize* label = text.Get()) label->SetTerm(args.TextKey);
    }

    // Handled outside the branch above, because a step without text may still show its hand.
    if (platform::RectTransform* rect = hand.Get()) {
        rect->GetGameObject().SetActive(args.ShowHand);
        if (args.ShowHand) {
            rect->SetAnchoredPosition(args.HandPosition);
            rect->GetTransform().SetLocalRotation(AboutDepth(args.HandAngle));
        }
    }
}

} // namespace game::hud
