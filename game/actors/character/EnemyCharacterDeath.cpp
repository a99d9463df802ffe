// The death of a creature, once and in a fixed order, and the restore of a
// saved corpse, which publishes and pays nothing.

#include "game/actors/character/EnemyCharacter.h"

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/base/FallingObject.h"
#include "game/actors/base/LootMarkerToggle.h"
#include "game/locations/hud/MapMarker.h"
#include "game/actors/character/IQuestSlots.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/actors/character/RagdollDie.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerBus.h"
#include "game/player/cutscenes/TimelineActivator.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
constexpr float kRagdollSettleSeconds = 5.0f;
constexpr const char* kUntagged = "Untagged";
} // namespace

void EnemyCharacter::Die() {
    if (died_) return;
    died_ = true;
    Health = 0;
    if (MeleeEnemyAI* ai = ai_.Get()) ai->Die();
    // The body no longer walks or blocks: a live agent would go on pushing the
    // player's agent away from where the creature fell.
    if (platform::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    if (platform::NavMeshObstacle* obstacle = Obstacle()) obstacle->SetEnabled(false);

    GetGameObject().SetTag(kUntagged);
    if (MapMarker* marker = mapMarker_.Get()) marker->Hide();
    if (MiniMapMarker* miniMap = miniMapMarker_.Get()) {
        miniMap->Hide();
        miniMap->SetEnabled(false);
    }
    if (platform::GameObject* loot = lootObject.Get())
        if (LootMarkerToggle* toggle = loot->GetComponent<LootMarkerToggle>()) toggle->Show();

    if (GameManager* manager = GameManager::Instance();
        manager && manager->HasSection(typeid(GameManagerExperienceController)))
        manager->Experience().AddExperience(Experience);
    if (RagdollDie* body = ragdoll.Get()) {
        body->Activate();
        body->RemovePhysics(kRagdollSettleSeconds);
    }

    framework::EventManager* bus = PlayerBus();
    const std::string who = "Enemy: " + GetGameObject().Name() + " ";
    platform::Log::Info(who + "died, " + std::to_string(Experience) + " experience", this);
    if (bus) bus->Publish(BattleEndedSignal(EnemyId, BattleEndedSignal::kVictory, DamageAttempted, DamageDealt));
    platform::Log::Info(who + "fight ended (Victory)", this);
    if (IQuestSlots* slots = IQuestSlots::Current()) slots->OnEnemyKilled(EnemyId);
    if (MiaQuests* quests = MiaQuests::Instance()) quests->OnEnemyKilled(EnemyId);
    // The bunker's cutscenes are skipped by the kills counted so far.
    if (PrefsStore::Tables()) TimelineActivator::CountMobKill();
    // The location section's name: a location of several scenes is one
    // location. A scene started directly has none; its own name stands in.
    std::string location;
    if (GameManager* manager = GameManager::Instance(); manager && manager->HasSection(typeid(GameManagerMapController)))
        location = manager->Map().CurrentLocation();
    if (location.empty()) location = platform::SceneManager::GetActiveScene().name;
    if (bus) {
        if (LocationSettings* settings = LocationSettings::Instance(); settings && !settings->HasLiveEnemies()) {
            bus->Publish(LocationClearedEvent(location));
            platform::Log::Info(who + "was the last: LocationClearedEvent " + location, this);
        }
        bus->Publish(EnemyKilledEvent(EnemyId, location));
        platform::Log::Info(who + "EnemyKilledEvent " + EnemyId + " " + location, this);
    }
    PlayDeathSound();
    if (FallingObject* falling = GetComponent<FallingObject>()) falling->Fall();
    RaiseDied();
}

void EnemyCharacter::RestoreAsCorpse() {
    restoredCorpse_ = true;
    died_ = true;
    ShowFinalWounds();
    if (MeleeEnemyAI* ai = ai_.Get()) {
        ai->SetEnabled(false);
        platform::Destroy(*ai);
    }
    LayRestoredCorpse(corpseAnimatorController, mapMarker_.Get(), miniMapMarker_.Get());
    DestroyAudio();
}

} // namespace game
