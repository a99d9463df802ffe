#pragma once
// Sends a clip's events that fall in a stretch of play time to the owner's
// object through SendMessage.

namespace platform {
class AnimationClip;
class Component;
}  // namespace platform

namespace platform::detail {

// Play time runs from `from` to `to` seconds since the clip started (looping
// clips wrap, every wrap included). An event at exactly `from` is sent only when
// includeFrom (the first evaluation after entering). Returns false when the
// owner was destroyed or flagged for destruction by a receiver: the caller must
// not touch it any more.
bool SendClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom, Component& owner);

}  // namespace platform::detail
