/*
 * Derives what a pack offer may do now from two saved times and a few counters. The state is not
 * stored: StateAt works it out from the times and durations at each question. IsEligible adds the
 * limits and tiers to it, and CanShow adds the linked offers and the condition. Load must fill the
 * saved fields before these answers mean anything; MarkBought changes them and writes them back
 * through Save.
 */
#include "game/monetisation/offers/legacy/LegacyOffer.h"

#include <algorithm>

#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"

namespace game {

std::int64_t LegacyOfferNow() { return GameManagerTimeController::CurrentDateSeconds(); }

LegacyOfferState LegacyOffer::StateAt(std::int64_t now) const {
    const std::int64_t added = timeAddedToShop;
    const std::int64_t bought = timeLastBought;
    const std::int64_t end = ShopEnd();
    // With timeAddedToShop 1000, timeLastBought 0 and a duration of 10800, ShopEnd is 11800: now
    // 5000 gives inShop, and now 20000 falls through to onCooldown_NotBought.
    if (bought < added && added < now && now < end) return LegacyOfferState::inShop;
    if (added < bought && bought < now && now < bought + cooldownAfterBuying) return LegacyOfferState::onCooldown_Bought;
    // This range ignores timeLastBought, so it must come after the purchase test: had the offer
    // above been bought at 2000, now 20000 would fit both ranges.
    if (end < now && now < end + cooldownWithoutBuying) return LegacyOfferState::onCooldown_NotBought;
    return LegacyOfferState::canShow;
}

LegacyOfferState LegacyOffer::GetState() const { return StateAt(LegacyOfferNow()); }

bool LegacyOffer::IsEligible(std::int32_t groupLevel, std::int64_t now) const {
    if (shownCount >= shownLimit || counterP >= limitP || boughtCount >= boughtLimit) return false;
    if (StateAt(now) != LegacyOfferState::canShow) return false;
    return std::any_of(tiers.begin(), tiers.end(), [&](const LegacyOfferTier& tier) { return tier.level <= groupLevel; });
}

bool LegacyOffer::IsEligible(std::int32_t groupLevel) const { return IsEligible(groupLevel, LegacyOfferNow()); }

bool LegacyOffer::CanShow(std::int32_t groupLevel, std::int64_t now) const {
    // Cheap checks without side effects come first; a single linked offer that is not eligible
    // also blocks this one.
    if (!IsEligible(groupLevel, now)) return false;
    for (const LegacyOffer* other : linked)
        if (other && !other->IsEligible(groupLevel, now)) return false;
    // An offer without a condition is not shown.
    return condition ? condition(groupLevel) : false;
}

bool LegacyOffer::CanShow(std::int32_t groupLevel) const { return CanShow(groupLevel, LegacyOfferNow()); }

LegacyPackId LegacyOffer::PackForLevel(std::int32_t groupLevel) const {
    const LegacyOfferTier* best = nullptr;
    // The tiers need no sorting and may have gaps: with levels 1, 2 and 4, group level 3 picks the
    // tier of level 2.
    for (const LegacyOfferTier& tier : tiers)
        if (tier.level <= groupLevel && (!best || tier.level > best->level)) best = &tier;
    return best ? best->pack : LegacyPackId::_unknown;
}

void LegacyOffer::MarkBought(std::int64_t now) {
    ++boughtCount;
    // This puts timeLastBought past timeAddedToShop, which is what moves StateAt from inShop to
    // onCooldown_Bought.
    timeLastBought = static_cast<std::int32_t>(now);
    if (!groupKey.empty()) {
        takeInTier = false;
        // A missing level reads as 0 and becomes 1; level 5 stays 5 through the clamp.
        WriteGroupLevel(groupKey, ReadGroupLevel(groupKey) + 1);
    }
    Save();
}

void LegacyOffer::MarkBought() { MarkBought(LegacyOfferNow()); }

void LegacyOffer::Load(std::int64_t now) {
    if (id.empty()) return;
    timeLastBought = PrefsStore::GetInt(Key(kTimeLastBoughtPrefix));
    timeAddedToShop = PrefsStore::GetInt(Key(kTimeAddedPrefix));
    boughtCount = PrefsStore::GetInt(Key(kBoughtCountPrefix));
    shownCount = PrefsStore::GetInt(Key(kShownCountPrefix));
    lastPack = static_cast<LegacyPackId>(PrefsStore::GetInt(Key(kLastPackPrefix), -1));
    takeInTier = PrefsStore::GetInt(Key(kTakeInTierPrefix)) == 1;

    // A clock that ran ahead and came back would keep the offer out of the
    // shop for days: pull such times back to now.
    const std::int64_t threshold = now + kRepairAheadSeconds;
    const auto at = [](std::int64_t seconds) { return static_cast<std::int32_t>(seconds); };
    bool changed = false;
    // The branch keeps the later time later when both are repaired, since StateAt depends on their
    // order. With now 1000000 the threshold is 1432000; timeLastBought 1500000 and timeAddedToShop
    // 1600000 become 999880 and 1000000.
    if (timeLastBought < timeAddedToShop) {
        if (timeAddedToShop > threshold) timeAddedToShop = at(now), changed = true;
        if (timeLastBought > threshold) timeLastBought = at(now - kRepairGapSeconds), changed = true;
    } else {
        if (timeAddedToShop > threshold) timeAddedToShop = at(now - kRepairGapSeconds), changed = true;
        if (timeLastBought > threshold) timeLastBought = at(now), changed = true;
    }
    if (changed) Save();
}

void LegacyOffer::Save() const {
    // Without an id the keys would be the bare prefixes, shared by every offer that has none.
    if (id.empty()) return;
    PrefsStore::SetInt(Key(kTimeLastBoughtPrefix), timeLastBought);
    PrefsStore::SetInt(Key(kTimeAddedPrefix), timeAddedToShop);
    PrefsStore::SetInt(Key(kBoughtCountPrefix), boughtCount);
    PrefsStore::SetInt(Key(kShownCountPrefix), shownCount);
    PrefsStore::SetInt(Key(kLastPackPrefix), static_cast<std::int32_t>(lastPack));
    PrefsStore::SetInt(Key(kTakeInTierPrefix), takeInTier ? 1 : 0);
}

std::int32_t LegacyOffer::ReadGroupLevel(const std::string& groupKey) { return PrefsStore::GetInt(groupKey, 0); }

void LegacyOffer::WriteGroupLevel(const std::string& groupKey, std::int32_t level) {
    // Because nothing below 1 is written here, a 0 from ReadGroupLevel can stand for a level not
    // yet stored.
    PrefsStore::SetInt(groupKey, std::clamp(level, 1, 5));
}

} // namespace game
