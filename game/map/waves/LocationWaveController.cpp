#include "game/map/waves/LocationWaveController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/locations/LocationConditionsController.h"
#include "game/map/waves/WaveEvents.h"
#include "game/map/world/MapController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr double kCheckInterval = 1.0;

} // namespace

void LocationWaveController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager()) {
        auto maps = controllers->GetAll<MapController>();
        if (maps.size() == 1) map_ = maps.front();
    }
}

void LocationWaveController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<EndWaveCommandEvent>(this, &LocationWaveController::OnEndWaveCommand);
    subscribed_ = true;
}

void LocationWaveController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GetEventManager())
        GetEventManager()->Unsubscribe<EndWaveCommandEvent>(this, &LocationWaveController::OnEndWaveCommand);
}

void LocationWaveController::Update() {
    const double now = platform::Time::timeAsDouble();
    if (!(now > nextCheck_)) return;
    CheckDueWaves();
    nextCheck_ = now + kCheckInterval;
}

void LocationWaveController::CheckDueWaves() {
    if (!GetModel()) return;
    // A copy: finishing replaces the model's list, and several waves may end in one check.
    const LocationWaveModel::Entities waves = GetModel()->WaveEntities();
    const std::int64_t now = GameClock::NowTicksStatic();
    for (const auto& wave : waves)
        if (wave->TimeEnd() <= now) FinishWave(*wave);
}

std::shared_ptr<LocationWaveEntity> LocationWaveController::FindWave(const std::string& waveId) const {
    if (!GetModel()) return nullptr;
    for (const auto& wave : GetModel()->WaveEntities())
        if (wave->WaveId() == waveId) return wave;
    return nullptr;
}

void LocationWaveController::FinishWave(const LocationWaveEntity& wave) {
    // The record may be gone with the list by the time the listeners return.
    const WaveSaveData record = wave.Record();
    if (record.WaveId == kPlayerMove) {
        if (GetEventManager()) GetEventManager()->Publish(PlayerWaveEndingEvent(record.LocationStart, record.LocationEnd));
        if (MapController* map = map_.Get()) map->FocusOnLocation(record.LocationEnd);
    } else if (record.WaveId == kRaiderWave) {
        PrefsStore::SetInt(kRaiderFlag, 1);
    } else if (record.WaveId == kZombieWave) {
        PrefsStore::SetInt(kZombieFlag, 1);
    }
    WaveFinished.Invoke(record.WaveId);
    GetModel()->RemoveWave(record.WaveId);
}

void LocationWaveController::StartWave(const std::string& waveId, const LocationEntity& start,
                                       const LocationEntity& end, const PathParameters& path, WaveKind kind,
                                       float progress) {
    const std::int64_t now = GameClock::NowTicksStatic();
    WaveSaveData record(waveId, start.LocationId(), end.LocationId(), kind, now, now + path.Time, progress);
    if (FindWave(waveId)) {
        GetModel()->SetWaveTimeEnd(waveId, now + path.Time);
        if (waveId == kPlayerMove && GetEventManager()) GetEventManager()->Publish(PlayerSpeedUpMovementEvent());
    } else {
        GetModel()->AddWave(record);
    }
    WaveParameters parameters{waveId,          start.Position(), end.Position(),     now, now + path.Time, kind,
                              IndicatorType::Stay, progress};
    WaveStarted.Invoke(parameters);
}

void LocationWaveController::BuildWaveList(std::vector<WaveParameters>& waves) {
    LocationWaveModel* model = GetModel();
    if (!model) return;
    for (const LocationWaveConfig& row : model->WaveConfigs())
        if (!FindWave(row.WaveID) && ConditionsHold(row)) model->StartWave(row);
    for (const auto& wave : model->WaveEntities()) {
        const auto start = positions_ ? positions_(wave->LocationStart()) : std::nullopt;
        const auto end = positions_ ? positions_(wave->LocationEnd()) : std::nullopt;
        const LocationWaveConfig* row = model->FindConfig(wave->WaveId());
        wave->Indicator = row ? row->Indicator : IndicatorType::Stay;
        if (!start || !end) {
            platform::Log::Error("[LocationWaveController] wave '" + wave->WaveId() + "' has no map position");
            continue;
        }
        waves.push_back({wave->WaveId(), *start, *end, wave->TimeStart(), wave->TimeEnd(), wave->Model(),
                         wave->Indicator, wave->ValueStart()});
    }
}

bool LocationWaveController::ConditionsHold(const LocationWaveConfig& row) const {
    if (row.ConditionsID.empty()) return true;
    for (const std::string& id : LocationWaveModel::SplitConditionIds(row.ConditionsID)) {
        const WaveConditionEntity* condition = GetModel()->FindCondition(id);
        if (!condition) return false;  // logged when the model loaded
        const auto compare = LocationConditionsController::GetComparer(condition->Comparer);
        if (!compare(Measure(condition->ConditionType), static_cast<float>(condition->Value))) return false;
    }
    return true;
}

float LocationWaveController::Measure(LocationConditionType type) const {
    switch (type) {
    case LocationConditionType::RaiderQuest: {
        const GameManager* manager = GameManager::Instance();
        return manager && manager->Raiders().RaiderStatus() == 40 ? 2.0f : 1.0f;
    }
    case LocationConditionType::ZombieWave: return static_cast<float>(PrefsStore::GetInt(kZombieFlag, 0));
    default: return 0.0f;
    }
}

void LocationWaveController::OnEndWaveCommand(const EndWaveCommandEvent& event) {
    if (const auto wave = FindWave(event.WaveEntity)) FinishWave(*wave);
}

} // namespace game
