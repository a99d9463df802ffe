/*
 * Listens to a button from Awake to OnDestroy and forwards each click to the event, looking up the
 * service at that moment.
 */
#include "screens/analytics/ButtonEventAnalytics.h"

#include "platform/engine/GameObject.h"

namespace game::analytics {

void ButtonEventAnalytics::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (platform::Button* own = button.Get()) {
        own->onClick.AddListener({this, &ButtonEventAnalytics::OnClick});
        // Remembered apart from button, so OnDestroy removes the listener from the button that
        // received it, even if button has changed.
        listened_ = own;
    }
}

void ButtonEventAnalytics::OnDestroy() {
    if (platform::Button* own = listened_.Get()) own->onClick.RemoveListener({this, &ButtonEventAnalytics::OnClick});
    listened_.Reset();
}

void ButtonEventAnalytics::OnClick() { eventData.Send(FindAnalyticsService(service_)); }

}  // namespace game::analytics
