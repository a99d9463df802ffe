#pragma once
// A model's declaration that it keeps one saved data type. A model implements it
// once per data type; the state manager loads each on registration (InjectData
// with the stored object, or a new one when nothing is stored) and writes each
// when the model is saved (Data). The data type must be registered with the
// state manager's SavedDataTypes.
//
//   class WalletModel : public framework::Model, public framework::IDataHandler<WalletData> {
//   public:
//       const WalletData& Data(framework::DataTag<WalletData>) const override { return data_; }
//       void InjectData(WalletData data) override { data_ = std::move(data); }
//   };

#include "framework/state/ISerializable.h"

namespace framework {

// Selects the Data getter of one data type: a model that keeps several types has
// one getter per type, told apart by this argument.
template <class TData>
struct DataTag {};

template <class TData>
class IDataHandler : public virtual ISerializable {
public:
    using DataType = TData;
    // The model's current data object.
    virtual const TData& Data(DataTag<TData>) const = 0;
    // Takes a loaded or new data object.
    virtual void InjectData(TData data) = 0;
};

// The same contract under another name, for data that more than one feature reads.
template <class TData>
class ISharedDataHandler : public IDataHandler<TData> {};

} // namespace framework
