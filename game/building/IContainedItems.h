#pragma once
// A component that keeps items on a placed piece of the base (a mechanism
// with the parts put into it so far) and is made in a later layer than the
// building rules. The building assistant asks it before a piece goes back to
// the bag, so that nothing inside is lost with the piece.

namespace game {

class IContainedItems {
public:
    virtual ~IContainedItems() = default;
    // The number of occupied slots it holds now.
    virtual int CountContainedItems() const = 0;
};

} // namespace game
