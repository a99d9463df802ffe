#pragma once
// The player's energy, which travel on the world map costs. It regenerates one
// point (scaled by the "Energy" stat modifier) per 120 s of real time up to 200,
// also while the game is closed, and a bought infinite-energy period holds it
// at 200.
//
// CurrentEnergy is the stored value and may go below 0 or above 200 (a spend
// is not floored, an unclamped add is not capped); Energy reads it clamped to
// [0, 200], or 200 during infinite energy.
//
// Offline catch-up runs when the time service reports Success: the periods
// since the last change, fractional and without the modifier, are added at
// once and the partial period is carried. While the game runs, a routine checks
// every second of scaled time and adds the modified whole periods, dropping the
// partial one. One routine runs at most: the catch-up replaces a running one.
// "now" is the time service's whole seconds since 1970 (the clock is injected
// for tests).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Routine.h"

namespace game {

enum class TimeServiceState : std::int32_t { None = 0, Pending = 1, Success = 2, Failed = 3 };

// The time service as the energy sees it: its state and its changes.
class ITimeServiceState {
public:
    virtual ~ITimeServiceState() = default;
    virtual TimeServiceState State() const = 0;
    virtual platform::Event<TimeServiceState>& OnStateChanged() = 0;
};

// An Object so that the time service can hold its listener weakly.
class GameManagerEnergyController : public SaveSection, public platform::Object {
public:
    static constexpr float kMaxEnergy = 200.0f;
    static constexpr std::int32_t kSecondsPerPoint = 120;
    static constexpr float kCheckInterval = 1.0f;
    static constexpr float kEnergyForTick = 1.0f;
    static constexpr const char* kCurrentEnergyKey = "CurrentEnergy";
    static constexpr const char* kTimeChangedKey = "TimeChangedEnergy";
    static constexpr const char* kInfiniteStartKey = "InfiniteEnergyStartTime";
    static constexpr const char* kInfiniteEndKey = "InfiniteEnergyEndTime";
    static constexpr const char* kOfflineSource = "OfflineRegeneration";
    static constexpr const char* kRegenerationSource = "Regeneration";

    using Clock = std::function<std::int32_t()>;

    // scheduler runs the regeneration routine (none: no online regeneration);
    // timeService may be null; clock defaults to the time service's seconds.
    GameManagerEnergyController(GameManager* manager, framework::EventManager* bus,
                                platform::FrameScheduler* scheduler = nullptr, ITimeServiceState* timeService = nullptr,
                                Clock clock = {});
    ~GameManagerEnergyController() override;
    GameManagerEnergyController(const GameManagerEnergyController&) = delete;
    GameManagerEnergyController& operator=(const GameManagerEnergyController&) = delete;

    // Reads the stored energy and its time, then follows the time service.
    void Init() override;
    void Unsubscribe();

    void Add(float energy, bool isClamped, const std::string& source);
    void SpendEnergy(float value, bool isClamped, const std::string& source);
    void ExtendInfiniteEnergy(std::int32_t seconds);

    float Energy() const;
    static constexpr float MaxEnergy() { return kMaxEnergy; }
    bool IsInfiniteEnergyActive() const;
    float CurrentEnergy() const { return currentEnergy_; }
    void SetCurrentEnergy(float value);
    std::int32_t TimeLastChangedEnergy() const { return timeLastChanged_; }
    void SetTimeLastChangedEnergy(std::int32_t value);
    std::int32_t CurrentTimeEnergy() const { return currentTimeEnergy_; }
    std::int32_t InfiniteEnergyStartTime() const;
    std::int32_t InfiniteEnergyEndTime() const;
    bool IsRegenerating() const { return routine_.IsRunning(); }

    // The "Energy" stat modifier in percent (x -> x * p / 100 + x); 0 without one.
    void SetEnergyModifier(std::optional<float> percent) { modifier_ = percent; }

    platform::Event<float> OnEnergyChanged;

private:
    std::int32_t Now() const;
    float ApplyModifier(float amount) const;
    void SetEnergy(float value, bool isClamped, const std::string& source);
    void OnTimeState(TimeServiceState state);
    void StartRegeneration();
    void StopRegeneration();
    platform::Routine Regenerate();

    platform::FrameScheduler* scheduler_;
    ITimeServiceState* timeService_;
    Clock clock_;
    std::optional<float> modifier_;
    float currentEnergy_ = kMaxEnergy;
    std::int32_t timeLastChanged_ = 0;
    std::int32_t currentTimeEnergy_ = 0;
    platform::RoutineHandle routine_;
    bool following_ = false;
};

} // namespace game
