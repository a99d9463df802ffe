#pragma once
// The saved state of one trapped car's charge: the car model's name
// ("Car_TypeName"), whether it blew ("Car_Destroyed") and the name of the
// car's box ("Car_UnicName"). Loading hands them to the trapped-car
// controller, which attaches the charge to that car again; a car the scene
// places with its own charge (no controller in the location) is put back
// blown by its charge directly.

#include <string>

#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SaverLoaderExplosiveCars : public SaverLoaderObjectBase {
    HF_TYPE_BODY(SaverLoaderExplosiveCars)
public:
    // Set by the controller as it arms the charge, or in the scene on a car
    // that carries its own charge.
    std::string carTypeName;
    std::string carUniqueName;

    std::string GetSaveData() override;
    // A text that does not read is logged and attaches nothing.
    void LoadData(const std::string& jsonData) override;

protected:
    void OnDestroy() override;
};
HF_TYPE(SaverLoaderExplosiveCars, "Survival.Locations.SaverLoaderExplosiveCars", HF_BASES(SaverLoaderObjectBase),
        .module = "Game")
HF_RECORD_DERIVED(SaverLoaderExplosiveCars, SaverLoaderObjectBase, carTypeName, carUniqueName)

} // namespace game
