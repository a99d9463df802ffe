#pragma once
// A model whose saved data the state manager writes. The data handlers of the
// state layer extend it; StateUpdated is the model's notice that its data was
// just written or loaded and does nothing unless a model says otherwise.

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

} // namespace framework
