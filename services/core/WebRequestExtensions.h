#pragma once
// Awaitable web requests for the services: the body text on success, or a
// WebRequestException carrying the error text, the body and the status.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"

namespace services {

class WebRequestException : public platform::Error {
public:
    WebRequestException(std::string message, std::int64_t responseCode)
        : platform::Error(std::move(message)), ResponseCode(responseCode) {}
    std::int64_t ResponseCode;
};

struct WebRequestExtensions {
    // Sends the request (which must stay alive until the task completes). A
    // failed request faults the task with the error text, "\n" and the body.
    static platform::Task<std::string> AsTask(platform::WebRequest& request);
    // The same with content as the UTF-8 JSON body, sent with the request's own
    // method (WebRequest::Post makes a POST without a body), and the header
    // "Content-Type: application/json" (also without content). A request that
    // already has a body cannot take content ("uploadHandler can't has value").
    static platform::Task<std::string> AsTask(platform::WebRequest& request, const std::optional<std::string>& content);
};

} // namespace services
