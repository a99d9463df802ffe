#pragma once
// The booted game on the raiders' house as shipped: entered after the start
// scene settles, with the run's log kept from then on and the location's
// noise, building and bus at hand.

#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/raiders/NeighborLocationFromRaiders.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {

class RaidersHouseVisit {
public:
    static constexpr const char* kScene = "RaidersHouse";

    RaidersHouseVisit() : game_(data_.Path()) {
        started_ = game_.StartUp(true);
        game_.Engine().StepFrames(30);
        mark_ = game_.log.Entries().size();
    }

    bool Enter() { return started_ && EnterLocation(game_, kScene); }
    // Leaves as a save point does, then enters again.
    bool Revisit() {
        game::LocationSaveManager::Instance()->SaveLocation("");
        return Enter();
    }

    platform::Engine& Engine() { return game_.Engine(); }
    BootedGame& Game() { return game_; }
    static game::NoiseController* Noise() { return game::NoiseController::Instance(); }
    static game::NeighborLocationFromRaiders* Builder() {
        return platform::FindObjectOfType<game::NeighborLocationFromRaiders>();
    }
    static std::vector<game::AnothersWallObject*> Walls() {
        return platform::FindObjectsOfType<game::AnothersWallObject>();
    }
    static game::AnothersWallObject* Wall(const std::string& uniqueId) {
        for (game::AnothersWallObject* wall : Walls())
            if (wall->uniqueId == uniqueId) return wall;
        return nullptr;
    }
    static void Wreck(game::AnothersWallObject& wall) {
        while (!wall.IsDestroyed()) wall.Interact();
    }

    // Messages at or above `level` logged since the start scene settled.
    std::vector<std::string> Logged(platform::LogLevel level = platform::LogLevel::Warning) const {
        std::vector<std::string> found;
        const auto entries = game_.log.Entries();
        for (std::size_t i = mark_; i < entries.size(); ++i)
            if (entries[i].level >= level) found.push_back(entries[i].message);
        return found;
    }
    std::vector<std::string> LoggedContaining(const std::string& part) const {
        std::vector<std::string> found;
        for (const std::string& line : Logged(platform::LogLevel::Info))
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }

private:
    platform::testing::TemporaryFolder data_;
    BootedGame game_;
    std::size_t mark_ = 0;
    bool started_ = false;
};

}  // namespace gametest
