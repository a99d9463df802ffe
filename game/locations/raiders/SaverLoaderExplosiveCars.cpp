/*
 * Writes a car charge's state as name and value pairs and reads it back. Loading goes through the
 * trapped-car controller when there is one, and otherwise straight to the charge on this object.
 * On destruction the current state is handed to the controller under the car's unique name.
 */
#include "game/locations/raiders/SaverLoaderExplosiveCars.h"

#include <exception>

#include "game/locations/raiders/ExplosiveTrapController.h"
#include "game/locations/raiders/ICarCharge.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

std::string SaverLoaderExplosiveCars::GetSaveData() {
    const auto* charge = GetGameObject().GetComponent<ICarCharge>();
    SavedPairs pairs;
    pairs.Set("Car_TypeName", carTypeName);
    // A car without a charge component is saved as not destroyed.
    pairs.SetBool("Car_Destroyed", charge && charge->Exploded());
    pairs.Set("Car_UnicName", carUniqueName);
    return ToJson(pairs);
}

void SaverLoaderExplosiveCars::LoadData(const std::string& jsonData) {
    if (IsNothing(jsonData)) return;
    SavedPairs pairs;
    try {
        pairs = FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[Traps] A saved car charge does not read: ") + error.what(), this);
        return;
    }
    // A text that reads but holds no pairs changes nothing, just like one that does not read.
    if (pairs.Empty()) return;
    ExplosiveTrapController* cars = ExplosiveTrapController::Instance();
    if (!cars) {
        // A placed car with its own charge: only whether it blew comes back.
        if (ICarCharge* charge = GetGameObject().GetComponent<ICarCharge>();
            charge && pairs.Bool("Car_Destroyed").value_or(false) && !charge->Exploded())
            charge->SetDestroyed();
        return;
    }
    const std::string* type = pairs.Find("Car_TypeName");
    const std::string* name = pairs.Find("Car_UnicName");
    // Missing values fall back one by one: no type gives a null template, no flag means not blown,
    // no name gives an empty one.
    cars->RestoreTrap(GetGameObject(), type ? cars->GetTemplate(*type) : nullptr,
                      pairs.Bool("Car_Destroyed").value_or(false), name ? *name : std::string());
}

void SaverLoaderExplosiveCars::OnDestroy() {
    if (ExplosiveTrapController* cars = ExplosiveTrapController::Instance()) cars->Keep(carUniqueName, GetSaveData());
}

} // namespace game
