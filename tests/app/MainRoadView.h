#pragma once
// What a player of the main road would find in the game at a given moment:
// the bag's counts, the timber at home, the base's walls, the quests'
// statuses, the shop lot's purchases and the forest's stored objects. Runs of tests/data/slice/MainRoad.play compare it
// across quits, restarts and kills.

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "app/GameRun.h"

namespace apptest {

struct MainRoadView {
    std::map<std::uint32_t, std::uint32_t> bag;  // item id: count, in every loot collection
    // Wood and planks in the bag and on the workbench: the workbench turns
    // wood into as many planks, so the sum only grows along the road.
    std::uint32_t timber = 0;
    std::uint32_t walls = 0;                     // wooden walls standing in the home base
    std::map<std::int64_t, int> quests;          // quest id: status
    std::int32_t lotPurchases = 0;               // of the home base's shop lot
    std::string forestRecord;                    // the forest's stored objects

    friend bool operator==(const MainRoadView&, const MainRoadView&) = default;
    // One line each, for failures and for the kill test's hand-over file.
    std::string Text() const;
    static MainRoadView FromText(const std::string& text);
};

inline std::ostream& operator<<(std::ostream& out, const MainRoadView& view) { return out << view.Text(); }

// The running game's view; empty parts where a part of the game is not there.
MainRoadView LookAtTheGame();

constexpr std::int32_t kRoadShopLot = 12;
constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kStone = 22;
constexpr std::uint32_t kNails = 26;
constexpr std::uint32_t kPlanks = 136;
// What a wooden wall costs, and the walls a fresh base starts with.
constexpr std::uint32_t kWallPlanks = 3, kWallNails = 2, kStartWalls = 2;
constexpr std::int64_t kStoneQuest = 3;  // five stones in the bag

// Every part of `low` is in `high`, counting wood, planks and nails by what
// they turned into (planks, walls): no item of `low` is missing from `high`.
bool Within(const MainRoadView& low, const MainRoadView& high);

// A headless run of the main road's script from the shipped content.
hollowfield::AppOptions MainRoadOptions();
std::filesystem::path MainRoadScript();

}  // namespace apptest
