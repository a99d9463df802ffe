#pragma once
// The billing behaviours content can name, by id.

#include <memory>
#include <string_view>

#include "services/billing/BillingBehaviourBase.h"

namespace services {

// Whether this build has the behaviours that grant purchases without a store.
#ifdef NDEBUG
inline constexpr bool kBillingDevelopmentBehaviours = false;
#else
inline constexpr bool kBillingDevelopmentBehaviours = true;
#endif

// A new behaviour for the id; null for the empty id and for an id this build
// does not make ("Dummy" in a release build).
std::unique_ptr<BillingBehaviourBase> MakeBillingBehaviour(std::string_view id);

} // namespace services
