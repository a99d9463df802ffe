#include "services/billing/BillingBehaviours.h"

#include "services/billing/DummyBillingBehaviour.h"

namespace services {

std::unique_ptr<BillingBehaviourBase> MakeBillingBehaviour(std::string_view id) {
#ifndef NDEBUG
    if (id == DummyBillingBehaviour::kBehaviourId) return std::make_unique<DummyBillingBehaviour>();
#endif
    (void)id;
    return nullptr;
}

} // namespace services
