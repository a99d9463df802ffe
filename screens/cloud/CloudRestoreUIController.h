#pragma once
// Offers the newest cloud snapshot to a player who is not connected while the
// cloud holds snapshots of this game: the message popup asks; confirming shows
// the code popup, cancelling there asks again; typing the code and confirming
// loads the snapshot. Declining the ask uploads the local state instead. The
// wait panel shows while a call runs.
//
// The check runs when the view is shown, when the cloud service becomes ready
// and when the connection changes (where it stops, the player being
// connected). A connected player, or a game without a cloud service, sees
// nothing.
//
// A restore replaces the stored state under a running game, whose scene
// models hold the old one. So once the snapshot is loaded (the cloud
// controller's restore handlers have reloaded the live preferences and state
// managers), the preferences store is committed and the game goes back through
// the start scene before any save point: the gameplay scene is loaded anew and
// its models read the restored state instead of writing the old one over it.

#include <string>
#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/WeakRef.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/GameSnapshot.h"
#include "services/controllers/ServiceWaitPanel.h"
#include "screens/cloud/CloudPopupRequest.h"

namespace ui {

class CloudMessagePopup;
class CloudCodeConfirmPopup;


class CloudRestoreUIController : public framework::UIPanel, public framework::IControllerHandler<services::CloudController> {
    HF_TYPE_BODY(CloudRestoreUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<services::CloudController>(*this); }

    // For the code popup.
    CloudPopupRequest restoreRequest;
    // For the message popup.
    CloudPopupRequest askRequest;
    // The scene the game goes back through after a restore.
    std::string startSceneName = "InitializationScene";

    const std::vector<services::GameSnapshot>& Snapshots() const { return snapshots_; }
    // The running check or popup action; completed when there is none (tests).
    const platform::Task<void>& Running() const { return running_; }

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Follows the connection and the cloud service while shown.
    void Follow();
    void StartCheck();
    platform::Task<void> CheckSaves();
    void Run(platform::Task<void> task);
    void AskConfirmed();
    platform::Task<void> AskDeclined();
    platform::Task<void> RestoreConfirmed();
    void RestoreCancelled();
    void ShowWait(bool shown);
    void ShowAsk();

    platform::WeakRef<CloudMessagePopup> messagePopup_;
    platform::WeakRef<CloudCodeConfirmPopup> codePopup_;
    platform::WeakRef<services::ServiceWaitPanel> waitPanel_;
    std::vector<services::GameSnapshot> snapshots_;
    platform::Connection changedConnection_;
    platform::Connection serviceConnection_;
    bool initialized_ = false;
    platform::Task<void> running_ = platform::CompletedTask();
};
HF_TYPE(CloudRestoreUIController, "Scripts.UI.Cloud.CloudRestoreUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(CloudRestoreUIController, framework::UIPanel, restoreRequest, askRequest, startSceneName)

} // namespace ui
