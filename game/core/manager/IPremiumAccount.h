#pragma once
// What the core asks of the premium account: whether it runs and until when.
// The account lives with the shop, above the core.

#include "platform/runtime/DateTime.h"

namespace game {

class IPremiumAccount {
public:
    virtual ~IPremiumAccount() = default;
    virtual bool IsPremiumActive() const = 0;
    // The zero date while no premium runs.
    virtual platform::DateTime PremiumEnd() const = 0;
};

} // namespace game
