#pragma once
// Decides what a location's window offers from its conditions: the first
// condition that fails gives the window type, and when all pass the way is
// open (Way). Keeps the player values it compares (level, vehicle rank, radio
// level, raider status and the raider-quest value, plot status), re-reads
// them at most once per frame when asked, and tells its listeners whenever a
// handled change arrives.
//
// The values come from the game manager's progress controllers and the game
// core's quest manager; without them the values keep their last reading and
// Quest and QuestActive conditions fail. Evaluation never throws: the rows
// are checked when the model takes them.

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/controllers/SceneController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationsConditionModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IQuestEntity;
class GameManager;

class LocationConditionsController : public framework::SceneController<LocationsConditionModel> {
    HF_TYPE_BODY(LocationConditionsController)
public:
    using Comparer = bool (*)(float, float);
    // The comparer of a text; any other text logs "GetComparer comparer not
    // found" and gives one that is always true.
    static Comparer GetComparer(std::string_view text);
    // 2 for status 40, 1 above 19, else 0.
    static std::int32_t RaiderQuestValue(std::int32_t raiderStatus);
    static std::int32_t VehicleRank(TransportType transport);

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    void AddConditionsChanged(const platform::Delegate<void()>& listener) { conditionsChanged_.Add(listener); }
    void RemoveConditionsChanged(const platform::Delegate<void()>& listener) { conditionsChanged_.Remove(listener); }

    WindowType GetWindowType(const LocationEntity& location);
    std::int32_t GetWindowValue(const LocationEntity& location) const;
    void AddVisited(const std::string& locationId);

    std::int32_t Level() const { return level_; }
    std::int32_t RaiderStatus() const { return raiderStatus_; }
    std::int32_t RaiderQuest() const { return raiderQuest_; }
    std::int32_t VehicleRankValue() const { return vehicleRank_; }
    // How many times the player values were read (tests watch the once-per-frame rule).
    std::int32_t Readings() const { return readings_; }

private:
    void ReadAll();
    void RaiseChanged() { conditionsChanged_.Invoke(); }
    void OnRadioLevelChanged(std::int32_t level);
    void OnRaiderStatusChanged(std::int32_t status);
    void OnTransportChanged(TransportType transport);
    void OnLevelChanged(std::int32_t level);
    void OnQuestStarted(IQuestEntity& quest);
    bool Passes(const LocationsConditionConfig& row, const LocationEntity& location, WindowType& failed) const;

    platform::Event<> conditionsChanged_;
    std::int32_t level_ = 0;
    std::int32_t radioLevel_ = 0;
    std::int32_t raiderQuest_ = 0;
    std::int32_t vehicleRank_ = 0;
    std::int32_t plotStatus_ = 0;
    std::int32_t raiderStatus_ = 0;
    std::int64_t frame_ = -1;
    std::int32_t readings_ = 0;
    bool initialized_ = false;
    bool subscribed_ = false;
};
HF_TYPE(LocationConditionsController, "Scripts.Map.MVC.Controller.LocationConditionsController",
        HF_BASES(framework::SceneController<LocationsConditionModel>), .module = "Game")

} // namespace game
