#pragma once
// Polls the push messages of the game's push server: once when it starts and
// then every 10 seconds it asks its loader to load, and a batch the loader
// hands back is logged and raised on OnMessagesReceived for every receiver.
// It owns its loader (a RemotePushMessageLoader unless one is set), which
// calls back only into this controller; the messaging bridge feeds texts to
// RemoteLoader(). Log line: "invoke callback in push controller".

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "services/notifications/PushMessage.h"
#include "services/notifications/PushMessageLoader.h"

namespace services {

class PushController : public platform::Behaviour {
    HF_TYPE_BODY(PushController)
public:
    static constexpr float kPollSeconds = 10.0f;

    PushController();
    ~PushController() override;

    // Every receiver of pushed messages; a throwing one does not stop the rest.
    static platform::Event<const std::vector<PushMessage>&>& OnMessagesReceived();

    // Null stops the polling (the poll then does nothing).
    void SetLoader(std::unique_ptr<IPushMessageLoader> loader) { loader_ = std::move(loader); }
    IPushMessageLoader* Loader() const { return loader_.get(); }
    // The loader, when it is the remote one; else null.
    RemotePushMessageLoader* RemoteLoader() const { return dynamic_cast<RemotePushMessageLoader*>(loader_.get()); }

    void Start() override;
    void Poll();
    // The loader's callback.
    void Receive(const std::vector<PushMessage>& messages);

private:
    std::unique_ptr<IPushMessageLoader> loader_;
};
HF_TYPE(PushController, "Services.Notifications.PushController", HF_BASES(platform::Behaviour), .module = "Services")

}  // namespace services
