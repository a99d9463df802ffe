#pragma once
// The bag window's five timed buffs as they run: for each, whether its timer
// runs and the seconds left. The stored records are the game core's
// TimedBuffs (value, start, end and icon keys); a buff is idle (value 0, icon
// -1) or running (value > 0, end in the future). A positive value of its stat
// starts an idle buff for its duration; a running one is not restarted.

#include <array>
#include <cstdint>
#include <functional>

namespace game {
class TimedBuff;
}

namespace game::inventory {

class InventoryBuffTimers {
public:
    static constexpr std::size_t kCount = 5;
    // The order Refresh takes them in: resistance, melee damage, invisibility, regeneration, speed.
    static constexpr std::array<std::size_t, kCount> kRefreshOrder{1, 0, 2, 3, 4};

    // The stored record of buff i; null without the game core.
    std::function<TimedBuff*(std::size_t)> records;
    // Whole seconds now (the clock the end dates count in).
    std::function<std::int32_t()> clock;
    // Called after a buff started or ended (its changed event, its stat back to 0 on end).
    std::function<void(std::size_t)> onStarted;
    std::function<void(std::size_t)> onEnded;

    // Durations a new buff runs for, seconds; also what a running buff has left.
    std::array<float, kCount> time{};
    std::array<bool, kCount> running{};

    // The stat of buff i changed to value. True when it started the buff.
    bool OnStatChanged(std::size_t i, float value);
    // Counts the running timers down; ends those that reach 0.
    void Tick(float deltaSeconds);
    // Value, dates and icon back to idle; the timer stops.
    void End(std::size_t i);
    // From the stored end dates: a buff with less than 1 s left ends, the others run.
    void Refresh();
    // Follows a start the item layer made with its own duration.
    void FollowStoredEnd(std::size_t i);

private:
    std::int32_t Now() const;
};

}  // namespace game::inventory
