#pragma once
// Tells the tutorial that a marked control was pressed: on pointer down (not
// on release) it publishes the pair ("ui_element_pressed", key) on the game's
// bus. The key comes from the tutorial marker on the same object when the
// reporter is created; code that adds a reporter may set it afterwards.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::general {

class TutorialPressReporter : public platform::Behaviour, public platform::IPointerDownHandler {
    HF_TYPE_BODY(TutorialPressReporter)
public:
    static constexpr const char* kTriggerName = "ui_element_pressed";

    std::string key;

    void Awake() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
};
HF_TYPE(TutorialPressReporter, "Survival.Tutorial.TutorialPressReporter", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TutorialPressReporter, key)

}  // namespace game::general
