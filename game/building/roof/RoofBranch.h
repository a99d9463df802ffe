#pragma once
// A named list of wall places in the XML form of the layout tools: the array
// and its items are both named "BranchCells".
#include <string>
#include <utility>
#include <vector>

#include "game/building/BuildingCell.h"

namespace game {

struct RoofBranch {
    static constexpr const char* kBranchCellsElement = "BranchCells";

    RoofBranch() = default;
    explicit RoofBranch(std::string key) : Key(std::move(key)) {}
    RoofBranch(std::string key, std::vector<BuildingCell> branchCells)
        : Key(std::move(key)), BranchCells(std::move(branchCells)) {}

    std::string Key;
    std::vector<BuildingCell> BranchCells;
};

} // namespace game
