#pragma once
// The location record of a living bot: its health, its start position and the
// choices it drew (model, head, body, legs, boots, weapon). A bot given them
// back before it starts draws nothing anew: it comes back looking and armed
// as it was. A record without a start position gives back the health only:
// the bot keeps the looks it drew. It writes neither the current position,
// the damage per hit nor the search range, and does not turn on loading.

#include <string>

#include "game/actors/ai/SaverLoaderZombie.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SaverLoaderSurvivor : public SaverLoaderZombie {
    HF_TYPE_BODY(SaverLoaderSurvivor)
public:
    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;
};
HF_TYPE(SaverLoaderSurvivor, "Survival.Bots.SaverLoaderSurvivor", HF_BASES(SaverLoaderZombie), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderSurvivor, SaverLoaderZombie)

} // namespace game
