#pragma once
// Plays an animator state named in a text bound to a scene event: "Open" at
// once, "Open(0.5)" after holding the first frame 0.5 s, "Open(0,2)" at speed
// 2. A list of commas alone plays at once at speed 1.

#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MessageArg.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
}

namespace game::inventory {

class InventoryAnimatorHelper : public platform::Behaviour {
    HF_TYPE_BODY(InventoryAnimatorHelper)
public:
    void Awake() override;
    void Play(std::string_view text);
    // For a scene-set call: the call's text argument; any other is logged.
    void PlayMessage(const platform::MessageArg& text);
    static void RegisterMessages();

private:
    platform::Animator* FindAnimator();
    platform::Routine DelayedPlay(std::string state, std::vector<float> numbers);

    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(InventoryAnimatorHelper, "Inventory.UI.InventoryAnimatorHelper", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game::inventory
