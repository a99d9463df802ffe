#pragma once
// The raider camp by the home: when the raiders announced their coming (the
// stored "RaideriesIsComming" time), they arrive three hours (10,800 s) after
// it, counted in whole seconds from the time service's clock, and one raider
// appears at each of the first three spawn points. When the player then goes
// down, the camp clears the announcement, sets the raiders' status to 60,
// removes its raiders, marks the attack passed and lets the base redraw itself
// after the raid (through the game's wiring). Once the player is up again and
// the raiders' stolen items are listed, the camp shows the raiders' window
// (through the game's wiring) and removes itself. Without an announcement the
// camp removes itself at once.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationRaiderManager : public platform::Behaviour {
    HF_TYPE_BODY(LocationRaiderManager)
public:
    static constexpr float kArrivalSeconds = 10800.0f;
    static constexpr std::size_t kRaidersPlaced = 3;
    static constexpr std::int32_t kStatusAfterRaid = 60;

    platform::WeakRef<platform::Prefab> raiderTemplate;
    std::vector<platform::WeakRef<platform::Transform>> spawnPoints;

    // The base clears its objects, runs its home wave and draws its saved items again.
    using BaseRedraw = std::function<void()>;
    static void SetBaseRedraw(BaseRedraw redraw);
    // Shows the window of what the raiders took.
    using RaidWindow = std::function<void()>;
    static void SetRaidWindow(RaidWindow show);

    bool Counting() const { return counting_; }
    float SecondsLeft() const { return secondsLeft_; }
    std::size_t Raiders() const { return raiders_.size(); }
    bool RaidEnded() const { return raidEnded_; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartCountdown();
    void Arrive();
    void EndRaidOnDeath();
    void ShowRaidWindow();

    std::vector<platform::WeakRef<platform::GameObject>> raiders_;
    float secondsLeft_ = 0;
    float fraction_ = 0;
    bool counting_ = false;
    bool waitingForTime_ = false;
    bool raidEnded_ = false;
};
HF_TYPE(LocationRaiderManager, "Survival.Locations.LocationRaiderManager", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LocationRaiderManager, raiderTemplate, spawnPoints)

} // namespace game
