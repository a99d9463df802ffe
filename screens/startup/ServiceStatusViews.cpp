#include "screens/startup/ServiceStatusViews.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Image.h"
#include "services/core/ServicesManager.h"

namespace ui {

void ServiceInitializationUIController::Awake() {
    status_ = services::ServicesManager::OnInitializationMessage().Connect(
        [this](const services::ServiceStatusInfo& info) { OnStatus(info); });
}

void ServiceInitializationUIController::OnDestroy() { status_.Disconnect(); }

std::string ServiceInitializationUIController::TermFor(const std::string& serviceName) const {
    for (const ServiceStatusText& pair : messages)
        if (pair.Key == serviceName) return pair.Value;
    return {};
}

void ServiceInitializationUIController::OnStatus(const services::ServiceStatusInfo& info) {
    platform::Localize* text = label.Get();
    if (!text) return;
    const std::string term = TermFor(info.ServiceName);
    if (!term.empty()) {
        text->SetTerm(term);
        return;
    }
    // An unlisted service clears the line rather than keeping the last one's text.
    text->SetTerm("");
    if (platform::Text* line = text->GetGameObject().GetComponent<platform::Text>()) line->SetText("");
}

float ServiceStateView::Fill(const services::ServiceInitializationData& data) {
    if (data.Total <= 0) return 0.0f;
    return static_cast<float>(data.Current) / static_cast<float>(data.Total);
}

void ServiceStateView::Apply(const services::ServiceInitializationData& data) {
    if (platform::Image* image = fill.Get()) image->SetFillAmount(Fill(data));
}

void ServiceStateView::Update() {
    if (bound_) return;
    services::ServicesManager* manager = services::ServicesManager::Instance();
    if (!manager) return;
    bound_ = true;
    updated_ = manager->OnUpdateServiceInitializationData().Connect(
        [this](const services::ServiceInitializationData& data) { Apply(data); });
    Apply(manager->GetServiceInitializationData());
}

void ServiceStateView::OnDestroy() { updated_.Disconnect(); }

} // namespace ui
