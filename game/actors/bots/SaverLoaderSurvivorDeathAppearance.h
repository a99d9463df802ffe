#pragma once
// The looks of a dead survivor's corpse: which appearance model it had and the
// head, body, legs and boots items it wore. While the live bot is set the
// saver copies the bot's looks; once the corpse stands alone it keeps its own.
//
// Keys in the order written: "HeadID", "BodyID", "LegsID", "BootsID",
// "Appearance". Loading (only without a live bot) makes the appearance model
// of the saved index under the corpse and dresses it: each worn item's model
// is placed on the corpse, the parts it covers hidden. An id of 0 dresses
// nothing, and an item without a model of its own hides nothing; an index
// outside the templates is logged and the items still worn.

#include <cstdint>
#include <string>
#include <vector>

#include "game/actors/ai/SaverLoaderZombie.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class HumanBot;
class SurvivorPartsHolder;

class SaverLoaderSurvivorDeathAppearance : public SaverLoaderZombie {
    HF_TYPE_BODY(SaverLoaderSurvivorDeathAppearance)
public:
    static constexpr float kModelTurnX = 270, kModelTurnY = 90, kModelTurnZ = 0;

    // The living bot whose looks are copied; none for a corpse on its own.
    platform::WeakRef<HumanBot> liveBot;
    std::vector<platform::WeakRef<platform::GameObject>> appearanceTemplates;
    std::uint32_t headId = 0, bodyId = 0, legsId = 0, bootsId = 0;
    std::int32_t appearanceIndex = -1;

    SurvivorPartsHolder* Holder() const { return holder_.Get(); }

    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;

private:
    void MakeAppearance();
    // The item's model under the holder root's parent, at the corpse, stripped to its looks.
    bool Dress(std::uint32_t id);

    platform::WeakRef<SurvivorPartsHolder> holder_;
};
HF_TYPE(SaverLoaderSurvivorDeathAppearance, "Survival.Bots.SaverLoaderSurvivorDeathAppearance",
        HF_BASES(SaverLoaderZombie), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderSurvivorDeathAppearance, SaverLoaderZombie, liveBot, appearanceTemplates, headId, bodyId,
                  legsId, bootsId, appearanceIndex)

} // namespace game
