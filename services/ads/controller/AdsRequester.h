#pragma once
// The seam between the generic ad controllers and an SDK's ads behaviour: a
// requester runs one load-and-show cycle of one ad, a provider makes and takes
// back requesters. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "services/core/Result.h"

namespace services {

template <class TResponse>
class IAdsRequester {
public:
    virtual ~IAdsRequester() = default;
    // Success: the ad is loaded. On failure the data is true when another
    // attempt may succeed. A load stopped through the token ends cancelled.
    virtual platform::Task<ValueResult<bool>> Load(platform::CancellationToken token) = 0;
    // Whether the ad was shown; the data is the show's outcome.
    virtual platform::Task<ValueResult<TResponse>> Show() = 0;
    // Completes when the shown ad is over, with what it earned.
    virtual platform::Task<ValueResult<TResponse>> Reward() = 0;
    // Cancels the requester's pending work.
    virtual platform::Task<ValueResult<TResponse>> Cancel() = 0;
};

template <class TRequest, class TResponse>
class IAdsRequesterProvider {
public:
    using Requester = std::shared_ptr<IAdsRequester<TResponse>>;
    virtual ~IAdsRequesterProvider() = default;
    // A loaded ad may be shown again and again; its requester stays registered.
    virtual bool CanShowMultiple() const = 0;
    // A released requester stays registered, so a later Cancel still reaches it.
    virtual bool CanCancelAfterShow() const = 0;
    virtual Requester CreateRequester(const TRequest& request) = 0;
    virtual void ReleaseRequester(const Requester& requester) = 0;
};

// The controllers' misuse errors: the fixed message, and the request's text
// as the parameter it is about.
class AdsArgumentError : public platform::ArgumentError {
public:
    AdsArgumentError(const std::string& message, std::string paramName)
        : platform::ArgumentError(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// The text form of a request in messages and logs: its ToString(), through a
// pointer when the request is one, or the text itself.
template <class TRequest>
std::string AdRequestText(const TRequest& request) {
    if constexpr (std::is_pointer_v<TRequest>)
        return request ? std::string(request->ToString()) : std::string();
    else if constexpr (std::is_convertible_v<const TRequest&, std::string_view>)
        return std::string(std::string_view(request));
    else
        return std::string(request.ToString());
}

} // namespace services
