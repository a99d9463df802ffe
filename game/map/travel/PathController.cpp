#include "game/map/travel/PathController.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/items/grants/StatusStatsProvider.h"

namespace game {
namespace {

constexpr float kTicksPerSecond = 10'000'000.0f;
constexpr const char* kCostStat = "TravelCost";

float ApplyOrKeep(const PercentModifier* modifier, float x) { return modifier ? modifier->Apply(x) : x; }

} // namespace

void PathController::Initialize() {
    // Without the provider (a map without the premium account) both bonuses stay 0.
    auto providers = GetControllersManager() ? GetControllersManager()->GetAll<StatusStatsProvider>()
                                             : std::vector<StatusStatsProvider*>{};
    if (providers.size() == 1) {
        pathModifier_ = &providers.front()->GetStat("Path");
        costModifier_ = &providers.front()->GetStat(kCostStat);
    }
}

PathParameters PathController::Calculate(MoveType type, float distance, float progress) const {
    const IPathConfig& row = GetModel()->GetConfig(type);
    const float remaining = (1.0f - progress) * distance;
    const float seconds = std::min(std::max(remaining * row.GetTimeCoefficient(), static_cast<float>(row.GetTimeMin())),
                                   static_cast<float>(row.GetTimeMax()));
    PathParameters result;
    result.Time = static_cast<std::int64_t>(ApplyOrKeep(pathModifier_, seconds * kTicksPerSecond));
    if (row.GetValueCoefficient() != 0.0f) {
        const float value =
            std::min(std::max(remaining * row.GetValueCoefficient(), static_cast<float>(row.GetValueMin())),
                     static_cast<float>(row.GetValueMax()));
        result.Value = static_cast<std::int32_t>(ApplyOrKeep(costModifier_, value));
    }
    result.Distance = remaining;
    return result;
}

void PathController::BuildOptions(float distance, std::vector<WayPanelParameters>& options,
                                  std::int64_t timeToDestroy) const {
    const auto canMove = [timeToDestroy](std::int64_t time) { return timeToDestroy < 1 || time < timeToDestroy; };
    const PathParameters walk = Calculate(MoveType::Walk, distance, 0);
    const PathParameters run = Calculate(MoveType::Run, distance, 0);
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->Transport().TravelTransport() != TransportType::None) {
        const PathParameters drive = Calculate(MoveType::Drive, distance, 0);
        options.push_back({drive.Value, drive.Time, MoveType::Drive, canMove(drive.Time)});
    }
    options.push_back({walk.Value, walk.Time, MoveType::Walk, canMove(walk.Time)});
    options.push_back({run.Value, run.Time, MoveType::Run, canMove(run.Time)});
}

} // namespace game
