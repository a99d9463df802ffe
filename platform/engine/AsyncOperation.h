#pragma once
// Progress of a scene load or unload. Owned by the engine and valid until the
// engine goes; routines can await it (co_await *operation).

#include "platform/runtime/Event.h"

namespace platform {

class AsyncOperation {
public:
    // 0 when queued, 0.9 once the file is read and the objects built, 1 when done.
    float progress = 0;
    bool isDone = false;
    // True when the load ended without a scene (the file did not parse, the
    // builder threw); isDone is set and completed raised all the same.
    bool failed = false;
    // Raised once, after isDone is set; a throwing listener is logged.
    Event<AsyncOperation&> completed{EventErrorPolicy::LogAndContinue};

    bool IsDone() const { return isDone; }
};

}  // namespace platform
