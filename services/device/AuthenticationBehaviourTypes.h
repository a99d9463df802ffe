#pragma once
// The authentication manager's candidate behaviours, one of each, in the
// order the first that serves the configured provider is chosen: the
// app-platform pair, the alternative store, the platform-pack pair, the dummy.

#include <memory>
#include <vector>

#include "services/device/AuthenticationBehaviourBase.h"

namespace services {

struct AuthenticationBehaviourTypes {
    static std::vector<std::unique_ptr<AuthenticationBehaviourBase>> MakeCandidates();
};

} // namespace services
