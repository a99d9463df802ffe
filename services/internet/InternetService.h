#pragma once
// Whether the network reaches the game's check endpoint, and the one place
// through which other services send a prepared request and wait for it.
//
// Its state doubles as the online indicator: a successful check sets Success
// (raised once when the answering attempt succeeds and once when the check
// ends), and any failed request sent through Request sets Failed. A check makes
// up to Attempts requests one after another; each gives up after the settings'
// timeout. After the first check, a new initialisation (a retry by the services
// manager) waits until AllowRecheck, which the no-internet popup calls.

#include <memory>
#include <optional>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/runtime/Task.h"
#include "services/core/Service.h"

namespace services {

class InternetService : public Service {
    HF_TYPE_BODY(InternetService)
public:
    static constexpr int kAttemptsWithoutSettings = 15;

    struct RequestResult {
        bool IsSuccess = false;
        platform::WebRequest* Request = nullptr;  // the finished request; the caller owns it
    };

    // Takes Url, Attempts and the timeout from InternetServiceSettings when the
    // collection has them, and allows plain http to the address it checks.
    // Without them it checks the default address up to 15 times but is not
    // necessary (unless its settings entry says so): a build that names no
    // endpoint does not hold its start-up on one.
    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    // True when one of the attempts got an answer. Callers that come while a
    // check runs share it.
    platform::Task<bool> CheckInternet();
    // Lets the next initialisation run a check.
    void AllowRecheck();
    // Sends the request (which must stay alive until the task completes) and
    // waits for it; a failure of any kind marks this service Failed.
    platform::Task<RequestResult> Request(platform::WebRequest& request);

    const std::string& Url() const { return url_; }
    int Attempts() const { return attempts_; }
    int TimeoutSeconds() const { return timeoutSeconds_; }

protected:
    bool IsNecessaryByDefault() const override { return necessary_; }

private:
    platform::Task<bool> InitializeProcess();
    platform::Task<bool> CheckInternetHandle();

    std::string url_;
    int attempts_ = kAttemptsWithoutSettings;
    int timeoutSeconds_ = 10;
    bool necessary_ = true;
    bool ready_ = true;
    std::optional<platform::TaskCompletionSource<void>> readySignal_;
    platform::Task<bool> currentCheck_;
};

HF_TYPE(InternetService, "Services.Internet.InternetService", HF_BASES(Service), .module = "Services")

} // namespace services
