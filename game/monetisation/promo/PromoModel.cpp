/*
 * Turns the promotion table into configs by promotion and promotion lists by lot, and tracks which
 * promotion is active for each lot. TryActivate walks a lot's list, asks GetWindow whether a
 * repeating window holds the given time, and stores the result in active_ until Deactivate removes
 * it. The model has no clock: the caller supplies the time and decides when a promotion is over.
 */
#include "game/monetisation/promo/PromoModel.h"

#include <algorithm>

#include "game/core/UtcTimeUtils.h"
#include "ui/utility/IdListParser.h"
#include "platform/runtime/Errors.h"

namespace game {
namespace {

// An empty text counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

} // namespace

void PromoModel::InjectBalance(std::vector<PromoBalance> rows) {
    // active_ is left as it is, so promotions already running keep the window they were activated
    // with.
    configs_.clear();
    lists_.clear();
    for (const PromoBalance& row : rows) {
        if (IsBlank(row.Ids)) continue;
        configs_[row.PromoId] = PromoConfig{row.PromoId,   row.Discount,    row.BundleId,
                                            row.HardPrice, row.StartTime,   row.ExpiredTime,
                                            row.Period,    UtcTimeUtils::ToUnixMilliseconds(row.StartTime),
                                            UtcTimeUtils::ToUnixMilliseconds(row.ExpiredTime)};
        for (std::int32_t lotId : utility::IdListParser::ParseInts(row.Ids)) lists_[lotId].push_back(row.PromoId);
    }
}

bool PromoModel::TryGetActivePromo(std::int32_t lotId, PromoEntity& entity) const {
    const auto found = active_.find(lotId);
    // The output is overwritten in both cases, so a caller's old entity does not survive a miss.
    entity = found == active_.end() ? PromoEntity{} : found->second;
    return found != active_.end();
}

bool PromoModel::TryGetActivePromoConfig(std::int32_t lotId, PromoConfig& config) const {
    PromoEntity entity;
    // A miss is either a lot with no active promotion or an active one whose id is no longer in
    // configs_, which a new table can cause.
    const auto found = TryGetActivePromo(lotId, entity) ? configs_.find(entity.PromoId) : configs_.end();
    config = found == configs_.end() ? PromoConfig{} : found->second;
    return found != configs_.end();
}

const PromoConfig& PromoModel::GetPromoConfig(std::int32_t promoId) const {
    const auto found = configs_.find(promoId);
    if (found == configs_.end())
        throw platform::KeyNotFoundError("The given key '" + std::to_string(promoId) +
                                         "' was not present in the dictionary.");
    return found->second;
}

bool PromoModel::TryActivate(std::int32_t lotId, std::int64_t nowMs, PromoEntity& entity) {
    entity = PromoEntity{};
    if (active_.contains(lotId)) return false;
    const auto list = lists_.find(lotId);
    if (list == lists_.end()) return false;
    for (std::int32_t promoId : list->second) {
        // at() finds the id because InjectBalance stores a config before it adds the id to a list,
        // and clears both maps together.
        const PromoConfig& config = configs_.at(promoId);
        // Period is in seconds. It is widened before the multiplication because 3,000,000 seconds
        // would already overflow 32 bits as milliseconds.
        const PromoWindow window = GetWindow(config.StartMs, config.EndMs, nowMs, std::int64_t{config.Period} * 1000);
        if (!window.Active) continue;
        entity = PromoEntity{lotId, promoId, window.Start, window.End};
        active_[lotId] = entity;
        return true;
    }
    return false;
}

void PromoModel::Deactivate(std::int32_t lotId) {
    if (active_.erase(lotId) == 0)
        throw platform::KeyNotFoundError("The given key '" + std::to_string(lotId) +
                                         "' was not present in the dictionary.");
}

// Counts whole cycles since the start. With start 0, end 100 and a pause of 50 the cycle is 150,
// so time 320 gives index 2. A time in the pause still gets the index of the window before it, so
// GetWindow has to check the bounds itself.
std::int64_t PromoModel::WindowIndex(std::int64_t start, std::int64_t end, std::int64_t time, std::int64_t periodMs) {
    const std::int64_t cycle = (end - start) + periodMs;
    // A cycle of no length (or a row whose end is before its start) has only its first window.
    if (cycle <= 0 || time < start) return 0;
    return (time - start) / cycle;
}

std::int64_t PromoModel::WindowStart(std::int64_t start, std::int64_t end, std::int64_t index, std::int64_t periodMs) {
    return start + index * ((end - start) + periodMs);
}

std::int64_t PromoModel::WindowEnd(std::int64_t start, std::int64_t end, std::int64_t index, std::int64_t periodMs) {
    return WindowStart(start, end, index, periodMs) + (end - start);
}

// With start 0, end 100 and a pause of 50, time 320 falls in window 2, which is [300, 400), and is
// active. Time 400 is already outside, and so is 420, in the pause before 450.
PromoWindow PromoModel::GetWindow(std::int64_t start, std::int64_t end, std::int64_t now, std::int64_t periodMs) {
    // An empty or reversed window is never active, whatever the pause.
    if (now < start || end <= start) return {};
    const std::int64_t n = WindowIndex(start, end, now, periodMs);
    const std::int64_t windowStart = WindowStart(start, end, n, periodMs);
    const std::int64_t windowEnd = WindowEnd(start, end, n, periodMs);
    if (now < windowStart || now >= windowEnd) return {};
    return {true, windowStart, windowEnd};
}

} // namespace game
