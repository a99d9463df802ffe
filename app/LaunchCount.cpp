/*
 * Reads the stored launch count, raises it by one unless already at the int limit, and writes it
 * back.
 */
#include "app/LaunchCount.h"

#include <limits>

#include "platform/prefs/PlayerPrefs.h"

namespace hollowfield {

int CountLaunch() {
    const int stored = platform::PlayerPrefs::GetInt("LaunchCount");
    const int launch = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    platform::PlayerPrefs::SetInt("LaunchCount", launch);
    return launch;
}

}  // namespace hollowfield
