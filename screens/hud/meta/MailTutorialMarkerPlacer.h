#pragma once
// Puts the tutorial's FirstMailSlotTakeButton marker on the take button of
// the first mail slot that can be taken: it walks the listed lists in order
// and each list's slots in order, and moves the marker whenever it starts or
// is enabled again.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::hud {

// Names a mail slot's take button for the placer.
class MailSlotTakeButtonRef : public platform::Behaviour {
    HF_TYPE_BODY(MailSlotTakeButtonRef)
public:
    platform::WeakRef<platform::Button> button;
};
HF_TYPE(MailSlotTakeButtonRef, "Survival.UI.Mail.MailSlotTakeButtonRef", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(MailSlotTakeButtonRef, button)

class MailTutorialMarkerPlacer : public platform::Behaviour {
    HF_TYPE_BODY(MailTutorialMarkerPlacer)
public:
    std::vector<platform::WeakRef<platform::Transform>> lists;

    void Place();
    // The marker placed last; null when no slot could be taken.
    general::TutorialTargetMarker* Marker() const;

    void Start() override;
    void OnEnable() override;

private:
    std::vector<platform::WeakRef<general::TutorialTargetMarker>> placed_;
    bool started_ = false;
};
HF_TYPE(MailTutorialMarkerPlacer, "Survival.UI.Mail.MailTutorialMarkerPlacer", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(MailTutorialMarkerPlacer, lists)

}  // namespace game::hud
