#pragma once
// A button: onClick on a click (or a submit) while it is active and interactable.

#include "platform/codec/Record.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    HF_TYPE_BODY(Button)
public:
    SceneEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

HF_TYPE(Button, "Platform.UI.Button", HF_BASES(Selectable), .module = "Platform")
HF_RECORD_DERIVED(Button, Selectable, onClick)

}  // namespace platform
