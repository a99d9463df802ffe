/*
 * Splits a stretch of play time into the loop cycles it touches and sends the events whose time,
 * counted from the clip's start, falls inside it. A clip that does not loop has the single cycle
 * 0.
 */
#include "platform/animation/detail/ClipEvents.h"

#include <cmath>
#include <optional>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace platform::detail {

namespace {
// A frame longer than this many loops sends only the last ones.
constexpr double kMaxWraps = 64;
}  // namespace

bool SendClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom, Component& owner) {
    if (clip.events.empty() || to < from) return true;
    std::optional<WeakRef<Component>> alive;  // made at the first event sent
    const double length = clip.length;
    double firstCycle = 0, lastCycle = 0;
    if (clip.loop && length > 0) {
        // With length 2, from 3 to 5 covers cycles 1 and 2: an event at 0.5 is due at 2.5
        // (skipped) and at 4.5 (sent).
        firstCycle = std::floor(from / length);
        lastCycle = std::floor(to / length);
        if (lastCycle - firstCycle > kMaxWraps) firstCycle = lastCycle - kMaxWraps;
    }
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (std::size_t i = 0; i < clip.events.size(); ++i) {
            const AnimationEvent& event = clip.events[i];
            const double at = cycle * length + event.time;
            // Stopping here relies on the events being sorted by time.
            if (at > to) break;
            if (at < from || (at == from && !includeFrom)) continue;
            if (!alive) alive.emplace(&owner);
            owner.GetGameObject().SendMessage(event.function, event.arg);
            // The weak reference is tested first, since a destroyed owner must not be read.
            if (!*alive || owner.IsDestroyFlagged()) return false;
        }
    }
    return true;
}

}  // namespace platform::detail
