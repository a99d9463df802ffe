/*
 * Cuts the hole in the mask and places the hint's bubble, arrow and text around it. Hints arrive
 * either ready-made through ShowHint, which the scenario's event calls, or through ShowOnTarget,
 * which works the hole out from a control; both end in SetHole. A press on the mask only raises
 * Closed, and hiding the mask is left to the listener.
 */
#include "screens/hud/tutorial/TutorialHighlight.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/hud/tutorial/TutorialScenario.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace game::hud {
namespace {

platform::Vector3 Flat(platform::Vector2 v) { return {v.x, v.y, 0.0f}; }

} // namespace

void TutorialHighlight::Awake() {
    // With both half-axes zero the mask has no opening until the first hint sets one.
    SetHole({}, 0.0f, 0.0f);
    if (TutorialScenario* scenario = TutorialScenario::Instance()) {
        const platform::Delegate<void(const HoleValue&, const BubbleValue&, const std::string&)> show{
            this, &TutorialHighlight::ShowHint};
        // The scenario adds this same delegate in its own Start. Whichever side comes second finds
        // it there, so a hint is not applied twice.
        if (!scenario->ShowHintRequested.Contains(show)) scenario->ShowHintRequested.Add(show);
    }
    ToggleBubbleAndArrow();
}

void TutorialHighlight::OnEnable() { ToggleBubbleAndArrow(); }

void TutorialHighlight::OnDisable() { ToggleBubbleAndArrow(); }

// Switched against their current state, as the mask wakes, shows and hides.
void TutorialHighlight::ToggleBubbleAndArrow() {
    // The flip works because of the order of calls: parts saved active go off in Awake, on in the
    // OnEnable that follows, off in OnDisable and on again at the next show. Parts saved inactive
    // would run opposite to the mask.
    for (const auto* part : {&bubble, &arrow})
        if (platform::RectTransform* rect = part->Get()) {
            platform::GameObject& object = rect->GetGameObject();
            object.SetActive(!object.ActiveSelf());
        }
}

void TutorialHighlight::OnPointerDown(platform::PointerEventData&) { Closed.Invoke(); }

void TutorialHighlight::SetHole(platform::Vector4 center, float semiX, float semiY) {
    material_->SetVector(kCenter, center);
    material_->SetFloat(kSemiX, semiX);
    material_->SetFloat(kSemiY, semiY);
}

void TutorialHighlight::ShowHint(const HoleValue& hole, const BubbleValue& value, const std::string& message) {
    SetHole(hole.center, hole.semiX, hole.semiY);
    if (platform::RectTransform* rect = bubble.Get()) {
        rect->pivot = value.pivot;
        rect->GetTransform().SetLocalPosition(Flat(value.imagePosition));
    }
    if (platform::RectTransform* rect = arrow.Get()) {
        rect->GetTransform().SetLocalPosition(Flat(value.arrowPosition));
        rect->GetTransform().SetLocalRotation(platform::Quaternion::Euler({0.0f, 0.0f, value.arrowAngle}));
    }
    if (platform::Text* label = text.Get()) label->text = message;
}

void TutorialHighlight::HighlightTarget(const platform::RectTransform& target) {
    const platform::Rect rect = target.rect();
    const platform::Vector2 center = rect.Center();
    // The rectangle's centre is relative to the pivot, which is why the pivot does not matter: a
    // 200 by 80 control with its pivot at the lower left corner has its centre at (100, 40) and
    // gets half-axes of 100 and 40. The centre is converted through world space, but the half-axes
    // are not, so they presume that control and mask share a scale.
    const platform::Vector3 world = target.GetTransform().TransformPoint(Flat(center));
    const platform::Vector3 local = GetTransform().InverseTransformPoint(world);
    SetHole({local.x, local.y, 0.0f, 0.0f}, rect.width / 2.0f, rect.height / 2.0f);
}

void TutorialHighlight::ShowOnTarget(const platform::RectTransform& target, const TutorialBubbleArgs& args) {
    HighlightTarget(target);
    if (platform::RectTransform* rect = targetBubble.Get()) rect->pivot = args.TextPanelPivot;
    if (platform::RectTransform* rect = bubble.Get()) rect->GetTransform().SetLocalPosition(Flat(args.TextPosition));
    if (platform::RectTransform* rect = arrow.Get()) {
        rect->GetTransform().SetLocalPosition(Flat(args.ArrowPosition));
        rect->GetTransform().SetLocalRotation(platform::Quaternion::Euler({0.0f, 0.0f, args.ArrowAngle}));
    }
    // The arguments carry a key, so the translation happens here; ShowHint receives its message
    // already translated.
    if (platform::Text* label = text.Get()) label->text = platform::LocalizationManager::GetTranslation(args.TextKey);
}

} // namespace game::hud
