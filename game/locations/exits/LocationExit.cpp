#include "game/locations/exits/LocationExit.h"

#include "game/locations/exits/ExitEvents.h"
#include "game/locations/exits/IExitGuards.h"
#include "game/locations/exits/IHomeBuildingGate.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kBunkerTutorialScene = "bunker_tutorial";
// Above the feet, so that a player standing on the ground is inside a volume that starts there.
constexpr float kBodyHeight = 0.5f;

platform::Transform* PlayerOf(platform::Collider& other) {
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag("Player")) return at;
    return nullptr;
}

std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name; }

framework::EventManager* Bus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

void PublishInFog(const char* value) {
    if (framework::EventManager* bus = Bus()) bus->Publish(EnterInFogCondition(value));
}

bool IsChimLabFloor(const std::string& scene) {
    return scene == "bunker_03_floor1" || scene == "bunker_03_floor2" || scene == "bunker_03_floor3";
}

} // namespace

bool LocationExit::exitArmed_ = false;

void LocationExit::Awake() {
    exitArmed_ = true;
    for (platform::Collider* collider : GetGameObject().GetComponents<platform::Collider>())
        if (collider->IsTrigger()) {
            volume_ = collider;
            break;
        }
}

platform::Event<const std::string&>& LocationExit::ExitRequested() {
    static platform::Event<const std::string&> requested;
    return requested;
}

void LocationExit::Start() {
    // The obstacle keeps the player's auto mode out of the exit; by hand the
    // player walks through. The volume is shut while the obstacle is set up
    // and opens again a frame later.
    platform::NavMeshObstacle* obstacle = ExitObstacle.Get();
    if (!obstacle) return;
    platform::Collider* volume = volume_.Get();
    if (volume) volume->SetEnabled(false);
    obstacle->SetEnabled(false);
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player) {
        autoMode_ = player->OnAutoCollectChanged.Connect([this](bool on) { OnAutoModeChanged(on); });
        OnAutoModeChanged(player->IsAutoCollectEnabled());
    }
    if (volume) StartRoutine(ReopenVolume());
}

platform::Routine LocationExit::ReopenVolume() {
    co_await platform::NextFrame();
    if (platform::Collider* volume = volume_.Get()) volume->SetEnabled(true);
}

void LocationExit::OnAutoModeChanged(bool on) {
    if (platform::NavMeshObstacle* obstacle = ExitObstacle.Get()) obstacle->SetEnabled(on);
}

void LocationExit::OnDestroy() {
    autoMode_ = {};
    for (auto& [id, handle] : watches_) StopRoutine(handle);
    watches_.clear();
}

bool LocationExit::OnHomeLocation() const { return ActiveScene() == kHomeScene; }

void LocationExit::Follow(platform::Collider& other) {
    platform::Transform* player = PlayerOf(other);
    if (!player) return;
    platform::Collider* volume = volume_.Get();
    const bool inside =
        !volume || volume->ContainsPoint(player->Position() + platform::Vector3(0, kBodyHeight, 0));
    if (inside && !playerInside_)
        PlayerEntered(other);
    else if (!inside && playerInside_)
        PlayerLeft(other);
}

void LocationExit::OnTriggerExit(platform::Collider& other) {
    if (playerInside_ && PlayerOf(other)) PlayerLeft(other);
}

void LocationExit::PlayerEntered(platform::Collider& other) {
    playerInside_ = true;
    if (PlayerMainCharacterController::ArrivingByVehicle()) return;
    if (exitArmed_) PublishInFog("1");
    if (framework::EventManager* bus = Bus()) bus->Publish(LocationExitReachedEvent());
    TryExit(other);
}

void LocationExit::PlayerLeft(platform::Collider& other) {
    playerInside_ = false;
    PublishInFog("0");
    StopWatch(other.GetInstanceID());
    if (OnHomeLocation())
        if (IHomeBuildingGate* building = IHomeBuildingGate::Current()) building->HideLevelProgress();
}

bool LocationExit::IsExitBlocked() const {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player && player->IsAutoCollectEnabled()) return true;
    GameManager* manager = GameManager::Instance();
    if (manager && manager->Stats().HP() <= 0) return true;
    if (IExitOffers* offers = IExitOffers::Current())
        if (offers->IsOverlayOfferShown()) return true;
    if (OnHomeLocation() && manager && manager->Experience().Level() < MinimumLevel) {
        if (IHomeBuildingGate* building = IHomeBuildingGate::Current()) building->ShowLevelProgress();
        return true;
    }
    return false;
}

