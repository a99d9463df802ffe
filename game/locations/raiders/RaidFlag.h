#pragma once
// Records that the player began raiding the building: at the first strike on
// any wall it stores 1 under "isPlayerBeganRaiding" + the location suffix,
// unless something is stored there already. Listens while enabled.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AnothersWallObject;

class RaidFlag : public platform::Behaviour {
    HF_TYPE_BODY(RaidFlag)
public:
    static constexpr const char* kKeyPrefix = "isPlayerBeganRaiding";
    // A player's own raid: no neighbour's suffix.
    static std::string Key() { return kKeyPrefix; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWallHit(AnothersWallObject& wall);
    platform::Connection hit_;
};
HF_TYPE(RaidFlag, "Survival.Raiders.RaidFlag", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RaidFlag)

} // namespace game
