// The two home waves that strike the base while the player is away: the
// zombie wave's damage, worked out when the home location starts, and the
// raider attack, which breaks the weakest walls of the rooms.
#include <stdexcept>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/roof/RoofShingles.h"
#include "game/building/waves/RaidTargets.h"
#include "game/building/waves/ZombieWave.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "framework/events/EventManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "services/time/TimeService.h"

namespace game {

ZombieWaveSettings BuildingAssistant::WaveSettings() const {
    return {WaveBandSize,        DefenceHitChance,    DefenceDamage, WallLevel1HitChance,
            WallLevel2HitChance, WallLevel3HitChance, WallDamage};
}

RaidChances BuildingAssistant::RaidChanceSettings() const {
    return {RaidChanceLevel1, RaidChanceLevel2, RaidChanceLevel3, RaidChanceLevel4};
}

void BuildingAssistant::ApplyZombieWaveDamage() {
    // A visit stamped before the trusted time is known would read as the
    // year 1 and make the next visit a ten-strike wave.
    if (!services::TimeService::HasTime()) {
        platform::Log::Info("Building: no trusted time yet; the visit is not stamped", this);
        return;
    }
    const platform::DateTime now = services::TimeService::UtcNow();
    // Read before the stamp below writes over it, so that a damaged visit is
    // kept aside whether or not a wave is due; it counts as a visit just now.
    const std::string text = PrefsStore::GetString(kLastVisitKey, now.ToString());
    platform::DateTime last;
    if (!platform::DateTime::TryParse(text, last)) {
        const std::string side = PrefsStore::KeepUnreadable(kLastVisitKey, text);
        platform::Log::Error(std::string("Building: the last visit under \"") + kLastVisitKey + "\" is no date ('" + text +
                                 "'); it counts as now and is kept under \"" + side + "\"",
                             this);
        last = now;
    }
    if (PrefsX::GetBool(kZombieWavePassedKey, false)) {
        const WaveBand band = ZombieWave::DrawBand(grid_.LastRow, grid_.LastColumn, WaveBandSize, platform::Random::Source());
        PrefsX::SetBool(kZombieWavePassedKey, false);
        if (BuildingItemsModel* model = Model()) {
            const std::int32_t strikes = ZombieWave::Run(WaveTargetsOf(*model), (now - last).TotalDays(), band,
                                                         WaveSettings(), platform::Random::Source());
            model->RequestSave();
            platform::Log::Info("Building: a zombie wave struck the base " + std::to_string(strikes) + " times", this);
        }
    }
    PrefsStore::SetString(kLastVisitKey, now.ToString());
}

RoomMap BuildingAssistant::MergeNestedRooms() const {
    const BuildingItemsModel* model = Model();
    return model ? RoofShingles::MergeNestedRooms(model->FindRooms(), grid_) : RoomMap{};
}

std::vector<BuildingCell> BuildingAssistant::ComputeRaidTargets() {
    BuildingItemsModel* model = Model();
    if (!model) return {};
    const std::vector<RaiderAttackedConstruction> candidates =
        RaidTargets::CollectRaidCandidates(MergeNestedRooms(), std::nullopt, WaveTargetsOf(*model));
    return RaidTargets::SelectRaidTargets(candidates, RaidChanceSettings(), platform::Random::Source());
}

void BuildingAssistant::StartHomeWave() {
    if (PrefsStore::GetInt(kRaiderWaveKey, 0) != 1 || !GameManager::Instance()) return;
    // Cleared before the attack is worked out: a failing attack is lost, never replayed.
    PrefsStore::SetInt(kRaiderWaveKey, 0);
    if (framework::EventManager* events = Bus()) events->Publish(HasBeenHordedCondition(true));
    BuildingItemsModel* model = Model();
    if (!model) return;
    const std::vector<BuildingCell> targets = ComputeRaidTargets();
    RaidTargets::BreakTargets(targets, WaveTargetsOf(*model));
    model->RequestSave();
    PrefsStore::SetInt(kRaiderWaveKey, 0);
    std::string broken;
    for (const BuildingCell& place : targets) broken += (broken.empty() ? "" : " ") + place.Key();
    platform::Log::Info("Building: raiders broke " + std::to_string(targets.size()) + " walls" +
                            (broken.empty() ? std::string() : ": " + broken),
                        this);
}

} // namespace game
