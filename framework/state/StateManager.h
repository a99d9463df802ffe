#pragma once
// Saved data per data type: loads each registered model's data and writes it
// back. Only the part the models use is declared here; the state layer provides
// the implementation and the core keeps the one a start hook creates.

#include "framework/state/ISerializable.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class StateManager {
public:
    virtual ~StateManager() = default;
    // Writes the model's data (every data type it handles).
    virtual void Serialize(ISerializable& model) = 0;

protected:
    StateManager() = default;
};

HF_TYPE(StateManager, "Architecture.Core.State.StateManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
