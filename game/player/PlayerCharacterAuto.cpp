// Auto collect: the character plays by itself on a location. Each frame it
// takes the nearest enemy and the nearest usable object in a wide radius,
// fights an enemy that hunts it and is close, otherwise walks to the object
// and uses it, until nothing is left, the player takes over, or food or water
// runs out. Each run publishes one "Start" and one "FINISH" record.

#include <algorithm>
#include <limits>

#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/ILocationInteraction.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/auto/AutoCollectRules.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

constexpr const char* kHungry = "UI_In_Game/Hungry_Label";
constexpr const char* kThirsty = "UI_In_Game/Thirsty_Label";
constexpr const char* kNothingLeft = "EventShowMessage/Message_ThatIsForNow";
constexpr const char* kStarvingFallback = "Maybe a little water?";

GameManagerStatsController* Stats() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->HasSection(typeid(GameManagerStatsController)) ? &manager->Stats() : nullptr;
}

std::string TranslateOr(const char* term, const char* fallback) {
    std::string text = platform::LocalizationManager::GetTranslation(term);
    return text.empty() ? std::string(fallback) : text;
}

void PublishRecord(const PlayerAutoPlayEvent& record) {
    platform::Log::Info("PlayerAutoPlayEvent State: " + record.State + " Reason: " + record.Reason +
                        " Duration: " + record.Duration);
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(record);
}

} // namespace

void PlayerMainCharacterController::SetAutoCollect(bool value) {
    if (autoCollect_ == value) return;
    autoCollect_ = value;
    OnAutoCollectChanged(value);
}

// Publishes the hunger or thirst warning when food or water is gone; with
// stop, also ends a running auto collect. True when one was gone.
bool PlayerMainCharacterController::WarnIfStarving(bool stop) {
    GameManagerStatsController* stats = Stats();
    if (!stats) return false;
    framework::EventManager* bus = PlayerBus();
    if (stats->Food() <= 0) {
        if (stop) StopAuto("");
        if (bus) bus->Publish(StatusMessageEvent(InnerVoiceState::Hungry, TranslateOr(kHungry, kStarvingFallback)));
        return true;
    }
    if (stats->Water() <= 0) {
        if (bus) bus->Publish(StatusMessageEvent(InnerVoiceState::Thirsty, TranslateOr(kThirsty, kStarvingFallback)));
        if (stop) StopAuto("");
        return true;
    }
    return false;
}

void PlayerMainCharacterController::OnFoodOrWaterChanged(float) { WarnIfStarving(true); }

void PlayerMainCharacterController::FollowFoodAndWater() {
    GameManagerStatsController* stats = Stats();
    if (stats == followedStats_) return;
    foodWaterConnections_.clear();
    followedStats_ = stats;
    if (!stats) return;
    foodWaterConnections_.push_back(stats->OnHungerChanged.Connect([this](float v) { OnFoodOrWaterChanged(v); }));
    foodWaterConnections_.push_back(stats->OnThirstChanged.Connect([this](float v) { OnFoodOrWaterChanged(v); }));
}

void PlayerMainCharacterController::StartAuto() {
    PlayerMovementController* movement = movement_.Get();
    if (controlsLocked_ || !movement || movement->State() != CharacterState::Idle || autoCollect_) {
        if (autoCollect_) {
            StopAuto("Player");
            movement->Stop();
            movingToInteract_ = false;
            movingToAttack_ = false;
            // The fight auto collect held ends with it: a player who stops it
            // is not left swinging at the nearest creature.
            attackHeld_ = false;
        }
        return;
    }
    if (WarnIfStarving(false)) return;

    autoRecord_.MarkStart(AutoClock ? AutoClock() : GameClock::NowStatic());
    PublishRecord(autoRecord_);
    if (movement->IsSneaking()) movement->ToggleSneak();
    InterruptInteraction();
    SetAutoCollect(true);
    if (autoRoutine_.IsRunning()) StopRoutine(autoRoutine_);
    autoRefused_.clear();
    interactableSearchRadius = kAutoSearchRadius;
    enemySearchRadius = kAutoSearchRadius;
    SelectTargets(false);
    autoRoutine_ = StartRoutine(AutoRoutine());
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
}

