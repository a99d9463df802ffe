/*
 * Ties the body to a shared ICompanion. Setup stores the companion and starts a routine that
 * places the body near the player and only then enters Appear, so commands to the AI have no state
 * to act on until the first placing is done. Move commands arrive over the event bus between Start
 * and OnDestroy and go to the AI. Hits go to the companion, whose death is published on the bus;
 * Die drops the companion and puts the AI into Dead.
 */
#include "game/actors/companions/CompanionController.h"

#include <cmath>
#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionAI.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/actors/companions/NavPathUtils.h"
#include "game/core/GameCore.h"
#include "game/items/DamageInfo.h"
#include "game/player/NavMeshMover.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
// Draws points in a cube until one lies inside the unit ball, then scales it to length 1. Points
// outside, such as (0.9, 0.9, 0) with a squared length of 1.62, are rejected because scaling them
// too would favour the cube's corners. Points close to zero are rejected to avoid dividing by
// almost nothing.
platform::Vector3 RandomOnUnitSphere() {
    for (;;) {
        const platform::Vector3 v(platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f),
                                  platform::Random::Range(-1.0f, 1.0f));
        const float sqr = v.SqrMagnitude();
        if (sqr > 1e-6f && sqr <= 1.0f) return v * (1.0f / std::sqrt(sqr));
    }
}
} // namespace

framework::EventManager* CompanionController::Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

CompanionAI* CompanionController::AI() {
    if (!aiLooked_) {
        ai_ = GetComponent<CompanionAI>();
        aiLooked_ = true;
    }
    return ai_.Get();
}

bool CompanionController::IsAlive() const { return companion_ && !companion_->IsDead(); }

void CompanionController::Start() {
    if (framework::EventManager* bus = Bus()) {
        bus->Subscribe<CompanionMoveCommand>(this, &CompanionController::OnMoveCommand);
        subscribed_ = true;
    }
}

void CompanionController::OnDestroy() {
    // Unsubscribes only if Start found a bus to subscribe to and there is still one now.
    if (framework::EventManager* bus = Bus(); bus && subscribed_)
        bus->Unsubscribe<CompanionMoveCommand>(this, &CompanionController::OnMoveCommand);
    subscribed_ = false;
}

void CompanionController::Setup(std::shared_ptr<ICompanion> companion) {
    companion_ = std::move(companion);
    GetGameObject().SetActive(true);
    // A placing still under way from an earlier setup is stopped, so two routines never move the
    // same body.
    if (setup_.IsRunning()) StopRoutine(setup_);
    placed_ = false;
    setup_ = StartRoutine(SetupRoutine());
}

platform::Routine CompanionController::SetupRoutine() {
    co_await SetupPosition();
    placed_ = true;
    if (CompanionAI* ai = AI()) ai->ChangeState(CompanionStateId::Appear);
}

// Each try takes a new random point around the player, moves it onto the navigation mesh and asks
// for a path to it from the player. A failed try waits a frame, so the loop never blocks the game,
// and it goes on until a try succeeds or the routine is stopped.
platform::Routine CompanionController::SetupPosition() {
    platform::NavMeshPath path;
    co_await platform::NextFrame();
    for (;;) {
        const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
        if (!player) {
            co_await platform::NextFrame();
            continue;
        }
        const platform::Vector3 source = player->GetTransform().Position();
        platform::Vector3 candidate = source + RandomOnUnitSphere() * SpawnDistance;
        platform::NavMeshHit hit;
        path.ClearCorners();
        // The order matters: the candidate takes the sampled position only if sampling succeeded,
        // and the path is then computed to that position rather than to the raw random point.
        if (!platform::NavMesh::SamplePosition(candidate, hit, SpawnDistance, platform::NavMesh::AllAreas) ||
            (candidate = hit.position, !platform::NavMesh::CalculatePath(source, candidate,
                                                                         platform::NavMesh::AllAreas, path)) ||
            path.status == platform::NavMeshPathStatus::PathInvalid) {
            co_await platform::NextFrame();
            continue;
        }
        co_await platform::NextFrame();
        const float length = NavPathUtils::PathLength(path);
        // A path that winds is cut back to SpawnDistance along its length: with 3 and a path of
        // 12, the point at 3 / 12 = 0.25 of the way is used. A shorter path keeps its end, so the
        // body may stand nearer than SpawnDistance.
        if (std::isfinite(length) && length > SpawnDistance) {
            platform::Vector3 direction;
            candidate = NavPathUtils::PointAlongPath(path, SpawnDistance / length, direction);
        }
        // A partial path does not reach its target, so it leads to another try.
        if (path.status == platform::NavMeshPathStatus::PathComplete) {
            if (NavMeshMover* mover = GetComponent<NavMeshMover>()) mover->MoveTo(candidate, nullptr, 0, true);
            else GetTransform().SetPosition(candidate);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

void CompanionController::OnMoveCommand(const CompanionMoveCommand& command) {
    if (CompanionAI* ai = AI()) ai->MoveTo(command.Point, command.Callback);
}

void CompanionController::Die() {
    // Cleared before the state change, so IsAlive is already false and Companion already null when
    // Dead is entered.
    companion_ = nullptr;
    if (CompanionAI* ai = AI()) ai->ChangeState(CompanionStateId::Dead);
}

void CompanionController::TakeDamage(const DamageInfo& info) {
    // This copy keeps the companion alive through the call, even if a health listener calls Die
    // and clears companion_ meanwhile.
    const std::shared_ptr<ICompanion> hit = companion_;
    if (!hit) {
        FloatingTextController::Show("", GetTransform(), false, false);
        return;
    }
    const platform::WeakRef<CompanionController> self(this);
    const float dealt = hit->TakeDamage(info.damage);
    // Checked after the hit because TakeDamage raises the health event, whose listeners may mark
    // the companion dead.
    if (hit->IsDead())
        if (framework::EventManager* bus = Bus()) bus->Publish(CompanionKilledEvent(info.source));
    // Listeners to the hit or the kill may destroy this body, so it is tested before its transform
    // is used.
    if (self.Get())
        FloatingTextController::Show("-" + std::to_string(static_cast<long long>(dealt)), GetTransform(), false, false);
}

} // namespace game
