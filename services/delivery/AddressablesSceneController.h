#pragma once
// Follows the content operations the delivery service announces: each
// started operation is in progress until the service announces its end; every
// frame each one's download status is read: while its download runs it has a
// progress entry, once the download is done it is loading (no entry).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/models/EmptyModel.h"
#include "platform/device/ContentSystem.h"
#include "platform/runtime/Event.h"
#include "services/controllers/SceneServiceController.h"
#include "services/delivery/AssetDeliveryService.h"

namespace services {

struct DownloadProgress {
    std::string debugName;
    float percent = 0;
    bool isDone = false;
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
};

class AddressablesSceneController : public SceneServiceController<AssetDeliveryService, framework::EmptyModel> {
    HF_TYPE_BODY(AddressablesSceneController)
public:
    const std::set<platform::ContentHandle>& AsyncOperationHandles() const { return operations_; }
    const std::set<platform::ContentHandle>& LoadingOperationHandles() const { return loading_; }
    std::vector<DownloadProgress> DownloadStatuses() const;
    std::size_t OperationsCount() const { return operations_.size(); }

    void Update() override;
    void Unsubscribe() override;

protected:
    void InjectHandler() override;
    void DisposeServiceControllerHandler() override;

private:
    void OnStarted(const platform::ContentHandle& handle);
    void OnCompleted(const platform::ContentHandle& handle);

    std::set<platform::ContentHandle> operations_;
    std::set<platform::ContentHandle> loading_;
    std::map<platform::ContentHandle, DownloadProgress> progress_;
    platform::Connection started_, completed_;
};
HF_TYPE(AddressablesSceneController, "Services.AssetDelivery.AddressablesSceneController",
        HF_BASES(services::SceneServiceController<services::AssetDeliveryService, framework::EmptyModel>),
        .module = "Services")

}  // namespace services
