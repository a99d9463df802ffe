/*
 * Turns a behaviour id into a new instance by exact comparison; the dummy branch exists only
 * without NDEBUG, so otherwise its id ends at null.
 */
#include "services/billing/BillingBehaviours.h"

#include "services/billing/DummyBillingBehaviour.h"
#include "services/billing/store/EngineBillingBehaviour.h"

namespace services {

std::unique_ptr<BillingBehaviourBase> MakeBillingBehaviour(std::string_view id) {
#ifndef NDEBUG
    if (id == DummyBillingBehaviour::kBehaviourId) return std::make_unique<DummyBillingBehaviour>();
#endif
    if (id == EngineBillingBehaviour::kBehaviourId) return std::make_unique<EngineBillingBehaviour>();
    return nullptr;
}

} // namespace services
