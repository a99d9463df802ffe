/*
 * Simulates a zombie wave as a number of strikes against the placed items. Run turns the days away
 * into a strike count and gives each strike a random direction, while the same band of rows and
 * columns serves them all. Strike damages only the items the wave meets first in each line of the
 * band. Damage stays on the items between strikes, so each strike acts on what the earlier ones
 * left standing.
 */
#include "game/building/waves/ZombieWave.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/building/BuildingItem.h"

namespace game {
namespace {

std::int32_t DrawStart(std::int32_t last, std::int32_t bandSize, platform::RandomSource& random) {
    // The highest start that keeps the band within the last line: last = 10 with a band of 4 gives
    // 6, so starts run from 1 to 6. A grid too small for the band starts at 1.
    const std::int32_t highest = last - bandSize;
    if (highest < 1) return 1;
    return random.Range(1, highest + 1);
}

bool InBand(const BuildingItem& item, WaveDirection direction, WaveBand band, std::int32_t size) {
    if (direction == WaveDirection::FromLeft || direction == WaveDirection::FromRight)
        return item.MapJ >= band.j && item.MapJ <= band.j + size;
    return item.MapI >= band.i && item.MapI <= band.i + size;
}

// The draw is compared inclusively, so a chance of 30 hits on draws 0 to 30. Walls of any other
// level are never hit.
bool WallHit(std::int32_t level, std::int32_t a, const ZombieWaveSettings& s) {
    return (level == 1 && a <= s.wallLevel1HitChance) || (level == 2 && a <= s.wallLevel2HitChance) ||
           (level == 3 && a <= s.wallLevel3HitChance);
}

} // namespace

WaveBand ZombieWave::DrawBand(std::int32_t lastRow, std::int32_t lastColumn, std::int32_t bandSize,
                              platform::RandomSource& random) {
    WaveBand band;
    // The row is drawn before the column; swapping them would give a different band for the same
    // random sequence.
    band.j = DrawStart(lastRow, bandSize, random);
    band.i = DrawStart(lastColumn, bandSize, random);
    return band;
}

std::int32_t ZombieWave::StrikeCount(double daysAway) {
    // Rounds to whole days first: 0.4 becomes 0 and still gives one strike, while -0.6 becomes -1
    // and gives none. Clamping as a double keeps a very long absence from overflowing the cast.
    const double days = std::nearbyint(daysAway);
    if (days < 0) return 0;
    return static_cast<std::int32_t>(std::clamp(days, 1.0, static_cast<double>(kMaxStrikes)));
}

void ZombieWave::Strike(const std::vector<WaveTarget>& all, WaveDirection direction, WaveBand band,
                        const ZombieWaveSettings& settings, platform::RandomSource& random) {
    std::vector<const WaveTarget*> targets;
    // Items at zero durability drop out here, so once a front item is destroyed, the next strike
    // can reach the one behind it.
    for (const WaveTarget& target : all)
        if (target.item && target.canBeRuined && target.item->Durability > 0.0f &&
            InBand(*target.item, direction, band, settings.bandSize))
            targets.push_back(&target);
    // The first index the wave meets in each row (from the sides) or column
    // (from the top or bottom), judged over all targets, damaged or not.
    const bool byRow = direction == WaveDirection::FromLeft || direction == WaveDirection::FromRight;
    const bool smallest = direction == WaveDirection::FromLeft || direction == WaveDirection::FromBottom;
    std::map<std::int32_t, std::int32_t> front;
    for (const WaveTarget* target : targets) {
        const std::int32_t line = byRow ? target->item->MapJ : target->item->MapI;
        const std::int32_t depth = byRow ? target->item->MapI : target->item->MapJ;
        // An existing entry is left as it is by emplace, and the line below then moves it nearer
        // to the wave if needed. Items at depths 5, 2 and 7 in one row give a front of 2 from the
        // left and 7 from the right.
        auto [at, added] = front.emplace(line, depth);
        if (!added) at->second = smallest ? std::min(at->second, depth) : std::max(at->second, depth);
    }
    for (const WaveTarget* target : targets) {
        // Drawn before the front test, so each item in the band uses one number whether or not it
        // can be hit.
        const std::int32_t a = random.Range(0, 100);
        BuildingItem& item = *target->item;
        const std::int32_t line = byRow ? item.MapJ : item.MapI;
        const std::int32_t depth = byRow ? item.MapI : item.MapJ;
        // Several items at the front depth of a line are all exposed, each with its own draw.
        if (front[line] != depth) continue;
        // A defence item that the draw misses can still be damaged as a wall by the same draw, but
        // never by both in one strike.
        if (target->defence && a <= settings.defenceHitChance)
            item.Durability -= static_cast<float>(settings.defenceDamage);
        else if (target->kind == ConstructionType::Construction && WallHit(target->level, a, settings))
            item.Durability -= static_cast<float>(settings.wallDamage);
    }
}

std::int32_t ZombieWave::Run(const std::vector<WaveTarget>& all, double daysAway, WaveBand band,
                             const ZombieWaveSettings& settings, platform::RandomSource& random) {
    const std::int32_t strikes = StrikeCount(daysAway);
    for (std::int32_t n = 0; n < strikes; ++n)
        Strike(all, PickRandomEnumValue<WaveDirection>(random), band, settings, random);
    return strikes;
}

} // namespace game
