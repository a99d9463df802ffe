#pragma once
// A wait on real time for routines: it notes the real time since start-up when
// it is first stepped and yields once a frame until that time has advanced by
// at least waitTime seconds, whatever the time scale. A wait of 0 or less ends
// on its first step without yielding.

#include "platform/runtime/Routine.h"

namespace game::general {

struct CoroutineUtility {
    static platform::Routine WaitRealtime(float waitTime);
};

}  // namespace game::general
