/*
 * Sends one layout at a time and reports how it went. Send checks, encodes and starts the request,
 * and the caller then polls TakeOutcome until it returns true. The held request itself marks the
 * upload as busy, so further sends are refused until that outcome is taken.
 */
#include "game/building/debug/DebugLayoutUpload.h"

#include <string_view>

#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"

namespace game {

DebugLayoutUpload::DebugLayoutUpload() = default;
// Defined here, where WebRequest is a complete type, because the unique_ptr member needs that to
// delete it.
DebugLayoutUpload::~DebugLayoutUpload() = default;

std::string DebugLayoutUpload::Body(const std::string& version, const std::string& layout) {
    platform::WebForm form;
    form.AddField("v", version);
    form.AddField("p", layout);
    return form.Encode();
}

bool DebugLayoutUpload::Send(const std::string& endpoint, const std::string& version, const std::string& layout,
                             std::string& status) {
    if (request_) {
        status = kBusy;
        return false;
    }
    if (endpoint.empty()) {
        status = kNoEndpoint;
        return false;
    }
    if (std::string_view(endpoint).substr(0, 8) != "https://") {
        status = kNotHttps;
        return false;
    }
    const std::string body = Body(version, layout);
    std::vector<std::byte> bytes(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) bytes[i] = static_cast<std::byte>(body[i]);
    request_ = platform::WebRequest::PostRaw(endpoint, std::move(bytes), platform::WebForm::kContentType);
    request_->SendWebRequest();
    status = kSending;
    return true;
}

bool DebugLayoutUpload::TakeOutcome(std::string& status, bool& success) {
    if (!request_ || !request_->isDone()) return false;
    success = request_->result() == platform::WebRequest::Result::Success;
    if (success) {
        status = kSent;
    } else {
        status = "Sending failed: " + (request_->error().empty() ? std::string(platform::ToString(request_->result()))
                                                                   : request_->error());
        // A response code of 500 adds " (500)"; 0 or less adds nothing.
        if (request_->responseCode() > 0) status += " (" + std::to_string(request_->responseCode()) + ")";
    }
    request_.reset();
    return true;
}

} // namespace game
