#pragma once
// A model's declaration that it takes the table of one row type. The balance
// injector calls InjectBalance when the model registers, after its saved data
// and before its initialisation, with a list parsed for this model alone (two
// models that take the same table hold separate lists). A table the provider
// lacks is skipped: the call does not happen.
//
// A model may take tables through fields as well (IBalanceFields).

#include <vector>

namespace framework {

template <class TRow>
class IBalanceHandler {
public:
    using RowType = TRow;
    virtual ~IBalanceHandler() = default;
    virtual void InjectBalance(std::vector<TRow> rows) = 0;
};

class BalanceFieldBinder;

// A model whose fields receive tables: it names each such field once.
//
//   void BindBalanceFields(framework::BalanceFieldBinder& binder) override { binder.Field(offers_); }
class IBalanceFields {
public:
    virtual ~IBalanceFields() = default;
    virtual void BindBalanceFields(BalanceFieldBinder& binder) = 0;
};

} // namespace framework