void PlayerMainCharacterController::StopAuto(const std::string& reason) {
    if (!autoCollect_) return;
    autoRecord_.MarkStop(reason, AutoClock ? AutoClock() : GameClock::NowStatic());
    PublishRecord(autoRecord_);
    SetAutoCollect(false);
    if (autoRoutine_.IsRunning()) StopRoutine(autoRoutine_);
    interactableSearchRadius = kNormalInteractableSearchRadius;
    enemySearchRadius = kNormalEnemySearchRadius;
    interactionFlag_ = false;
    autoRefused_.clear();
    if (PlayerMovementController* movement = movement_.Get(); movement && movement->State() != CharacterState::Dead)
        movement->SetIdle();
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
}

platform::Routine PlayerMainCharacterController::AutoRoutine() {
    // Stopped with the character (the routine is its own), and by StopAuto.
    co_await platform::EndOfFrame();
    while (autoCollect_) {
        if (!AutoStep()) co_return;
        co_await platform::NextFrame();
        co_await platform::EndOfFrame();
    }
}

// One step of the run; false when the run has ended.
bool PlayerMainCharacterController::AutoStep() {
    OnFoodOrWaterChanged(0);
    if (!autoCollect_) return false;
    PlayerMovementController* movement = movement_.Get();
    if (!movement) return true;
    const CharacterState state = movement->State();
    // Busy with a blow, a use, or the walk to an object: the next frame.
    if (state == CharacterState::Interacting || state == CharacterState::Attacking) return true;
    if (movingToInteract_ && state == CharacterState::Moving) return true;
    movingToInteract_ = false;

    SelectTargets(true);
    SelectAutoInteractable();
    platform::GameObject* enemy = targetObject_.Get();
    platform::GameObject* object = interactionTarget_.Get();
    AutoSituation situation;
    situation.hasEnemy = enemy != nullptr;
    situation.hasObject = object != nullptr;
    situation.huntingCount = HuntingCount();
    situation.enemyDistance =
        enemy ? platform::Vector3::Distance(enemy->GetTransform().Position(), GetTransform().Position()) : 0.0f;
    situation.attackRange = attackRange;
    situation.aiming = aiming_;
    switch (ChooseAutoAction(situation)) {
        case AutoAction::Attack:
            TryAttack(true, false, false);
            break;
        case AutoAction::Interact:
            InteractAuto();
            break;
        case AutoAction::Wait:
            break;
        case AutoAction::Finish: {
            attackHeld_ = false;
            if (framework::EventManager* bus = PlayerBus())
                bus->Publish(ItemNoticeEvent(platform::LocalizationManager::GetTranslation(kNothingLeft), ""));
            StopAuto("NothingToCollect");
            return false;
        }
    }
    OnFoodOrWaterChanged(0);
    return autoCollect_;
}

// The nearest object in the search radius that can be used now; in this mode
// an object that needs a tool counts only when the player has one, and one
// whose use was refused this run (no room, no tool), or that was used once and
// is not struck again, is passed over.
void PlayerMainCharacterController::SelectAutoInteractable() {
    interactionTarget_ = nullptr;
    ILocationInteraction* interaction = ILocationInteraction::Current();
    if (!interaction) return;
    interactionTarget_ = interaction->NearestAutoTarget(
        GetTransform().Position(), interactableSearchRadius, [this](const platform::GameObject& object) {
            return std::any_of(autoRefused_.begin(), autoRefused_.end(),
                               [&](const auto& refused) { return refused.Get() == &object; });
        });
}

void PlayerMainCharacterController::InteractAuto() {
    platform::GameObject* object = interactionTarget_.Get();
    ILocationInteraction* interaction = ILocationInteraction::Current();
    if (!interaction || !object) return;
    const std::optional<ILocationInteraction::AutoUse> use = interaction->UseAutoTarget(*this, *object);
    if (!use) return;
    using Approach = ILocationInteraction::AutoApproach;
    switch (use->approach) {
        case Approach::Walking:
            movingToInteract_ = true;
            // Used on arrival.
            if (!use->struck) autoRefused_.emplace_back(*object);
            break;
        case Approach::Used:
            // Only strike-driven objects (trees, stones, walls) take more than
            // one use; anything else is done for this run, so a run ends.
            if (!use->struck) autoRefused_.emplace_back(*object);
            break;
        case Approach::Refused:
        case Approach::Unreachable:
            autoRefused_.emplace_back(*object);
            break;
        default:
            break;
    }
}

} // namespace game
