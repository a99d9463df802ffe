#pragma once
// Listens to the pushed messages (PushController::OnMessagesReceived) while
// it is enabled. It keeps a list of message filters, empty as made, and does
// nothing with the messages yet.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "services/notifications/PushMessage.h"

namespace services {

class PushMessageReceiver : public platform::Behaviour {
    HF_TYPE_BODY(PushMessageReceiver)
public:
    const std::vector<std::unique_ptr<IPushMessageFilter>>& Filters() const { return filters_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMessagesReceived(const std::vector<PushMessage>& messages);

private:
    std::vector<std::unique_ptr<IPushMessageFilter>> filters_;
};
HF_TYPE(PushMessageReceiver, "Services.Notifications.PushMessageReceiver", HF_BASES(platform::Behaviour),
        .module = "Services")

}  // namespace services
