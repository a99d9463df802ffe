#pragma once
// The radio set's use side: using it opens the radio window and walking away
// closes it. The window is the live RadioUI when the trigger starts; a scene
// that places a radio without its window warns once then, and the radio stays
// inert. The indicator (a light on the set) shows while any radio message
// flag is set.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/ITriggerWindowContainer.h"

namespace platform {
class Animator;
}
namespace game::windows {
class UIWindow;
}
namespace game::general {
class Trigger;
}

namespace game::radio {

class RadioUI;

class RadioTrigger : public platform::Behaviour,
                     public general::ITriggerUseHandler,
                     public general::ITriggerWindowContainer {
    HF_TYPE_BODY(RadioTrigger)
public:
    static constexpr const char* kNoWindowWarning = "No Radio window set, yet there's a Radio object in the scene";

    platform::WeakRef<platform::GameObject> indicator;

    RadioUI* radioUI() const { return radioUI_.Get(); }
    windows::UIWindow* window() const { return window_.Get(); }
    general::Trigger* trigger() const { return trigger_.Get(); }

    // Whether the flags text ("0100011" by default) read as a decimal number is above 0.
    static bool IndicatorShown(const std::string& flags);

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;
    windows::UIWindow* TriggerWindow() override { return window_.Get(); }

protected:
    void Start() override;

private:
    platform::WeakRef<RadioUI> radioUI_;
    platform::WeakRef<windows::UIWindow> window_;
    platform::WeakRef<platform::Animator> animator_;
    platform::WeakRef<general::Trigger> trigger_;
};
HF_TYPE(RadioTrigger, "Survival.Radio.RadioTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RadioTrigger, indicator)

}  // namespace game::radio
