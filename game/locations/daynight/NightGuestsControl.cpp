/*
 * Rolls once per visit for a night guest and brings it when night has come. Start finds the cycle
 * and the parent object, seeds the generator and makes the roll; if either object is missing,
 * ready_ stays false and Update does nothing. At night Update prepares the sound source, and if a
 * guest is pending it picks a point and creates the guest. The pending flag is cleared after that
 * one attempt, whether or not a guest appeared.
 */
#include "game/locations/daynight/NightGuestsControl.h"

#include <algorithm>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/daynight/DayNightController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {

namespace {
// One source shared by all instances, built on first use so that it can be set before any of them
// exists.
NightGuestsControl::DoorSource& Doors() {
    static NightGuestsControl::DoorSource source;
    return source;
}
} // namespace

void NightGuestsControl::SetDoorSource(DoorSource source) { Doors() = std::move(source); }

// Rebuilds the list on each call and skips null doors; without a source it is empty. The returned
// reference shows the new content after the next call.
const std::vector<platform::WeakRef<platform::GameObject>>& NightGuestsControl::CollectDoors() {
    doors_.clear();
    if (Doors())
        for (platform::GameObject* door : Doors()())
            if (door) doors_.emplace_back(door);
    return doors_;
}

float NightGuestsControl::ChanceForLevel(std::int32_t level) {
    // Two percent per level, capped at one half: level 10 gives 0.2, and level 25 or more gives
    // 0.5.
    return std::min(static_cast<float>(level) / 100.0f * 2.0f, 0.5f);
}

DayNightController* NightGuestsControl::DayNight() const { return dayNight_.Get(); }

void NightGuestsControl::Start() {
    platform::GameObject* cycle = platform::GameObject::Find(DayNightController::kObjectName);
    dayNight_ = cycle ? cycle->GetComponent<DayNightController>() : nullptr;
    guestsParent_ = platform::GameObject::Find(kParentName);
    if (!dayNight_.Get()) platform::Log::Error(GetGameObject().Name() + ": no \"DayNightCycle\" with its controller; no night guests", this);
    if (!guestsParent_.Get()) platform::Log::Error(GetGameObject().Name() + ": no \"NightGuestsParent\"; no night guests", this);
    ready_ = dayNight_.Get() && guestsParent_.Get();
    if (!ready_) return;
    // Seeding must come before the roll. The spawn point draws continue the same sequence, so the
    // same seed gives the same roll.
    random_.Seed(static_cast<std::uint32_t>(GameManagerTimeController::CurrentDateSeconds()));
    GameManager* manager = GameManager::Instance();
    level_ = manager ? manager->Experience().Level() : 0;
    chance_ = ChanceForLevel(level_);
    roll_ = random_.Value();
    // At level 5 the chance is 0.1, so a roll of 0.08 brings a guest and one of 0.3 does not.
    spawnPending_ = roll_ <= chance_;
    notNight_ = !IsNight();
    platform::Log::Info("Night guests: level " + std::to_string(level_) + ", chance " + std::to_string(chance_) +
                            ", roll " + std::to_string(roll_) + (spawnPending_ ? ": a guest comes" : ": no guest"),
                        this);
}

bool NightGuestsControl::IsNight() const {
    const DayNightController* cycle = dayNight_.Get();
    return cycle && cycle->Stage() == DayStage::Night;
}

void NightGuestsControl::Update() {
    if (!ready_) return;
    if (!notNight_ || forceSpawn) {
        // The source is set up at night even when no guest is pending, and is kept for as long as
        // the weak reference holds.
        if (!soundSource_.Get()) {
            auto* source = GetGameObject().GetComponent<platform::AudioSource>();
            if (!source) source = &GetGameObject().AddComponent<platform::AudioSource>();
            soundSource_ = audio::AudioSettingsBehaviour::Instance().RouteToSoundGroup(source);
        }
        if (spawnPending_ || forceSpawn) {
            forceSpawn = false;
            // The result can be ignored, because a search that runs out of draws still leaves its
            // last point in spawnPoint_.
            SearchSpawnPoint();
            CreateGuest();
            spawnPending_ = false;
        }
    }
    // Refreshed after the spawn test, so Update acts on the stage seen at the end of its previous
    // run; Start supplies the value for the first one.
    notNight_ = !IsNight();
}

bool NightGuestsControl::SearchSpawnPoint() {
    for (int draw = 0; draw < kMaxSpawnDraws; ++draw) {
        const platform::Vector3 point(random_.Range(-kSquareHalf, kSquareHalf), 0,
                                      random_.Range(-kSquareHalf, kSquareHalf));
        const std::vector<platform::GameObject*> destructibles =
            platform::GameObject::FindGameObjectsWithTag(kDestructibleTag);
        if (destructibles.empty()) return true;
        // Stored before the point is tested, so the last draw remains as the fallback when all
        // draws fail.
        spawnPoint_ = point;
        // The point has height 0 and the distance is three-dimensional, so an object's height
        // counts towards the clearance too.
        const bool clear = std::none_of(destructibles.begin(), destructibles.end(), [&](platform::GameObject* object) {
            return platform::Vector3::Distance(object->GetTransform().Position(), point) < kClearance;
        });
        // The square reaches past the walkable ground; a guest off the mesh could not move.
        platform::NavMeshHit ground;
        if (clear && platform::NavMesh::SamplePosition(point, ground, kMeshReach, platform::NavMesh::AllAreas)) {
            spawnPoint_ = ground.position;
            return true;
        }
    }
    platform::Log::Warning("Night guests: no spot clear of the base after " + std::to_string(kMaxSpawnDraws) +
                               " draws; the guest comes at the last one",
                           this);
    return false;
}

void NightGuestsControl::CreateGuest() {
    if (notNight_) return;
    // Only the first template is used; further entries have no effect here.
    platform::Prefab* original = guestTemplates.empty() ? nullptr : guestTemplates.front().Get();
    platform::GameObject* parent = guestsParent_.Get();
    if (!original || !parent) {
        platform::Log::Error(GetGameObject().Name() + ": no guest template; no night guest", this);
        return;
    }
    guest_ = platform::Instantiate(*original, spawnPoint_, platform::Quaternion::Identity(), &parent->GetTransform());
    // The sound is optional: without a clip or a source the guest still comes, silently.
    if (platform::AudioClip* clip = guestSound.Get())
        if (platform::AudioSource* source = soundSource_.Get()) source->PlayOneShot(*clip);
    platform::Log::Info("Night guests: a guest comes at (" + std::to_string(spawnPoint_.x) + ", " +
                            std::to_string(spawnPoint_.z) + ")",
                        this);
}

} // namespace game
