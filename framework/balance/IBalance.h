#pragma once
// The marker of a balance row type: a plain record with a default constructor,
// read from one object of a balance table. Row types are registered by name with
// BalanceTypes; a table names its row type by qualified, full or simple name.

#include "platform/runtime/TypeInfo.h"

namespace framework {

struct IBalance {
    bool operator==(const IBalance&) const = default;
};

HF_TYPE(IBalance, "Architecture.Core.Balance.IBalance", HF_NO_BASES, .module = "Framework")

} // namespace framework
