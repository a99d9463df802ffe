/*
 * Carries out the actions on a neighbour's house. FirstStart stores a building number and step 0
 * under the neighbour's name; the other actions read that pair back, with 0 for a missing value,
 * and build the same or the following step through BuildStep. The actions that show a house afresh
 * call DeleteSave before they build and pass isFirstTime as true.
 */
#include "game/map/neighbor/ActionNeighbor.h"

#include <nlohmann/json.hpp>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/map/neighbor/LocationNumberHandler.h"
#include "game/map/neighbor/NeighborLocationBuilder.h"
#include "game/map/neighbor/NeighborLocationFileHelper.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

template <class T>
void RegisterAction() {
    // One reader serves the five types, since the fields it fills all belong to the base class.
    platform::ResourceLoaders::RegisterDataType<T>(std::string(platform::TypeOf<T>().fullName),
                                                   [](const nlohmann::json& fields, T& action) {
                                                       // A missing field takes the default given here,
                                                       // while a value of the wrong type makes the JSON
                                                       // library throw.
                                                       action.requiresNextStep = fields.value("requiresNextStep", false);
                                                       action.chance = fields.value("chance", 1.0f);
                                                       // Goes through the setter so that a negative value,
                                                       // such as -5, becomes 0.
                                                       action.SetCooldown(fields.value("Cooldown", 0));
                                                       action.minStep = fields.value("minStep", 0);
                                                   });
}

}  // namespace

void ActionNeighborBase::RegisterAssetTypes() {
    RegisterAction<FirstStart>();
    RegisterAction<NextStep>();
    RegisterAction<DestroyNextStep>();
    RegisterAction<NotEnoughTimeHasPassed>();
    RegisterAction<RestoreCurrentStep>();
}

void ActionNeighborBase::DeleteSave(const NeighborLocationBuilder& locationBuilder) {
    GameManager* manager = GameManager::Instance();
    // This name comes from the map controller, not from the name passed to Execute; without a
    // GameManager it is empty and the key is made from the scene name alone.
    const std::string neighbour = manager ? manager->Map().NeighbourName() : std::string();
    const std::string key = LocationSaveManager::SaveKey(locationBuilder.GetGameObject().GetScene().name + neighbour);
    PrefsStore::DeleteKey(key);
    platform::Log::Info("[Neighbor] The house changed: the stored objects under \"" + key + "\" are forgotten");
}

bool ActionNeighborBase::BuildStep(NeighborLocationBuilder& locationBuilder, std::int32_t number, std::int32_t step,
                                   bool isFirstTime, bool isNeedDestroy) {
    const std::string path = NeighborLocationFileHelper::kBuildingPath;
    std::optional<Neighbor::Location> layout = NeighborLocationFileHelper::Load(path, number, step);
    if (!layout) return false;
    locationBuilder.Build(*layout, isFirstTime, isNeedDestroy, NeighborLocationFileHelper::StepPath(path, number, step));
    // The route is handled after Build, on the same layout.
    if (isNeedDestroy) locationBuilder.DestroyRoute(*layout);
    return true;
}

void FirstStart::Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const {
    // The pick is already recorded in the current round here, before the layout is known to load.
    const std::int32_t number = LocationNumberHandler::PickBuildingNumber();
    const std::string path = NeighborLocationFileHelper::kBuildingPath;
    std::optional<Neighbor::Location> layout = NeighborLocationFileHelper::Load(path, number, 0);
    // Without its first step the neighbour stays absent: the next visit starts afresh.
    if (!layout) return;
    // Both keys are written only once the layout has loaded, so a stored number comes with a step
    // that could be read.
    PrefsStore::SetInt(BuildingKey(name), number);
    PrefsStore::SetInt(StepKey(name), 0);
    locationBuilder.Build(*layout, true, false, NeighborLocationFileHelper::StepPath(path, number, 0));
}

void NextStep::Advance(const std::string& name, NeighborLocationBuilder& locationBuilder, bool isNeedDestroy) const {
    DeleteSave(locationBuilder);
    const std::int32_t number = PrefsStore::GetInt(BuildingKey(name), 0);
    const std::int32_t step = PrefsStore::GetInt(StepKey(name), 0);
    // The new step is stored before it is built: from step 2, 3 is written and then loaded. A
    // later NotEnoughTimeHasPassed or RestoreCurrentStep therefore shows step 3 again.
    PrefsStore::SetInt(StepKey(name), step + 1);
    BuildStep(locationBuilder, number, step + 1, true, isNeedDestroy);
}

void NextStep::Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const {
    Advance(name, locationBuilder, false);
}

void DestroyNextStep::Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const {
    Advance(name, locationBuilder, true);
}

void NotEnoughTimeHasPassed::Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const {
    // The stored objects are kept and isFirstTime is false; these two points are what set this
    // action apart from RestoreCurrentStep.
    BuildStep(locationBuilder, PrefsStore::GetInt(BuildingKey(name), 0), PrefsStore::GetInt(StepKey(name), 0), false,
              false);
}

void RestoreCurrentStep::Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const {
    DeleteSave(locationBuilder);
    BuildStep(locationBuilder, PrefsStore::GetInt(BuildingKey(name), 0), PrefsStore::GetInt(StepKey(name), 0), true,
              false);
}

}  // namespace game
