#pragma once
// One legacy pack offer: its fixed limits, durations and tiers, and the
// counters and times it keeps in PrefsStore under the six prefixes below
// followed by its id ("Off_timeASpack_38", ...).
//
// Times are whole seconds of the game's trusted clock
// (GameManagerTimeController::CurrentDateSeconds); the forms taking `now`
// exist so that a caller reads the clock once per question.

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/monetisation/offers/legacy/LegacyOfferTypes.h"

namespace game {

class LegacyOffer {
public:
    static constexpr const char* kTimeLastBoughtPrefix = "Off_timeLB";
    static constexpr const char* kTimeAddedPrefix = "Off_timeAS";
    static constexpr const char* kBoughtCountPrefix = "Off_amountB";
    static constexpr const char* kShownCountPrefix = "Off_amountS";
    static constexpr const char* kLastPackPrefix = "Off_lastPackS";
    static constexpr const char* kTakeInTierPrefix = "Off_takeInTier";
    // A saved time further ahead than this is taken for a clock that jumped.
    static constexpr std::int64_t kRepairAheadSeconds = 432000;
    // How far behind the other time a repaired time is put.
    static constexpr std::int32_t kRepairGapSeconds = 120;

    // The offer's situation test; receives the group level (the nine tests ignore it).
    using Condition = std::function<bool(std::int32_t groupLevel)>;

    // Fixed description.
    std::string id;
    std::string textKey;
    std::int32_t limitP = 1;
    std::int32_t shownLimit = INT32_MAX;
    std::int32_t boughtLimit = INT32_MAX;
    std::int32_t inShopDuration = 86400;
    std::int32_t cooldownAfterBuying = 43200;
    std::int32_t cooldownWithoutBuying = 43200;
    std::vector<LegacyOfferTier> tiers;
    LegacyOfferGroup group = LegacyOfferGroup::_noMatter;
    Condition condition;
    // The PrefsStore key of the group's tier level; empty for none.
    std::string groupKey;

    // Saved state.
    std::int32_t counterP = 0;  // never changed
    std::int32_t shownCount = 0;
    std::int32_t boughtCount = 0;
    std::int32_t timeAddedToShop = 0;
    std::int32_t timeLastBought = 0;
    LegacyPackId lastPack = LegacyPackId::_unknown;
    bool takeInTier = false;

    // The other offers of the same group, set by the manager.
    std::vector<LegacyOffer*> linked;

    // The first rule that holds, all comparisons strict: inShop while
    // LB < AS < now < AS + D; onCooldown_Bought while AS < LB < now < LB + cooldown;
    // onCooldown_NotBought while AS + D < now < AS + D + cooldown; else canShow.
    LegacyOfferState StateAt(std::int64_t now) const;
    LegacyOfferState GetState() const;
    // The end of the offer's time in the shop (AS + D).
    std::int64_t ShopEnd() const { return static_cast<std::int64_t>(timeAddedToShop) + inShopDuration; }

    // No limit reached, the state canShow and some tier at or below the level.
    bool IsEligible(std::int32_t groupLevel, std::int64_t now) const;
    bool IsEligible(std::int32_t groupLevel) const;
    // IsEligible of this offer and every linked one; only then the condition
    // (which may consume a flag) is asked, and its answer returned.
    bool CanShow(std::int32_t groupLevel, std::int64_t now) const;
    bool CanShow(std::int32_t groupLevel) const;
    // The highest tier at or below the level (the first of equal ones);
    // _unknown when none matches.
    LegacyPackId PackForLevel(std::int32_t groupLevel) const;

    // Counts a purchase at now, raises the group level and saves.
    void MarkBought(std::int64_t now);
    void MarkBought();

    // Reads the saved values, pulls back a time more than five days ahead of
    // now and saves when it did. Nothing for an offer without an id.
    void Load(std::int64_t now);
    void Save() const;

    std::string Key(const char* prefix) const { return prefix + id; }

    // The tier level stored under a group key (0 when absent), and its write,
    // always clamped to 1 .. 5.
    static std::int32_t ReadGroupLevel(const std::string& groupKey);
    static void WriteGroupLevel(const std::string& groupKey, std::int32_t level);
};

// The trusted now of the offers, in whole seconds.
std::int64_t LegacyOfferNow();

} // namespace game
