#pragma once
// What the sign-in service forwards to: one platform's sign-in.
//
// OnStateChanged carries an optional result: signed in when it is present and
// successful, not signed in otherwise.

#include <optional>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/Result.h"
#include "services/device/PlayerIdentity.h"

namespace services {

class ServicesManager;

class IAuthenticationBehaviour {
public:
    virtual ~IAuthenticationBehaviour() = default;

    // A value the behaviour keeps for its own use; the service never reads it.
    virtual int State() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual platform::Event<const std::optional<Result>&>& OnStateChanged() = 0;
    virtual void Inject(ServicesManager& servicesManager) = 0;
    virtual platform::Task<bool> Initialize() = 0;
    virtual platform::Task<ValueResult<PlayerIdentity>> GetPlayer() = 0;
    // The value says whether a user is signed in afterwards.
    virtual platform::Task<ValueResult<bool>> Connect(SignInInteractivity signInInteractivity) = 0;
    // Fire-and-forget.
    virtual void Disconnect() = 0;
};

// Declared so the start-up check can name the sign-in behaviours.
HF_TYPE(IAuthenticationBehaviour, "Services.Device.IAuthenticationBehaviour", HF_NO_BASES, .module = "Services")

} // namespace services
