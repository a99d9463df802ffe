#pragma once
// The saved state of a glass tank: its content's template, broken and empty
// flags, its plant's tag and, when the object is a character, its current (or
// start) position, which a restore makes the tank's start position. A state
// missing any of the keys applies the keys it has.

#include <string>

#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class GlassConainerSaver : public SaverLoaderObjectBase {
    HF_TYPE_BODY(GlassConainerSaver)
public:
    bool saveCurrentPosition = true;

    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;
};
HF_TYPE(GlassConainerSaver, "Survival.Locations.GlassConainerSaver", HF_BASES(SaverLoaderObjectBase), .module = "Game")
HF_RECORD_DERIVED(GlassConainerSaver, SaverLoaderObjectBase, saveCurrentPosition)

} // namespace game
