#pragma once
// Raises its Clicked event, with the pointer data, whenever its object is
// clicked. Views that need a click on a plain image take the relay already
// on the object or add one (GetOrAdd), and replace its listeners when they
// rebind the object to new data.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace platform {
class GameObject;
}

namespace game::general {

class PointerClickRelay : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(PointerClickRelay)
public:
    // The relay on the object, made when it has none.
    static PointerClickRelay& GetOrAdd(platform::GameObject& object);

    platform::Event<platform::PointerEventData&>& Clicked() { return clicked_; }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnDestroy() override { clicked_.Clear(); }

private:
    platform::Event<platform::PointerEventData&> clicked_;
};
HF_TYPE(PointerClickRelay, "Survival.UI.PointerClickRelay", HF_BASES(platform::Behaviour))

}  // namespace game::general
