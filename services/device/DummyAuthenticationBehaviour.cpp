#include "services/device/DummyAuthenticationBehaviour.h"

#include "platform/runtime/TaskUtilities.h"

namespace services {

DummyAuthenticationBehaviour::DummyAuthenticationBehaviour() = default;

DummyAuthenticationBehaviour::~DummyAuthenticationBehaviour() {
    *alive_ = false;
    CancelPending();
    stop_.Cancel();
}

void DummyAuthenticationBehaviour::CancelPending() {
    // The cancelled wait may resume the loop at once: the source must not be
    // the member the loop resets.
    if (!pending_) return;
    platform::CancellationTokenSource source = std::move(*pending_);
    pending_.reset();
    source.Cancel();
}

platform::Task<bool> DummyAuthenticationBehaviour::Initialize() { co_return true; }

bool DummyAuthenticationBehaviour::IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* errors) {
    if (errors) errors->clear();
    return false;
}

void DummyAuthenticationBehaviour::Connect() {
    if (IsConnecting()) return;
    SetIsAuthorized(false);
    SetIsConnecting(true);
    onConnectingChanged_.Invoke(true);
    if (!loop_.Valid() || loop_.IsCompleted()) loop_ = Loop();
}

void DummyAuthenticationBehaviour::Disconnect() {
    SetIsAuthorized(false);
    // The sign-out is heard before the cancelled wait ends the sign-in (which
    // may happen at once, inside CancelPending).
    onAuthorizationChanged_.Invoke(false);
    CancelPending();
}

platform::Task<void> DummyAuthenticationBehaviour::Loop() {
    std::shared_ptr<bool> alive = alive_;
    while (*alive) {
        if (!IsConnecting()) {
            try {
                co_await platform::Delay(kPollMilliseconds, stop_.Token());
            } catch (const platform::OperationCanceledError&) {
                co_return;
            }
            continue;
        }
        SetIsAuthorized(false);
        pending_.emplace();
        platform::CancellationToken token = pending_->Token();
        bool cancelled = false;
        try {
            co_await platform::Delay(kSignInMilliseconds, token);
        } catch (const platform::OperationCanceledError&) {
            cancelled = true;
        }
        if (!*alive) co_return;
        pending_.reset();
        SetIsConnecting(false);
        if (cancelled) {
            // Signed out while signing in: the sign-in ends, unauthorized.
            onConnectingChanged_.Invoke(false);
            continue;
        }
        SetIsAuthorized(true);
        onConnectingChanged_.Invoke(false);
        onAuthorizationChanged_.Invoke(true);
    }
}

} // namespace services
