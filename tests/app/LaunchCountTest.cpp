/*
 * Runs CountLaunch over a table of stored counts and checks both the number it returns and the
 * number left under the LaunchCount key.
 */
#include "app/LaunchCount.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

TEST(LaunchCountTest, CountsUpFromTheStoredCountAndStopsAtTheLargest) {
    struct Case {
        int stored;  // INT_MIN: nothing stored
        int launch;
    };
    const Case cases[] = {{INT_MIN, 1}, {0, 1}, {41, 42}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        platform::MemoryPreferences store;
        // Each row binds a new store, so no count written by one row is there for the next.
        platform::PlayerPrefs::ScopedBinding binding(store);
        if (c.stored != INT_MIN) platform::PlayerPrefs::SetInt("LaunchCount", c.stored);
        EXPECT_EQ(hollowfield::CountLaunch(), c.launch) << c.stored;
        EXPECT_EQ(platform::PlayerPrefs::GetInt("LaunchCount"), c.launch) << c.stored;
    }
}

}  // namespace
