#pragma once
// A developer's number kept between runs: one or two integer-only inputs; the
// first shows, when it wakes, the text stored under "Input_" + the object's
// name. Apply (bound in the scene) does nothing while the first text is
// empty; otherwise both texts must be whole numbers (FormatError names a bad
// one) and the first is stored under the key.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class InputField;
}

namespace game {

class DebugNumberInput : public platform::Behaviour {
    HF_TYPE_BODY(DebugNumberInput)
public:
    static constexpr const char* kKeyPrefix = "Input_";

    platform::WeakRef<platform::InputField> first;
    platform::WeakRef<platform::InputField> second;

    std::string Key() const;
    void Apply();
    static void RegisterMessages();

protected:
    void Awake() override;
};
HF_TYPE(DebugNumberInput, "Developer.DebugNumberInput", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugNumberInput, first, second)

} // namespace game
