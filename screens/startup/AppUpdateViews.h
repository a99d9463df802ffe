#pragma once
// The in-app update's controller and its views on the start-up screen:
// - the popup: shown while an available update waits for the player to start
//   it (settings with UsedActionRequired), hidden once it runs; without it
//   the start would wait for ever;
// - the button: starts the update;
// - the size label: the download size in whole mebibytes, "0 MB" before the
//   store has answered.

#include <string>

#include "framework/models/EmptyModel.h"
#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "platform/runtime/WeakRef.h"
#include "screens/startup/StartupGateViews.h"
#include "services/controllers/ServiceController.h"
#include "services/device/AppUpdateService.h"

namespace platform {
class Button;
class Text;
}

namespace ui {

class AppUpdateController : public services::ServiceController<services::AppUpdateService, framework::EmptyModel> {
    HF_TYPE_BODY(AppUpdateController)
public:
    services::IAppUpdateService* UpdateService() const { return Service(); }
    // Whether the service waits for the player on this state.
    bool WaitsForPlayer(services::ServiceState state) const;
};
HF_TYPE(AppUpdateController, "Scripts.Services.AppUpdateController",
        HF_BASES(services::ServiceController<services::AppUpdateService, framework::EmptyModel>), .module = "Game")

class AppUpdatePopup : public GateViewOf<AppUpdateController> {
    HF_TYPE_BODY(AppUpdatePopup)
public:
    void ApplyState(services::ServiceState state) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void ConnectButtons(bool) override {}

private:
    platform::Connection info_;
};
HF_TYPE(AppUpdatePopup, "Scripts.Services.AppUpdatePopup", HF_BASES(StartupGateView), .module = "Game")
HF_RECORD_DERIVED(AppUpdatePopup, StartupGateView)

class AppUpdateButton : public framework::UIPanel, public framework::IControllerHandler<AppUpdateController> {
    HF_TYPE_BODY(AppUpdateButton)
public:
    // Its own object's button when not set.
    platform::WeakRef<platform::Button> button;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<AppUpdateController>(*this); }
    void Click();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Button* TheButton();
};
HF_TYPE(AppUpdateButton, "Scripts.Services.AppUpdateButton", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AppUpdateButton, framework::UIPanel, button)

class AppUpdateSizeLabel : public framework::UIPanel, public framework::IControllerHandler<AppUpdateController> {
    HF_TYPE_BODY(AppUpdateSizeLabel)
public:
    // Its own object's text when not set.
    platform::WeakRef<platform::Text> text;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<AppUpdateController>(*this); }
    // "<whole mebibytes> MB"; "0 MB" without an answer.
    static std::string SizeText(const services::AppUpdateInfoHolder& holder);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Connection info_;
};
HF_TYPE(AppUpdateSizeLabel, "Scripts.Services.AppUpdateSizeLabel", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AppUpdateSizeLabel, framework::UIPanel, text)

void RegisterAppUpdateTypes(platform::TypeRegistry& registry);
void RegisterAppUpdateComponents();

} // namespace ui
