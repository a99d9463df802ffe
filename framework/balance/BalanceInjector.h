#pragma once
// Gives registered models their balance tables. The balance layer provides the
// implementation; the core only keeps the one a start hook creates.

#include "platform/runtime/TypeInfo.h"

namespace framework {

class BalanceInjector {
public:
    virtual ~BalanceInjector() = default;

protected:
    BalanceInjector() = default;
};

HF_TYPE(BalanceInjector, "Architecture.Core.Balance.BalanceInjector", HF_NO_BASES, .module = "Framework")

} // namespace framework
