// The bunker's code word of the day: kept within its day, drawn again at a
// full day, a clock set back, and no clock at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/tutorial/BunkerKeyGenerator.h"
#include "platform/runtime/Random.h"
#include "tests/game/GameWorld.h"

namespace locationstest {
namespace {

using game::BunkerKeyGenerator;
using game::PrefsStore;

// Draws the words of the list in turn, so that each draw differs from the last.
class StepRandom : public platform::RandomSource {
public:
    std::uint32_t NextUInt32() override { return next_++ * 0x08000000u; }

private:
    std::uint32_t next_ = 0;
};

class BunkerKeyGeneratorTest : public gametest::PrefsWorld {
protected:
    static BunkerKeyGenerator::Clock At(std::optional<std::int32_t> seconds) {
        return [seconds] { return seconds; };
    }
    StepRandom steps;
    platform::ScopedRandomSource random{steps};
};

constexpr std::int32_t kDrawn = 1'772'366'400;  // 2026-03-01 12:00 UTC

TEST_F(BunkerKeyGeneratorTest, AWordIsKeptWithinItsDayAndDrawnAgainAtAFullDay) {
    struct Case {
        const char* name;
        std::int64_t later;  // seconds after the first draw
        bool kept;
        std::int64_t storedTime;  // after the second ask, relative to the draw
    };
    const Case cases[] = {
        {"at once", 0, true, 0},
        {"a second before the day ends", 86'399, true, 0},
        {"exactly a day on", 86'400, false, 86'400},
        {"two days on", 2 * 86'400, false, 2 * 86'400},
        {"the clock set back an hour: the day starts again from now", -3'600, true, -3'600},
    };
    for (const Case& c : cases) {
        PrefsStore::Clear();
        const std::string first = BunkerKeyGenerator::GetWord(At(kDrawn));
        EXPECT_NE(std::find(BunkerKeyGenerator::kWords.begin(), BunkerKeyGenerator::kWords.end(), first),
                  BunkerKeyGenerator::kWords.end());
        const std::string second = BunkerKeyGenerator::GetWord(At(static_cast<std::int32_t>(kDrawn + c.later)));
        EXPECT_EQ(second == first, c.kept) << c.name;
        EXPECT_EQ(BunkerKeyGenerator::GetStoredWord(), second) << c.name;
        EXPECT_EQ(PrefsStore::GetInt(BunkerKeyGenerator::kTimeKey), kDrawn + c.storedTime) << c.name;
    }
}

TEST_F(BunkerKeyGeneratorTest, TheDayIsWorkedOutWithoutOverflowAtTheEndsOfTheClock) {
    // A word stored at the earliest time, asked at the latest: 32-bit
    // subtraction would wrap to a negative and keep the word for ever.
    PrefsStore::SetString(BunkerKeyGenerator::kWordKey, "Zephyr");
    PrefsStore::SetInt(BunkerKeyGenerator::kTimeKey, std::numeric_limits<std::int32_t>::min() + 1);
    EXPECT_NE(BunkerKeyGenerator::GetWord(At(std::numeric_limits<std::int32_t>::max())), "Zephyr");
    EXPECT_EQ(PrefsStore::GetInt(BunkerKeyGenerator::kTimeKey), std::numeric_limits<std::int32_t>::max());
}

TEST_F(BunkerKeyGeneratorTest, WithoutAClockReadingNoTimeIsStored) {
    const std::string drawn = BunkerKeyGenerator::GetWord(At(std::nullopt));
    EXPECT_FALSE(PrefsStore::HasKey(BunkerKeyGenerator::kTimeKey)) << "no INT32_MIN stored as a draw time";
    EXPECT_EQ(BunkerKeyGenerator::GetWord(At(std::nullopt)), drawn) << "the word lasts until the clock reads";
    // Once the clock reads, the word without a time is drawn again and dated.
    BunkerKeyGenerator::GetWord(At(kDrawn));
    EXPECT_EQ(PrefsStore::GetInt(BunkerKeyGenerator::kTimeKey), kDrawn);
}

TEST_F(BunkerKeyGeneratorTest, AnEmptiedWordIsDrawnAgainWithinTheDay) {
    EXPECT_EQ(BunkerKeyGenerator::GetStoredWord(), std::nullopt);
    BunkerKeyGenerator::ClearWord();
    EXPECT_FALSE(PrefsStore::HasKey(BunkerKeyGenerator::kWordKey)) << "clearing writes no key where none was";
    BunkerKeyGenerator::GetWord(At(kDrawn));
    BunkerKeyGenerator::ClearWord();
    EXPECT_EQ(BunkerKeyGenerator::GetStoredWord(), std::string());
    EXPECT_FALSE(BunkerKeyGenerator::GetWord(At(kDrawn + 10)).empty());
}

} // namespace
} // namespace locationstest
