/*
 * Counts down a boss's health hit by hit and makes its death pay out its one-time rewards.
 * TakeDamage takes HitValue from Health and calls Die when nothing is left; Die shuts the body
 * down, reports the kill, stores kDeadKey and finishes in MailGifts. OnStarted reads the same key
 * and puts a boss that was already beaten into its dead state without any of those payouts. Both
 * paths call ClaimDeath first, and Die goes no further when the claim is refused.
 */
#include "game/actors/special/HalloweenBoss.h"

#include "game/actors/special/OwnDraws.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/base/FallingObject.h"
#include "game/actors/character/IQuestSlots.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"

namespace game {

void HalloweenBoss::Awake() {
    // Has to be a named local declared before the base call: its scope lasts until the end of
    // Awake, so it covers the draws made in there. Two objects with the same name get the same
    // seed.
    const OwnDraws own(GetGameObject().Name());
    EnemyCharacter::Awake();
}

namespace {
constexpr const char* kEnemyDiedEvent = "EnemyDied";
} // namespace

// Missing preference tables read as not beaten, and the tables are checked before the key is
// touched.
bool HalloweenBoss::DeadThisGame() { return PrefsStore::Tables() && PrefsStore::GetInt(kDeadKey) == 1; }

std::int32_t HalloweenBoss::HitValue() {
    // A developer's shortcut through the fight: no player's template carries it.
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // All three conditions must hold for the large hit; with no player the answer is 1. At 250
    // health that means 3 developer hits or 250 ordinary ones.
    return DeveloperMode::IsEnabled() && player && player->TypeId == kDeveloperTypeId ? kDeveloperHit : 1;
}

void HalloweenBoss::OnStarted() {
    EnemyCharacter::OnStarted();
    if (!DeadThisGame()) return;
    // Already beaten in this game: dead from the start, gone a second later.
    ClaimDeath();
    // Set nowhere else in this class, so IsGone tells a boss beaten earlier from one killed just
    // now, which leaves it false.
    gone_ = true;
    Health = 0;
    if (MeleeEnemyAI* ai = AI()) ai->Die();
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " was beaten in this game and leaves", this);
    platform::Destroy(GetGameObject(), kRemoveDelaySeconds);
}

// The parameter has no name because nothing of the blow counts, neither its damage nor its type.
std::int32_t HalloweenBoss::TakeDamage(const DamageInfo&) {
    if (HasDied() || IsRestoredCorpse()) return 0;
    if (platform::ParticleSystem* blood = BloodEffect()) blood->Play();
    const std::int32_t taken = HitValue();
    // Health may pass below zero here: 30 health and a hit of 100 give -70, which Die sets back to
    // 0. The floating text and the return value still say 100.
    Health -= taken;
    if (Health <= 0)
        Die();
    else
        PlayHurtSound();
    FloatingTextController::Show("-" + std::to_string(taken), GetTransform(), false, false);
    return taken;
}

void HalloweenBoss::Die() {
    if (!ClaimDeath()) return;
    // Must be read before the key is written further down; read afterwards it would be true on the
    // first death as well, and no gifts would go out.
    const bool mailedBefore = DeadThisGame();
    Health = 0;
    if (MeleeEnemyAI* ai = AI()) ai->Die();
    if (platform::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    if (platform::NavMeshObstacle* obstacle = Obstacle()) obstacle->SetEnabled(false);
    GetGameObject().SetTag("Untagged");
    if (MapMarker* marker = GetComponent<MapMarker>()) marker->Hide();
    if (MiniMapMarker* miniMap = GetComponent<MiniMapMarker>()) {
        miniMap->Hide();
        miniMap->SetEnabled(false);
    }
    // The section is asked for before Experience() is used, so a manager without it simply grants
    // nothing.
    if (GameManager* manager = GameManager::Instance();
        manager && manager->HasSection(typeid(GameManagerExperienceController)))
        manager->Experience().AddExperience(Experience);
    const std::string who = "Enemy: " + GetGameObject().Name() + " ";
    platform::Log::Info(who + "died, " + std::to_string(Experience) + " experience", this);
    if (framework::EventManager* bus = PlayerBus())
        bus->Publish(BattleEndedSignal(EnemyId, BattleEndedSignal::kVictory, DamageAttempted, DamageDealt));
    if (IQuestSlots* slots = IQuestSlots::Current()) slots->OnEnemyKilled(EnemyId);
    PlayDeathSound();
    if (FallingObject* falling = GetComponent<FallingObject>()) falling->Fall();
    RaiseDied();
    NamedEventRegistry::TriggerEvent(kEnemyDiedEvent);
    if (PrefsStore::Tables()) PrefsStore::SetInt(kDeadKey, 1);
    // A repeated death has already paid experience, the victory signal and the quest kill above;
    // only the gifts are held back.
    if (mailedBefore) {
        platform::Log::Warning(who + "died again in a game that had beaten it: no second gift", this);
        return;
    }
    MailGifts();
}

void HalloweenBoss::MailGifts() {
    GameManager* manager = GameManager::Instance();
    IMailBox* mail = manager ? manager->MailBox() : nullptr;
    if (!mail) return;
    if (framework::EventManager* bus = PlayerBus())
        bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kGiftMessageKey)));
    // Six entries but seven items in all, since item 71 goes in with a count of 2.
    for (const Gift& gift : kGifts) mail->AddItem(gift.item, gift.count, 0);
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " mailed its gifts", this);
    // The gifts and the key reach the disk together: the preferences alone are
    // flushed at other moments too, and a key saved without its gifts would
    // lose them for good to a kill before the next save point.
    if (framework::EventManager* bus = manager->Bus()) bus->Publish(SaveRequestedEvent());
}

} // namespace game
