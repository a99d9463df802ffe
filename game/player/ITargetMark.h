#pragma once
// The marker on a character that shows it is the player's target; the
// player's targeting turns it on and off.

namespace game {

class ITargetMark {
public:
    virtual void SetState(bool visible) = 0;

protected:
    ~ITargetMark() = default;
};

} // namespace game
