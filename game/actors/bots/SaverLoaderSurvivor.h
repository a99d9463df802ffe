#pragma once
// The location record of a living bot: its health, its start position and the
// choices it drew (model, head, body, legs, boots, weapon). A bot given them
// back before it starts draws nothing anew: it comes back looking and armed
// as it was.

#include <string>

#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SaverLoaderSurvivor : public SaverLoaderObjectBase {
    HF_TYPE_BODY(SaverLoaderSurvivor)
public:
    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;
};
HF_TYPE(SaverLoaderSurvivor, "Survival.Bots.SaverLoaderSurvivor", HF_BASES(SaverLoaderObjectBase), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderSurvivor, SaverLoaderObjectBase)

} // namespace game
