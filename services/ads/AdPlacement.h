#pragma once
// One place in the game that can show an ad. Its id is the name it has in the
// settings file: game code, interval tables and logs all name a placement by
// it, compared case-sensitively.

#include <string>

namespace services {

struct AdPlacement {
    std::string Name;  // the id
    std::string Text;  // kept with the placement; nothing reads it
    // Seconds to wait before the ad is shown.
    float Delay = 0;
    // Loaded when the advertisement manager starts.
    bool Preload = false;
    // Loaded again after a request that was shown (finished or skipped).
    bool LoadAfterStart = false;

    const std::string& Id() const { return Name; }
    const std::string& ToString() const { return Name; }
};

} // namespace services
