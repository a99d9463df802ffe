/*
 * Keeps a list of the exit zones the player is in and drives the arrow from it. Triggers call
 * EnterZone and LeaveZone; these, and the tutorial step that enables leaving, lead to TryShow,
 * which turns the arrow for the current zone and starts following. LateUpdate then hands the arrow
 * a new place each frame while a zone is left.
 */
#include "game/progression/tutorial/home/ExitTutorialController.h"

#include <algorithm>

#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/progression/tutorial/home/ExitTutorialArrowController.h"
#include "game/progression/tutorial/home/ExitTutorialTrigger.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {
TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}
}  // namespace

void ExitTutorialController::Awake() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->IsHomeTutorialCompleted()) {
        platform::Destroy(GetGameObject());
        return;
    }
    // The step matters only while leaving is still disabled; otherwise EnterZone's own TryShow is
    // enough. listening_ lets OnDestroy remove just what was added.
    if (tutorial && !tutorial->CanExitFromHomeLocation()) {
        tutorial->AddTutorialStepListener({this, &ExitTutorialController::OnFeatureChanged});
        listening_ = true;
    }
    following_ = false;
}

void ExitTutorialController::OnDestroy() {
    if (!listening_) return;
    if (TutorialManager* tutorial = Tutorial())
        tutorial->RemoveTutorialStepListener({this, &ExitTutorialController::OnFeatureChanged});
    listening_ = false;
}

ExitTutorialTrigger* ExitTutorialController::CurrentTrigger() {
    // A destroyed zone counts as left.
    std::erase_if(zones_, [](const platform::WeakRef<ExitTutorialTrigger>& z) { return z.Get() == nullptr; });
    return zones_.empty() ? nullptr : zones_.back().Get();
}

void ExitTutorialController::LateUpdate() {
    if (!following_) return;
    if (ExitTutorialTrigger* zone = CurrentTrigger())
        FollowTrigger(*zone);
    else
        following_ = false;
}

void ExitTutorialController::OnFeatureChanged(TutorialFeature feature) {
    if (feature == TutorialFeature::ExitFromHomeEnabled) TryShow();
}

void ExitTutorialController::TryShow() {
    // EnterZone may call this before leaving is enabled: the zone is already listed, so
    // OnFeatureChanged can show it later.
    const TutorialManager* tutorial = Tutorial();
    if (!tutorial || !tutorial->CanExitFromHomeLocation()) return;
    ExitTutorialTrigger* zone = CurrentTrigger();
    if (!zone) return;
    if (ExitTutorialArrowController* shown = arrow.Get())
        shown->Show(zone->ArrowRotation, zone->TextRotation, zone->TextPivot, zone->TextAlignment);
    FollowTrigger(*zone);
    following_ = true;
}

void ExitTutorialController::EnterZone(ExitTutorialTrigger& zone) {
    // A zone entered twice is listed twice and needs two leaves.
    zones_.emplace_back(&zone);
    TryShow();
}

void ExitTutorialController::LeaveZone(ExitTutorialTrigger& zone) {
    // Asked before the erase: leaving a zone that is not current must not restart the arrow's
    // fade.
    const bool wasCurrent = CurrentTrigger() == &zone;
    auto it = std::find_if(zones_.rbegin(), zones_.rend(),
                           [&](const platform::WeakRef<ExitTutorialTrigger>& z) { return z.Get() == &zone; });
    // A reverse iterator's base is one element further on, hence the next. With zones A, B, A,
    // leaving A erases the last A, and B becomes current.
    if (it != zones_.rend()) zones_.erase(std::next(it).base());
    if (!wasCurrent) return;
    if (CurrentTrigger()) {
        TryShow();
        return;
    }
    if (ExitTutorialArrowController* shown = arrow.Get()) shown->Hide();
    following_ = false;
}

platform::Vector3 ExitTutorialController::ArrowPlace(const ExitTutorialTrigger& zone, const platform::Vector3& p) {
    const platform::Vector3& c = zone.ArrowPositionCoefficients;
    const platform::Vector3& a = zone.ArrowPosition;
    // Each axis blends by its own coefficient: 0 holds the zone's point, 1 follows the player.
    // Player x 10, zone x 4 and coefficient 0.25 give 2.5 + 3 = 5.5.
    return {p.x * c.x + a.x * (1 - c.x), p.y * c.y + a.y * (1 - c.y), p.z * c.z + a.z * (1 - c.z)};
}

void ExitTutorialController::FollowTrigger(const ExitTutorialTrigger& zone) {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    ExitTutorialArrowController* shown = arrow.Get();
    if (!player || !shown) return;
    shown->SetPosition(ArrowPlace(zone, player->GetTransform().Position()));
}

}  // namespace game
