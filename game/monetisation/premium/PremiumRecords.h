#pragma once
// The premium account's saved state and its bonus table.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// PremiumLifeCycle: the end as date-time ticks, 0 when none. PendingMinutes:
// premium granted before the trusted time was known, applied once it is.
struct PremiumAccountData {
    bool IsPremiumBought = false;
    std::int64_t PremiumLifeCycle = 0;
    std::int64_t PendingMinutes = 0;
    friend bool operator==(const PremiumAccountData&, const PremiumAccountData&) = default;
};
HF_RECORD(PremiumAccountData, IsPremiumBought, PremiumLifeCycle, PendingMinutes)
HF_TYPE(PremiumAccountData, "Scripts.Shop.Premium.PremiumAccountData", HF_NO_BASES, .module = "Game")

// Value: the bonus in percent on the status stat StatName while premium runs.
// The rest serves the premium views.
struct PremiumConfig {
    std::int32_t BonusId = 0;
    float Value = 0.0f;
    std::string StatName;
    std::string IconBonus;
    bool ShowInShortMiniIcon = false;
    bool ShowInShortBigIcon = false;
    std::string KeyLocalize;
    std::string OverrideLongKeyLocalize;
    std::string OverrideValueWithUI;
    friend bool operator==(const PremiumConfig&, const PremiumConfig&) = default;
};
HF_RECORD(PremiumConfig, BonusId, Value, StatName, IconBonus, ShowInShortMiniIcon, ShowInShortBigIcon, KeyLocalize,
          OverrideLongKeyLocalize, OverrideValueWithUI)
HF_TYPE(PremiumConfig, "Scripts.Shop.Premium.PremiumConfig", HF_NO_BASES, .module = "Game")

} // namespace game
