/*
 * Ties a fresh marker to its target, gives its label the goal's term and starts the pop; a marker
 * with no label still gets its target and the pop.
 */
#include "game/progression/tutorial/home/HelperView.h"

#include "game/progression/tutorial/home/HelperTypes.h"
#include "platform/localization/Localize.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

void HelperView::Initialize(const HelperEntity& entity, platform::Transform& target) {
    target_ = &target;
    if (platform::Localize* text = label.Get()) text->SetTerm(entity.LocalizationKey);
    platform::Tweens::PunchScale(GetTransform(), platform::Vector3(kPunch, kPunch, kPunch), kPunchSeconds,
                                 kPunchVibrato, kPunchElasticity);
}

}  // namespace game
