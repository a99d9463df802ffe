#pragma once
// Earlier purchases handed out one at a time: each Next() gives the next
// purchase, or none at the end. Nothing is fetched before the first Next().

#include <functional>
#include <optional>
#include <utility>

#include "platform/runtime/Task.h"
#include "services/billing/PurchaseData.h"

namespace services {

class PurchaseSequence {
public:
    using NextFunction = std::function<platform::Task<std::optional<PurchaseData>>()>;

    // The empty sequence.
    PurchaseSequence() = default;
    explicit PurchaseSequence(NextFunction next) : next_(std::move(next)) {}

    platform::Task<std::optional<PurchaseData>> Next() {
        if (!next_) return platform::Task<std::optional<PurchaseData>>::FromResult(std::nullopt);
        return next_();
    }

private:
    NextFunction next_;
};

} // namespace services
