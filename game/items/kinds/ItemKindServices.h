#pragma once
// What the kinds of item reach outside the item layer, as the item layer sees
// it: the player character's damage intake, the companion service, and the
// part of the inventory window that keeps the buff stats and starts buffs.
// The game's features implement the first two; each may be absent.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/items/DamageInfo.h"

namespace game {

class IDamageIntake {
public:
    virtual ~IDamageIntake() = default;
    virtual void TakeDamage(const DamageInfo& damage) = 0;
};

class ICompanionService {
public:
    virtual ~ICompanionService() = default;
    // Activates the companion that the item of this id stands for.
    virtual void ActivateCompanion(std::uint32_t itemId) = 0;
};

// The five timed buffs, in the order the buff checks take them.
enum class BuffKind : std::int32_t {
    DamageColdWeapons = 0,
    ResistanceDamage = 1,
    InvisibleGenom = 2,
    HealthRegenerator = 3,
    SpeedAccelerator = 4,
};

// The inventory window's buff side: the names of the five buff stats and of
// the duration stat, and the duration each buff is waiting to start with (0:
// none). A buff starts when its stat's value arrives: it stores the value and
// runs from now for the pending duration (whole seconds of `clock`).
class InventoryWindowBuffs {
public:
    std::array<std::string, 5> buffStatNames{"DamageColdWeapons", "ResistanceDamage", "InvisibleGenom",
                                             "HealthRegenerator", "SpeedAccelerator"};
    std::string durationStatName = "BuffDuration";
    std::array<float, 5> pendingDuration{};
    // Whole seconds now; the game's date when unset.
    std::function<std::int32_t()> clock;
    // The game's date in whole seconds (a headless run moves it with its frames).
    static std::int32_t GameSeconds();
    // Told after StartBuff stored a start (the bag window follows its end date).
    std::function<void(std::int32_t)> started;
    // Clicks the bag window's build button (its place action); the window sets
    // it while it lives. The bag's own use of furniture and building items
    // clicks it when the context menu is off.
    std::function<void()> clickBuildButton;

    // The buff whose stat is so named, or -1.
    std::int32_t BuffIndexOf(const std::string& statName) const;
    // Starts buff `index` with `value` for its pending duration, then clears that duration.
    void StartBuff(std::int32_t index, float value);
    std::int32_t Now() const;
};

}  // namespace game
