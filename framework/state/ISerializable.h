#pragma once
// A model whose saved data the state manager writes. The data handlers
// (IDataHandler<T>) extend it virtually, so a model that keeps several data types
// is still one ISerializable. StateUpdated is the model's notice that its data
// was loaded when the state manager was created; it does nothing unless a model
// says otherwise.

#include "platform/runtime/TypeInfo.h"

namespace framework {

class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual void StateUpdated() {}

protected:
    ISerializable() = default;
};

HF_TYPE(ISerializable, "Architecture.Core.State.ISerializable", HF_NO_BASES, .module = "Framework")

// The marker of the framework's saved data types (the data migration finds data
// types by it). A data type needs a default constructor and a field list.
struct ISavedData {
    bool operator==(const ISavedData&) const = default;
};

HF_TYPE(ISavedData, "Architecture.Core.State.ISavedData", HF_NO_BASES, .module = "Framework")

} // namespace framework
