#pragma once
// What the home-location manager needs of the building feature, which comes
// later in the game's folders: the loader of the packaged start settings and
// the home's building items. The building feature implements both
// (game/building/HomeBaseItems.h); the composition root serves the loader.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/TypeInfo.h"

namespace game {

class BasicLocationSettings;  // game/building

// The configuration loader of the home's start settings.
class IBasicLocationSettingsLoader {
public:
    virtual ~IBasicLocationSettingsLoader() = default;
    // The packaged settings, or null when the asset is missing.
    virtual const BasicLocationSettings* GetData() = 0;
};
HF_TYPE(IBasicLocationSettingsLoader, "Survival.CoreLogic.IBasicLocationSettingsLoader", HF_NO_BASES,
        .module = "Game")

enum class StartItemPlacement {
    Added,
    // One of the same blueprint stands on the same cell and edge already.
    AlreadyPresent,
    // The start item names no blueprint of the catalogue.
    NoBlueprint,
};

// The home's building items, in the building model's list order.
class IHomeBase {
public:
    virtual ~IHomeBase() = default;
    virtual std::vector<std::int32_t> BlueprintIds() const = 0;
    // Removes the items at these positions of BlueprintIds() (ascending).
    virtual void RemoveItemsAt(const std::vector<std::size_t>& positions) = 0;
    virtual std::size_t StartItemCount(const BasicLocationSettings& settings) const = 0;
    // Places start item `index`, its name marked " (StartItem)", unless it is
    // there already. A failure to create or add it throws.
    virtual StartItemPlacement PlaceStartItem(const BasicLocationSettings& settings, std::size_t index) = 0;
    // The blueprint id of start item `index`, for the log.
    virtual std::int32_t StartItemBlueprint(const BasicLocationSettings& settings, std::size_t index) const = 0;
    // Writes the layout to the preferences store now.
    virtual void SaveLayout() = 0;
};

} // namespace game
