#include "services/notifications/PushController.h"

#include "platform/runtime/Log.h"

namespace services {

PushController::PushController()
    : loader_(std::make_unique<RemotePushMessageLoader>(
          [this](const std::vector<PushMessage>& messages) { Receive(messages); })) {}

PushController::~PushController() = default;

platform::Event<const std::vector<PushMessage>&>& PushController::OnMessagesReceived() {
    // Never destroyed: a receiver that goes during the program's exit still finds it.
    static auto* event =
        new platform::Event<const std::vector<PushMessage>&>(platform::EventErrorPolicy::LogAndContinue);
    return *event;
}

void PushController::Start() {
    InvokeRepeating(&PushController::Poll, 0.0f, kPollSeconds);
}

void PushController::Poll() {
    if (loader_) loader_->LoadMessage();
}

void PushController::Receive(const std::vector<PushMessage>& messages) {
    platform::Log::Info("invoke callback in push controller");
    if (OnMessagesReceived().Count() > 0) OnMessagesReceived().Invoke(messages);
}

}  // namespace services
