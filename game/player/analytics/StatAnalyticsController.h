#pragma once
// Reports how long hunger ("Food") or water ("WATER") stayed at zero or away
// from it: a PlayerStarvationEvent each time a stat moves into or out of zero,
// with the time since its previous move. The first value after start only
// records the stat's state and time, so no report ever measures from 1970.
// Values 5, 0, 0, 7 give two reports. Times are the game clock's milliseconds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "game/core/events/ConditionEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class StatAnalyticsController : public framework::ModellessSceneController {
    HF_TYPE_BODY(StatAnalyticsController)
public:
    using Clock = std::function<std::int64_t()>;

    void Subscribe() override;
    void Unsubscribe() override;
    void OnFood(const FoodCondition& event);
    void OnWater(const WaterCondition& event);
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // A duration in the general short form, "[d:]h:mm:ss[.fff]".
    static std::string FormatDuration(std::int64_t milliseconds);

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    struct Stat {
        std::optional<bool> atZero;
        std::int64_t lastChange = 0;
    };
    void OnValue(Stat& stat, const char* name, float value);
    std::int64_t Now() const;

    Stat food_;
    Stat water_;
    Clock clock_;
    bool subscribed_ = false;
};
HF_TYPE(StatAnalyticsController, "Scripts.Analytics.StatAnalyticsController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
