#pragma once
// A popup's hold on the request it was shown with. The request belongs to the
// view that asked for the popup, so it reads as none once that view is gone,
// and the popup's buttons then raise nothing.

#include <atomic>
#include <memory>

#include "platform/runtime/Object.h"
#include "screens/cloud/CloudPopupRequest.h"

namespace ui {

class CloudPopupRequestLink {
public:
    void Keep(CloudPopupRequest& request, const platform::Object& holder) {
        request_ = &request;
        holderAlive_ = holder.LivenessToken();
    }
    CloudPopupRequest* Get() const { return request_ && holderAlive_ && holderAlive_->load() ? request_ : nullptr; }
    void Confirm() const {
        if (CloudPopupRequest* request = Get()) request->OnConfirm.Invoke();
    }
    void Cancel() const {
        if (CloudPopupRequest* request = Get()) request->OnCancel.Invoke();
    }

private:
    CloudPopupRequest* request_ = nullptr;
    std::shared_ptr<std::atomic<bool>> holderAlive_;
};

} // namespace ui
