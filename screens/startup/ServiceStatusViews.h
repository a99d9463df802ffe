#pragma once
// The start-up screen's progress: the status line names the service being
// started (its text chosen per service's short class name in the scene; empty
// for a service not listed), and the bar fills with the position of the
// service being initialised out of all services built (empty while none are).
// Both bind to the services manager's notices and let go when they are
// destroyed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Image.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "services/core/ServiceStatusInfo.h"

namespace ui {

struct ServiceStatusText {
    std::string Key;    // the service's short class name
    std::string Value;  // the term shown while it starts
};
HF_RECORD(ServiceStatusText, Key, Value)

class ServiceInitializationUIController : public platform::Behaviour {
    HF_TYPE_BODY(ServiceInitializationUIController)
public:
    std::vector<ServiceStatusText> messages;
    platform::WeakRef<platform::Localize> label;

    void Awake() override;
    void OnDestroy() override;
    void OnStatus(const services::ServiceStatusInfo& info);
    // The term of the service; empty when none is listed.
    std::string TermFor(const std::string& serviceName) const;

private:
    platform::Connection status_;
};
HF_TYPE(ServiceInitializationUIController, "Scripts.Services.ServiceInitializationUIController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ServiceInitializationUIController, messages, label)

class ServiceStateView : public platform::Behaviour {
    HF_TYPE_BODY(ServiceStateView)
public:
    platform::WeakRef<platform::Image> fill;

    void Update() override;
    void OnDestroy() override;
    void Apply(const services::ServiceInitializationData& data);
    // Current / Total; 0 while the total is 0.
    static float Fill(const services::ServiceInitializationData& data);

private:
    platform::Connection updated_;
    bool bound_ = false;
};
HF_TYPE(ServiceStateView, "Scripts.Services.ServiceStateView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ServiceStateView, fill)

} // namespace ui
