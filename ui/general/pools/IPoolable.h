#pragma once
// A component that cleans itself up when its object goes back into a pool.

namespace game::general {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void ResetStateForPool() = 0;
};

}  // namespace game::general
