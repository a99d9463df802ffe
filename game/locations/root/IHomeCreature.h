#pragma once
// Marks the component a creature of the home's own threat carries (its attack
// animator): the home-enemies watch counts only characters that have one, so
// raiders and other visitors do not hold the flag back. The creatures come
// later in the game's layers and implement this.

namespace game {

class IHomeCreature {
public:
    virtual ~IHomeCreature() = default;
};

} // namespace game
