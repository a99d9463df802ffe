#pragma once
// The damage of a zombie wave that passed the base while the player was away.
// The wave strikes a band of rows (from the left or right) or of columns (from
// the top or bottom), once per day away (at least once, at most ten times); in
// each strike only the first item it meets in each row or column is exposed,
// and an item broken in one strike uncovers the one behind it for the next.
#include <cstdint>
#include <vector>

#include "game/building/waves/WaveDirection.h"
#include "game/building/waves/WaveTarget.h"
#include "platform/runtime/Random.h"

namespace game {

struct ZombieWaveSettings {
    std::int32_t bandSize = 7;
    std::int32_t defenceHitChance = 70;
    std::int32_t defenceDamage = 80;
    std::int32_t wallLevel1HitChance = 80;
    std::int32_t wallLevel2HitChance = 70;
    std::int32_t wallLevel3HitChance = 60;
    std::int32_t wallDamage = 40;
};

struct WaveBand {
    std::int32_t j = 1;
    std::int32_t i = 1;
};

class ZombieWave {
public:
    static constexpr std::int32_t kMaxStrikes = 10;

    // The band's first row and column, each from 1 to last - bandSize. A grid
    // no larger than the band has no such range: its band starts at 1 and so
    // covers the whole grid.
    static WaveBand DrawBand(std::int32_t lastRow, std::int32_t lastColumn, std::int32_t bandSize,
                             platform::RandomSource& random);
    // Whole days away (rounded to the nearest, halves to even); none for a
    // visit before the last one, else 1 to 10.
    static std::int32_t StrikeCount(double daysAway);
    // One strike: a draw of 0..99 for every standing target in the band, in list order.
    static void Strike(const std::vector<WaveTarget>& all, WaveDirection direction, WaveBand band,
                       const ZombieWaveSettings& settings, platform::RandomSource& random);
    // StrikeCount(daysAway) strikes, each from a drawn direction.
    static std::int32_t Run(const std::vector<WaveTarget>& all, double daysAway, WaveBand band,
                            const ZombieWaveSettings& settings, platform::RandomSource& random);
};

} // namespace game
