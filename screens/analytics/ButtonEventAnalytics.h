#pragma once
// Sends one analytics event each time its button is clicked: the button set in
// the scene, else the button on its own object. It looks for the analytics
// service on every click until it finds one, so clicks before the services
// start send nothing. It drops its click listener when destroyed.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/analytics/AnalyticsEventData.h"

namespace game::analytics {

class ButtonEventAnalytics : public platform::Behaviour {
    HF_TYPE_BODY(ButtonEventAnalytics)
public:
    platform::WeakRef<platform::Button> button;
    AnalyticsEventData eventData;

    void Awake() override;
    void OnDestroy() override;
    void OnClick();

private:
    platform::WeakRef<platform::Button> listened_;
    platform::WeakRef<services::AnalyticsService> service_;
};
HF_TYPE(ButtonEventAnalytics, "Patterns.Scripts.Analytics.ButtonEventAnalytics", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(ButtonEventAnalytics, button, eventData)

}  // namespace game::analytics
