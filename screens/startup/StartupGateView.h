#pragma once
// The base of the start-up gates' popups. The view sits on an object that
// stays active and shows its popup (the panel's target, a child) by the state
// of the gate service its controller follows: ApplyState decides. While the
// view is enabled it hears the state changes and its buttons; disabling it
// drops both, so enabling it again leaves one handler each.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "services/core/ServiceState.h"

namespace ui {

class StartupGateView : public framework::UIPanel {
    HF_TYPE_BODY(StartupGateView)
public:
    // Shows or hides the popup for the state; the subclass's rule.
    virtual void ApplyState(services::ServiceState state) = 0;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // The bound controller's state change event and state; null and Null without one.
    virtual platform::Event<services::ServiceState>* StateEvent() const = 0;
    virtual services::ServiceState CurrentState() const = 0;
    virtual bool HasController() const = 0;
    virtual void ConnectButtons(bool connect) = 0;

private:
    void Refresh();

    platform::Connection state_;
};
HF_TYPE(StartupGateView, "Scripts.Services.StartupGateView", HF_BASES(framework::UIPanel), .module = "Game",
        .creatable = false)
HF_RECORD_DERIVED(StartupGateView, framework::UIPanel)

} // namespace ui
