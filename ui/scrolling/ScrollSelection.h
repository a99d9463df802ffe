#pragma once
// The state a horizontal element list reports: the first visible element and
// the number of elements.

namespace game::scrolling {

struct ScrollSelection {
    int Selected = -1;
    int Count = 0;
    bool operator==(const ScrollSelection&) const = default;
};

}  // namespace game::scrolling
