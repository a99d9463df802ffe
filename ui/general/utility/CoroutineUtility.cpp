/*
 * Compares real-time readings instead of adding up frame deltas, so uneven frames cannot make the
 * wait drift.
 */
#include "ui/general/utility/CoroutineUtility.h"

#include "platform/engine/Time.h"

namespace game::general {

platform::Routine CoroutineUtility::WaitRealtime(float waitTime) {
    const double start = platform::Time::realtimeSinceStartup();
    while (platform::Time::realtimeSinceStartup() - start < waitTime) co_await platform::NextFrame();
}

}  // namespace game::general
