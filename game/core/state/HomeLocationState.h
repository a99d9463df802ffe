#pragma once
// Which home applies to the player and whether its start items were placed,
// saved as JSON under "HomeLocationManager_State": Version, IsHomeLocationSetup
// and HomeLocationVersion (by number), in that order.

#include <cstdint>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Stored by number; the numbers must not change.
enum class HomeLocationVersion : std::int32_t {
    Version1 = 0,  // the old home: no start items
    Version2 = 1,  // the new home, which starts with pre-placed building items
};
HF_ENUM(HomeLocationVersion, Version1, Version2)

struct HomeLocationState {
    static constexpr std::int32_t kCurrentVersion = 1;

    std::int32_t Version = kCurrentVersion;
    bool IsHomeLocationSetup = false;
    game::HomeLocationVersion HomeLocationVersion = game::HomeLocationVersion::Version1;

    // Not stored: duplicate building items are removed at the next application.
    bool CheckHomeLocationForDuplicates = false;

    bool CanSetBasicHomeLocation() const {
        return HomeLocationVersion == game::HomeLocationVersion::Version2 && !IsHomeLocationSetup;
    }
};
HF_RECORD(HomeLocationState, Version, IsHomeLocationSetup, HomeLocationVersion)
HF_TYPE(HomeLocationState, "Survival.CoreLogic.HomeLocation.HomeLocationState", HF_NO_BASES, .module = "Game")

} // namespace game
