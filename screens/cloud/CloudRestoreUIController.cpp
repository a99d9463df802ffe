/*
 * Runs the restore dialogue as a chain of short tasks: a check fetches the saves, a non-empty
 * result opens the message popup, and each button answer starts the next step or leads back to the
 * question. The checks and the two answers that call the cloud go through Run, which keeps the
 * latest task in running_. Initialize must come before a check can do anything, as it finds the
 * panels and wires the buttons. After a suspension the code reads the liveness token before it
 * touches a member again.
 */
#include "screens/cloud/CloudRestoreUIController.h"

#include <exception>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/views/UIContainer.h"
#include "game/core/events/GameEvents.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "screens/cloud/CloudCodeConfirmPopup.h"
#include "screens/cloud/CloudMessagePopup.h"

namespace ui {

namespace {
constexpr std::string_view kTag = "[CloudRestoreUIController]";
}

void CloudRestoreUIController::Initialize() {
    UIPanel::Initialize();
    if (framework::UIContainer* parent = Parent()) {
        messagePopup_ = parent->FindPanel<CloudMessagePopup>();
        codePopup_ = parent->FindPanel<CloudCodeConfirmPopup>();
        waitPanel_ = parent->FindPanel<services::ServiceWaitPanel>();
    }
    auto alive = LivenessToken();
    askRequest.OnConfirm.AddListener({this, &CloudRestoreUIController::AskConfirmed});
    // The token is captured by value, so it can be read even when the controller is gone; the test
    // comes first because making the task already uses this.
    askRequest.OnCancel.AddListener(std::function<void()>([this, alive] {
        if (alive->load()) Run(AskDeclined());
    }));
    restoreRequest.OnConfirm.AddListener(std::function<void()>([this, alive] {
        if (alive->load()) Run(RestoreConfirmed());
    }));
    restoreRequest.OnCancel.AddListener({this, &CloudRestoreUIController::RestoreCancelled});
    initialized_ = true;
    // Shown before its tree was initialised: the check it skipped then.
    if (IsActive()) {
        Follow();
        StartCheck();
    }
}

void CloudRestoreUIController::Subscribe() {
    UIPanel::Subscribe();
    if (initialized_) StartCheck();
    Follow();
}

void CloudRestoreUIController::Follow() {
    services::CloudController* cloud = GetController();
    // The service connection doubles as the mark that following is on, so a second call adds no
    // second pair of handlers. Unsubscribe clears it, and the next showing connects again.
    if (!cloud || serviceConnection_.Connected()) return;
    if (services::CloudModel* model = cloud->Model())
        changedConnection_ = model->Changed.Connect([this, cloud] {
            if (cloud->Model()->State() == services::CloudConnectionState::Connected) StartCheck();
        });
    serviceConnection_ = cloud->OnChangeState().Connect([this](services::ServiceState state) {
        if (state == services::ServiceState::Success) StartCheck();
    });
}

void CloudRestoreUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    changedConnection_.Disconnect();
    serviceConnection_.Disconnect();
}

void CloudRestoreUIController::Run(platform::Task<void> task) {
    running_ = std::move(task);
    platform::FireAndForget(running_, kTag);
}

void CloudRestoreUIController::StartCheck() {
    if (!initialized_) return;
    Run(CheckSaves());
}

void CloudRestoreUIController::ShowWait(bool shown) {
    if (services::ServiceWaitPanel* wait = waitPanel_.Get()) wait->SetActive(shown);
}

void CloudRestoreUIController::ShowAsk() {
    CloudMessagePopup* popup = messagePopup_.Get();
    if (!popup) return;
    popup->SetActive(true);
    popup->Show();
    // Hands over the request with this controller as its holder, so the popup's buttons reach the
    // listeners added in Initialize only while the controller lives.
    popup->Initialize(askRequest, *this);
}

platform::Task<void> CloudRestoreUIController::CheckSaves() {
    auto alive = LivenessToken();
    services::CloudController* cloud = GetController();
    // No controller counts as the Null state, which is logged and then ends the check at the guard
    // below.
    const services::ServiceState state = cloud ? cloud->State() : services::ServiceState::Null;
    platform::Log::Info("Cloud State " + std::to_string(static_cast<int>(state)), this);
    services::CloudModel* model = cloud ? cloud->Model() : nullptr;
    if (state != services::ServiceState::Success || !model ||
        model->State() != services::CloudConnectionState::NotConnected)
        co_return;
    try {
        ShowWait(true);
        // Emptied before the fetch, so after a failed one Snapshots() returns nothing rather than
        // the previous result.
        snapshots_.clear();
        std::vector<services::GameSnapshot> found = co_await cloud->FetchSaves();
        // The view may be destroyed while the fetch is suspended; its members, the wait panel
        // reference included, must not be touched then.
        if (!alive->load()) co_return;
        snapshots_.insert(snapshots_.end(), found.begin(), found.end());
        ShowWait(false);
        if (snapshots_.empty()) co_return;
        // Connected meanwhile (the button, say): nothing to offer.
        services::CloudController* now = GetController();
        if (!now || !now->Model() || now->Model()->State() != services::CloudConnectionState::NotConnected) co_return;
        ShowAsk();
    } catch (const std::exception& error) {
        // The fetch can also fail after the view's end, and then neither the log context nor the
        // wait panel may be used.
        if (alive->load()) {
            platform::Log::Exception(error, this);
            ShowWait(false);
        }
    }
}

void CloudRestoreUIController::AskConfirmed() {
    if (CloudMessagePopup* popup = messagePopup_.Get()) popup->SetActive(false);
    CloudCodeConfirmPopup* code = codePopup_.Get();
    if (!code) return;
    code->SetActive(true);
    code->Initialize(restoreRequest, *this);
}

platform::Task<void> CloudRestoreUIController::AskDeclined() {
    auto alive = LivenessToken();
    if (CloudMessagePopup* popup = messagePopup_.Get()) popup->SetActive(false);
    ShowWait(true);
    if (services::CloudController* cloud = GetController()) co_await cloud->SaveAsync(false);
    if (alive->load()) ShowWait(false);
}

platform::Task<void> CloudRestoreUIController::RestoreConfirmed() {
    auto alive = LivenessToken();
    if (CloudCodeConfirmPopup* code = codePopup_.Get()) code->SetActive(false);
    ShowWait(true);
    bool loaded = false;
    if (services::CloudController* cloud = GetController()) loaded = co_await cloud->LoadLast();
    if (!alive->load()) co_return;
    ShowWait(false);
    services::CloudController* cloud = GetController();
    // False covers both a missing controller and a load that reported failure; the function ends
    // before the persist and the scene change.
    if (!loaded) {
        platform::Log::Warning(std::string(kTag) + " The cloud snapshot could not be restored; the local state stays",
                               this);
        co_return;
    }
    // The restore is on disk before anything else happens: a run killed now
    // starts with it.
    if (services::CloudModel* model = cloud ? cloud->Model() : nullptr)
        model->Persist();
    else
        platform::PlayerPrefs::Save();
    platform::Log::Info(std::string(kTag) + " Restored the cloud snapshot; back through " + startSceneName, this);
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr)
        bus->Publish(game::SceneLoadRequest(startSceneName, game::SceneLoadRequest::Mode::Single));
}

void CloudRestoreUIController::RestoreCancelled() {
    if (CloudCodeConfirmPopup* code = codePopup_.Get()) code->SetActive(false);
    // Cancelling the code returns to the question with the same askRequest, so no new fetch is
    // made.
    ShowAsk();
}

} // namespace ui