void LocationExit::TryExit(platform::Collider& other) {
    if (IsExitBlocked()) {
        if (IActionRelay* relay = IActionRelay::Current()) relay->Raise();
        const int id = other.GetInstanceID();
        StopWatch(id);
        watches_[id] = StartRoutine(WaitForMove(platform::WeakRef<platform::Collider>(&other), other.GetTransform().Position()));
        return;
    }
    PublishInFog("0");
    if (!exitArmed_) return;
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->AddInvulnerability();
    exitArmed_ = false;
    Transit();
}

platform::Routine LocationExit::WaitForMove(platform::WeakRef<platform::Collider> other, platform::Vector3 start) {
    while (true) {
        platform::Collider* collider = other.Get();
        if (!collider) co_return;
        if (platform::Vector3::Distance(collider->GetTransform().Position(), start) >=
            collider->GetBounds().Size().Magnitude())
            break;
        co_await platform::NextFrame();
    }
    platform::Collider* collider = other.Get();
    if (!collider) co_return;
    // This routine's own handle goes with the retry, which may start a new watch.
    watches_.erase(collider->GetInstanceID());
    TryExit(*collider);
}

void LocationExit::StopWatch(int colliderId) {
    auto found = watches_.find(colliderId);
    if (found == watches_.end()) return;
    StopRoutine(found->second);
    watches_.erase(found);
}

void LocationExit::Transit() {
    if (IHomeBuildingGate* building = IHomeBuildingGate::Current()) {
        building->ForceHideLevelProgress();
        building->CloseBuildingHud();
    }
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    const std::string from = ActiveScene();
    if (from == kHomeScene && tutorial) tutorial->CompleteHomeTutorialOnExit();
    if (transitStarted_) return;
    transitStarted_ = true;

    if (LocationSaveManager* saves = LocationSaveManager::Instance()) saves->SaveLocation("");
    if (MiaQuests* quests = MiaQuests::Instance())
        quests->ReportQuestEvent("", static_cast<MiaQuestType>(CompanionQuestValue));
    // Walking out of the first bunker ends its tutorial.
    if (from == kBunkerTutorialScene && tutorial) tutorial->SetBunkerTutorialCompleted(true);

    if (SetsBunkerEnter) PrefsX::SetBool(kBunkerEnterKey, true);
    if (SetsContinueChimLab) PrefsX::SetBool(kContinueChimLabKey, true);
    std::string target = TargetScene;
    if (from == "bunker_03_floor1" && target == "Taun_City") PrefsX::SetBool(kContinueChimLabKey, false);
    if (target == "Level01" || target == kHomeScene) target = GameManagerMapController::kHomeScene;
    GameManager* manager = GameManager::Instance();
    if (manager) {
        manager->Map().SetNameNextScene(target);
        // The neighbour's name keys the record of the location left; the next one has none yet.
        manager->Map().SetNeighbourName("");
    }
    if (IsChimLabFloor(target)) {
        PrefsStore::SetInt(kShowMessageWithLadderKey, 1);
        PrefsStore::SetString(kChimLabFloorKey, target);
    } else {
        PrefsStore::SetString(kChimLabFloorKey, "");
    }
    PrefsX::SetBool(kPortalFxKey, from == "bunker_03_floor3" && target == "bunker_03_floor1");

    // Every flag is written; the containers and the store go to the disk
    // before the next scene is asked for.
    if (manager && manager->InventoryController())
        manager->InventoryController()->SaveAll();
    else
        PrefsStore::Save();
    platform::Log::Info("[LocationExit] " + from + " -> " + target, this);
    if (UseMapEntry && ExitRequested().Count() > 0) {
        ExitRequested()(target);
        return;
    }
    if (UseMapEntry) platform::Log::Info("[LocationExit] no map entry listens; " + target + " loads directly", this);
    if (framework::EventManager* bus = Bus()) bus->Publish(SceneLoadRequest(target, SceneLoadRequest::Mode::Single));
}

} // namespace game
