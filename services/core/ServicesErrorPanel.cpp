/*
 * Ties the services manager's error event to the panel's text and button for as long as the panel
 * is subscribed; Unsubscribe undoes what Subscribe set up.
 */
#include "services/core/ServicesErrorPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "services/core/ServicesManager.h"

namespace services {

void ServicesErrorPanel::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* b = button.Get()) b->onClick.AddListener({this, &ServicesErrorPanel::OnClick});
    // The lambda holds a bare this, so the connection is kept for Unsubscribe to end.
    errors_ = ServicesManager::OnErrorReceived().Connect([this](const std::string& message) { ShowMessage(message); });
}

void ServicesErrorPanel::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* b = button.Get()) b->onClick.RemoveListener({this, &ServicesErrorPanel::OnClick});
    errors_.Disconnect();
}

void ServicesErrorPanel::ShowMessage(const std::string& messageText) {
    // Text and button are weak references tested separately, so either may be missing.
    if (platform::Text* t = text.Get()) t->SetText(messageText);
    if (platform::Button* b = button.Get()) b->GetGameObject().SetActive(!messageText.empty());
}

} // namespace services
