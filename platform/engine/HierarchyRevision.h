#pragma once
// A number that moves whenever the object tree changes shape: an object made,
// reparented, reordered, activated or deactivated, destroyed; a component added,
// removed, enabled or disabled. Per-frame passes that keep a flattened view of
// a subtree (the UI layout) rebuild it when the number has moved, and may hold
// plain pointers into the tree while it stands still.

#include <cstdint>

namespace platform::detail {

inline std::uint64_t& HierarchyRevisionCounter() {
    static std::uint64_t revision = 0;
    return revision;
}

inline std::uint64_t HierarchyRevision() { return HierarchyRevisionCounter(); }
inline void HierarchyChanged() { ++HierarchyRevisionCounter(); }

}  // namespace platform::detail

namespace platform {
// For callers outside the engine that remember a look-up's answer (a miss too)
// until the tree changes.
inline std::uint64_t HierarchyRevision() { return detail::HierarchyRevision(); }
}  // namespace platform
