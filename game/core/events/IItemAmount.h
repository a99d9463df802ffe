#pragma once
// An item id and an amount, as a reward grant reads them; the reward
// configurations' records implement it.

#include <cstdint>

namespace game {

class IItemAmount {
public:
    virtual ~IItemAmount() = default;
    virtual std::int32_t ItemId() const = 0;
    virtual std::int32_t Amount() const = 0;
};

} // namespace game
