/*
 * Builds the companion's state machine and passes frames and commands on to it. Awake creates the
 * machine and its states but enters none; the first ChangeState comes from outside, and Update
 * then runs the current state. Commands such as MoveTo and WarpTo write their input into a state
 * object kept for that purpose and then switch to it. Each state change made through this class
 * goes through ChangeState, which also logs it.
 */
#include "game/actors/companions/CompanionAI.h"

#include "game/actors/character/RagdollDie.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionSettings.h"
#include "game/actors/companions/CompanionStates.h"
#include "game/core/GameClock.h"
#include "game/player/NavMeshMover.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

CompanionAI::~CompanionAI() {
    // States hold no owner past this point; a running state leaves without its exit.
    if (machine_) machine_->ResetStates();
}

std::int64_t CompanionAI::Now() const { return clock ? clock() : GameClock::NowStatic(); }

void CompanionAI::Awake() {
    machine_ = std::make_unique<Machine>(this);
    const CompanionSettingsValues& tuning = Tuning();
    if (!settings.Get()) platform::Log::Warning("[CompanionAI] no CompanionSettings; the defaults never move", this);
    appear_ = std::make_shared<AppearState>();
    // These states are kept as members as well as in the machine, so that MoveTo and WarpTo can
    // fill in their targets later.
    moveToPoint_ = std::make_shared<MoveToPointState>(tuning);
    warp_ = std::make_shared<WarpState>(tuning);
    machine_->AddState(appear_);
    machine_->AddState(std::make_shared<IdleState>());
    machine_->AddState(std::make_shared<FollowPlayerState>(tuning));
    machine_->AddState(std::make_shared<MoveToEnemyState>(tuning));
    machine_->AddState(moveToPoint_);
    machine_->AddState(std::make_shared<DeadState>());
    machine_->AddState(std::make_shared<AttackingState>(tuning));
    machine_->AddState(std::make_shared<AttackState>());
    machine_->AddState(warp_);
    animator_ = GetComponent<platform::Animator>();
    ragdoll_ = GetComponent<RagdollDie>();
    mover_ = GetComponent<NavMeshMover>();
}

const CompanionSettingsValues& CompanionAI::Tuning() const {
    // Static because a reference to it is returned; a plain local would be gone by the time the
    // caller reads it.
    static const CompanionSettingsValues defaults;
    const CompanionSettings* asset = settings.Get();
    return asset ? asset->values : defaults;
}

void CompanionAI::Update() {
    if (machine_) machine_->OnFrame();
}

// Does nothing before Awake. The old id is read before the switch, since afterwards the machine
// reports the new state. Entering the same state again is still passed to the machine but not
// logged, while the first state is logged as coming from "none".
void CompanionAI::ChangeState(CompanionStateId id) {
    if (!machine_) return;
    const bool had = machine_->CurrentState() != nullptr;
    const CompanionStateId from = had ? machine_->CurrentState()->StateID() : id;
    machine_->ChangeState(id);
    if (!had || from != id)
        platform::Log::Info(std::string("[CompanionAI] ") + GetGameObject().Name() + " " +
                                (had ? std::string(platform::EnumNames<CompanionStateId>::Name(from).value_or("?")) : "none") +
                                " -> " + std::string(platform::EnumNames<CompanionStateId>::Name(id).value_or("?")),
                            this);
}

bool CompanionAI::HasState() const { return machine_ && machine_->CurrentState(); }

// Appear is also the answer when there is no state at all, so callers that must tell the two apart
// ask HasState first.
CompanionStateId CompanionAI::CurrentStateId() const {
    return HasState() ? machine_->CurrentState()->StateID() : CompanionStateId::Appear;
}

bool CompanionAI::MoveTo(platform::Vector3 point, std::function<void()> callback) {
    if (!HasState()) return false;
    const CompanionStateId current = CurrentStateId();
    if (current == CompanionStateId::Appear || current == CompanionStateId::Dead ||
        current == CompanionStateId::MoveToPoint)
        return false;
    // The point and callback are stored before the switch, so the state finds them when it is
    // entered. A refused command returns earlier and leaves the running walk's point and callbacks
    // untouched.
    moveToPoint_->MovePoint = point;
    if (callback) moveToPoint_->OnPointReached.push_back(std::move(callback));
    ChangeState(CompanionStateId::MoveToPoint);
    return true;
}

// Unlike MoveTo, this does not look at the current state before asking for the switch.
void CompanionAI::WarpTo(platform::Vector3 point) {
    warp_->WarpPos = point;
    ChangeState(CompanionStateId::Warp);
}

void CompanionAI::Reappear() { ChangeState(CompanionStateId::Appear); }

// The lookup runs once and its result is kept even when nothing was found, so a controller added
// after the first call is not noticed.
CompanionController* CompanionAI::Controller() {
    if (!controllerLooked_) {
        controller_ = GetComponent<CompanionController>();
        controllerLooked_ = true;
    }
    return controller_.Get();
}

// Null without a controller, and also once the controller has let go of its companion, as it does
// in Die.
std::shared_ptr<ICompanion> CompanionAI::Companion() {
    CompanionController* controller = Controller();
    return controller ? controller->Companion() : nullptr;
}

} // namespace game
