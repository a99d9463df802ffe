#pragma once
// The source of balance tables by row type. Callers ask CanProvide first.
// GetBalance parses the table anew on every call and returns null when the
// provider has no usable table (a missing file; a table that does not parse or
// whose rows do not fit, which the provider has logged).

#include <memory>

#include "framework/balance/BalanceRowType.h"
#include "framework/state/ISerializer.h"

namespace framework {

class IBalanceProvider : public virtual ITypeProvider {
public:
    virtual std::unique_ptr<BalanceTable> GetBalance(const BalanceRowType& type) = 0;
};

// A provider of the tables of T and its subtypes; BalanceProviderBase<void>
// answers yes for every type.
template <class T>
class BalanceProviderBase : public TypedProvider<T>, public IBalanceProvider {};

} // namespace framework
