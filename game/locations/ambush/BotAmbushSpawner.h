#pragma once
// Some time after the player arrives, brings one hostile human bot to the
// player. The row is chosen on the first frame: the last row of the
// location's difficulty whose level range holds the player's level; its delay
// is the countdown. When the countdown runs out the spawner tries once per
// visit, unless a bot killed by the player less than 15 minutes ago
// ("PlayerKilledBot", Unix ms of the time service) or, on Hard, a bot death
// less than 30 minutes ago ("BotTimeDie", UTC) blocks it; blocked, it counts
// the full delay again. A try brings the bot when a random number in [0, 1]
// is at most the spawn chance.
//
// The bot stands at the first of nine points around the spawner (20 apart,
// nearest to the player first) that has a navigation-mesh point within 5, or
// at the spawner. Its death on a Hard location stores the time under
// "BotTimeDie". The death handler is a Connection the spawner owns, so it
// ends with the spawner.

#include <cstdint>
#include <vector>

#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/scripts/SceneRecords.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BotAmbushSpawner : public platform::Behaviour {
    HF_TYPE_BODY(BotAmbushSpawner)
public:
    static constexpr const char* kPlayerKilledBotKey = "PlayerKilledBot";
    static constexpr const char* kBotTimeDieKey = "BotTimeDie";
    static constexpr std::int64_t kKillBlockMs = 15 * 60 * 1000;
    static constexpr double kDeathBlockMinutes = 30;
    static constexpr float kPointOffset = 20.0f;
    static constexpr float kNavSampleRadius = 5.0f;

    // Scene settings.
    std::vector<BotPrefab> rows;
    float spawnChance = 1.0f;

    std::int32_t ChosenRow() const { return chosenRow_; }
    float Countdown() const { return countdown_; }
    bool Tried() const { return tried_; }
    const std::vector<PosPoint>& Points() const { return points_; }
    platform::GameObject* Bot() const { return bot_.Get(); }
    // Whether a recent kill (or, on Hard, a recent death) keeps the ambush away now.
    bool IsBlocked() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn();
    void OnBotDied();

    std::int32_t chosenRow_ = -1;
    float countdown_ = 0;
    Difficulty difficulty_ = Difficulty::None;
    bool tried_ = false;
    std::vector<PosPoint> points_;
    platform::WeakRef<platform::GameObject> bot_;
    platform::Connection botDied_;
};
HF_TYPE(BotAmbushSpawner, "Survival.Locations.BotAmbushSpawner", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BotAmbushSpawner, rows, spawnChance)

} // namespace game
