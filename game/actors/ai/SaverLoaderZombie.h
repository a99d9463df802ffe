#pragma once
// The location record of a creature: its health, where it stands (its start
// position, or for a corpse where it lay), the damage it takes per hit and
// its search range. A creature given them back comes back as hurt as it was
// and walks home to its saved start position.
//
// Keys in the order written: "HP"; "CurrPosstion_x/_y/_z" when
// SaveCurrentPosition is set, else "StartPosstion_x/_y/_z";
// "TakenDamageFromHit"; "SearchRange" (only with a melee AI). A saved
// current position becomes the new start position on loading. Every load
// that holds anything turns the creature about its vertical axis at random.
//
// A key whose text does not read as its type is logged and left unapplied; a
// text that is not the key/value form restores nothing (logged).

#include <string>

#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SaverLoaderZombie : public SaverLoaderObjectBase {
    HF_TYPE_BODY(SaverLoaderZombie)
public:
    // Set by the location save manager for a corpse: it lies where it fell.
    bool SaveCurrentPosition = false;

    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;
};
HF_TYPE(SaverLoaderZombie, "Survival.Enemies.SaverLoaderZombie", HF_BASES(SaverLoaderObjectBase), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderZombie, SaverLoaderObjectBase, SaveCurrentPosition)

} // namespace game
