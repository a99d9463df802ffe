#pragma once
// A part of a spawned mob that follows the mob's tier (the loot it drops): the
// tier controller applies the tier to it when the mob is added.

#include <cstdint>

namespace game {

class ITieredPart {
public:
    virtual void ApplyTier(std::int32_t tier) = 0;

protected:
    ~ITieredPart() = default;
};

} // namespace game
