#include "game/player/analytics/StatAnalyticsController.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/events/EventManager.h"
#include "game/items/records/PlayerEventRecords.h"
#include "services/time/TimeService.h"

namespace game {

void StatAnalyticsController::Subscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<FoodCondition>(this, &StatAnalyticsController::OnFood);
        bus->Subscribe<WaterCondition>(this, &StatAnalyticsController::OnWater);
        subscribed_ = true;
    }
}

void StatAnalyticsController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_) {
        bus->Unsubscribe<FoodCondition>(this, &StatAnalyticsController::OnFood);
        bus->Unsubscribe<WaterCondition>(this, &StatAnalyticsController::OnWater);
    }
    subscribed_ = false;
}

void StatAnalyticsController::OnFood(const FoodCondition& event) {
    OnValue(food_, PlayerStarvationEvent::kFood, event.Value());
}

void StatAnalyticsController::OnWater(const WaterCondition& event) {
    OnValue(water_, PlayerStarvationEvent::kWater, event.Value());
}

std::int64_t StatAnalyticsController::Now() const {
    if (clock_) return clock_();
    if (const std::int64_t trusted = services::TimeService::NowMs(); trusted > 0) return trusted;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void StatAnalyticsController::OnValue(Stat& stat, const char* name, float value) {
    const bool zero = std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
    const std::int64_t now = Now();
    if (!stat.atZero) {
        stat.atZero = zero;
        stat.lastChange = now;
        return;
    }
    if (zero == *stat.atZero) return;
    stat.atZero = zero;
    PlayerStarvationEvent report;
    report.StatName = name;
    report.Duration = FormatDuration(now - stat.lastChange);
    stat.lastChange = now;
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(report);
}

std::string StatAnalyticsController::FormatDuration(std::int64_t milliseconds) {
    const bool negative = milliseconds < 0;
    std::int64_t ms = negative ? -milliseconds : milliseconds;
    const std::int64_t days = ms / 86'400'000;
    ms %= 86'400'000;
    const int hours = static_cast<int>(ms / 3'600'000);
    const int minutes = static_cast<int>(ms / 60'000 % 60);
    const int seconds = static_cast<int>(ms / 1000 % 60);
    const int fraction = static_cast<int>(ms % 1000);
    char text[64];
    std::string out = negative ? "-" : "";
    if (days > 0) out += std::to_string(days) + ":";
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, seconds);
    out += text;
    if (fraction > 0) {
        std::snprintf(text, sizeof text, ".%03d", fraction);
        std::string digits = text;
        while (digits.back() == '0') digits.pop_back();
        out += digits;
    }
    return out;
}

} // namespace game
