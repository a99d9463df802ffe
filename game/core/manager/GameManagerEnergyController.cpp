/*
 * Keeps a stored energy value and the time of its last change in step with the clock. Adding,
 * spending, the catch-up in OnTimeState and the Regenerate routine all go through SetEnergy, which
 * stores the value, tells the listeners and starts or stops the routine. Init has to run first, as
 * it loads both values and begins following the time service. The infinite-energy window is kept
 * apart in PrefsStore and looked up on each reading, so it covers the stored value without
 * changing it until SetEnergy is next called.
 */
#include "game/core/manager/GameManagerEnergyController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"

namespace game {
namespace {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 200 it is about 0.0002. The tiny lower bound keeps
    // it above zero, so that 0 compared with 0 still passes the strict test below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

} // namespace

GameManagerEnergyController::GameManagerEnergyController(GameManager* manager, framework::EventManager* bus,
                                                         platform::FrameScheduler* scheduler,
                                                         ITimeServiceState* timeService, Clock clock)
    : SaveSection(manager, bus), scheduler_(scheduler), timeService_(timeService), clock_(std::move(clock)) {}

GameManagerEnergyController::~GameManagerEnergyController() {
    // The listener and the routine both point at this object, so both end before its members go.
    Unsubscribe();
    StopRegeneration();
}

std::int32_t GameManagerEnergyController::Now() const {
    return clock_ ? clock_() : GameManagerTimeController::CurrentDateSeconds();
}

float GameManagerEnergyController::ApplyModifier(float amount) const {
    const float percent = modifier_.value_or(0.0f);
    return amount * percent / 100.0f + amount;
}

void GameManagerEnergyController::Init() {
    currentEnergy_ = PrefsStore::GetFloat(kCurrentEnergyKey, kMaxEnergy);
    timeLastChanged_ = PrefsStore::GetInt(kTimeChangedKey, 0);
    if (!timeService_) return;
    if (!following_) {
        timeService_->OnStateChanged().Add({this, &GameManagerEnergyController::OnTimeState});
        following_ = true;
    }
    // A service that has already reached Success may not signal again, so its present state is
    // handled at once.
    OnTimeState(timeService_->State());
}

void GameManagerEnergyController::Unsubscribe() {
    // The flag is set only with a time service present, so no null check is needed below. Once it
    // is cleared, the destructor no longer touches the service.
    if (!following_) return;
    timeService_->OnStateChanged().Remove({this, &GameManagerEnergyController::OnTimeState});
    following_ = false;
}

float GameManagerEnergyController::Energy() const {
    if (IsInfiniteEnergyActive()) return kMaxEnergy;
    return std::clamp(currentEnergy_, 0.0f, kMaxEnergy);
}

// An end of 0 is a window never bought: without a time reading "now" is the
// smallest integer, which would otherwise read as inside it.
bool GameManagerEnergyController::IsInfiniteEnergyActive() const {
    const std::int32_t end = InfiniteEnergyEndTime();
    return end != 0 && Now() < end;
}

void GameManagerEnergyController::SetCurrentEnergy(float value) {
    if (Approximately(currentEnergy_, value)) return;
    currentEnergy_ = value;
    PrefsStore::SetFloat(kCurrentEnergyKey, value);
}

void GameManagerEnergyController::SetTimeLastChangedEnergy(std::int32_t value) {
    if (timeLastChanged_ == value) return;
    timeLastChanged_ = value;
    PrefsStore::SetInt(kTimeChangedKey, value);
}

std::int32_t GameManagerEnergyController::InfiniteEnergyStartTime() const {
    return PrefsStore::GetInt(kInfiniteStartKey, 0);
}

std::int32_t GameManagerEnergyController::InfiniteEnergyEndTime() const {
    return PrefsStore::GetInt(kInfiniteEndKey, 0);
}

// The sum starts from the clamped reading, not from the stored value: with -5 stored, adding 10
// gives 10.
void GameManagerEnergyController::Add(float energy, bool isClamped, const std::string& source) {
    SetEnergy(Energy() + energy, isClamped, source);
}

void GameManagerEnergyController::SpendEnergy(float value, bool isClamped, const std::string& source) {
    SetEnergy(Energy() - value, isClamped, source);
}

void GameManagerEnergyController::SetEnergy(float value, bool isClamped, const std::string& source) {
    // During infinite energy a change of any size just stores the maximum, without events or
    // regeneration, so the player is at 200 when the window ends.
    if (IsInfiniteEnergyActive()) {
        SetCurrentEnergy(kMaxEnergy);
        return;
    }
    if (Bus()) Bus()->Publish(EnergyStateChangedEvent());
    // The stored value is taken before it is overwritten, and unclamped: going from a stored -5 to
    // 10 reports a change of 15.
    const float old = currentEnergy_;
    if (isClamped && value > kMaxEnergy) value = kMaxEnergy;
    SetCurrentEnergy(value);
    OnEnergyChanged(value);
    if (Bus()) Bus()->Publish(EnergyChangedCondition(value, value - old, source));
    // The time is stamped only when regeneration begins. Spending again while the routine runs
    // leaves the stamp alone, so the wait for the next point does not start over.
    if (Energy() < kMaxEnergy && !IsRegenerating()) {
        SetTimeLastChangedEnergy(Now());
        StartRegeneration();
    } else if (Energy() >= kMaxEnergy && IsRegenerating()) {
        StopRegeneration();
    }
}

// A running window is lengthened from its end, otherwise a new one opens now. With an end of 1000,
// adding 600 at time 900 gives 1600, but at time 1200 it gives 1800.
void GameManagerEnergyController::ExtendInfiniteEnergy(std::int32_t seconds) {
    if (IsInfiniteEnergyActive()) {
        PrefsStore::SetInt(kInfiniteEndKey, InfiniteEnergyEndTime() + seconds);
    } else {
        const std::int32_t now = Now();
        PrefsStore::SetInt(kInfiniteStartKey, now);
        PrefsStore::SetInt(kInfiniteEndKey, now + seconds);
    }
    if (Bus()) {
        Bus()->Publish(EnergyStateChangedEvent());
        Bus()->Publish(IsEnergyBoostActiveCondition(true));
    }
}

void GameManagerEnergyController::OnTimeState(TimeServiceState state) {
    if (state != TimeServiceState::Success) return;
    const std::int32_t now = Now();
    // 0 means no time was stored yet. Without this stamp the whole span since 1970 would count as
    // time away and fill the energy.
    if (timeLastChanged_ == 0) SetTimeLastChangedEnergy(now);
    const std::int32_t elapsed = now - timeLastChanged_;
    const float periods = static_cast<float>(elapsed) / static_cast<float>(kSecondsPerPoint);
    const float remainder = std::fmod(static_cast<float>(elapsed), static_cast<float>(kSecondsPerPoint));
    if (periods > 1.0f) {
        SetEnergy(Energy() + periods, true, kOfflineSource);
        // This has to follow SetEnergy, which may stamp the plain current time when it starts the
        // routine and would overwrite the carried remainder.
        SetTimeLastChangedEnergy(now - static_cast<std::int32_t>(remainder));
    }
    if (currentEnergy_ < kMaxEnergy) {
        // A single routine gives the same result as a second one beside it.
        StopRegeneration();
        StartRegeneration();
    }
}

void GameManagerEnergyController::StartRegeneration() {
    if (!scheduler_) return;
    routine_ = scheduler_->Start(Regenerate(), this);
}

void GameManagerEnergyController::StopRegeneration() {
    if (scheduler_ && routine_.IsRunning()) scheduler_->Stop(routine_);
    routine_ = {};
}

platform::Routine GameManagerEnergyController::Regenerate() {
    for (;;) {
        if (IsInfiniteEnergyActive() || Energy() >= kMaxEnergy) {
            // Clearing the handle makes IsRegenerating false, which lets the next SetEnergy below
            // the maximum start a new routine.
            routine_ = {};
            co_return;
        }
        const std::int32_t now = Now();
        currentTimeEnergy_ = now;
        const float periods = static_cast<float>(now - timeLastChanged_) / static_cast<float>(kSecondsPerPoint);
        // Exactly 120 s is not enough; the point comes at the first check after that. Several
        // periods can be due at once, as the checks follow scaled time and the stamp real time:
        // 250 s gives 2 whole periods, or 3 energy with a modifier of 50.
        if (periods > 1.0f) {
            const float gain = ApplyModifier(std::trunc(periods) * kEnergyForTick);
            SetEnergy(Energy() + gain, true, kRegenerationSource);
            // SetEnergy does not stamp the time while the routine runs, so without this line the
            // same periods would be added again at the next check.
            SetTimeLastChangedEnergy(now);
        }
        co_await platform::WaitSeconds(kCheckInterval);
    }
}

} // namespace game
