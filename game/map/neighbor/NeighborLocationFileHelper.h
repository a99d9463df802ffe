#pragma once
// Finds and reads the layout steps of the neighbours' buildings, text
// resources named path + building + "/Step" + step.

#include <cstdint>
#include <optional>
#include <string>

#include "game/map/neighbor/NeighborLayout.h"

namespace game {

class NeighborLocationFileHelper {
public:
    static constexpr const char* kBuildingPath = "Neighbor/Building";

    static std::string StepPath(const std::string& path, std::int32_t number, std::int32_t step);
    static bool Exists(const std::string& path, std::int32_t number, std::int32_t step);
    // The step's layout; none, logged with its path, when the resource is
    // missing or does not read.
    static std::optional<Neighbor::Location> Load(const std::string& path, std::int32_t number, std::int32_t step);
};

}  // namespace game
