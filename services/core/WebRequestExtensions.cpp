/*
 * Turns a web request into a task for its body text; the overload with content prepares body and
 * header, then hands over to the plain one.
 */
#include "services/core/WebRequestExtensions.h"

#include <vector>

namespace services {

platform::Task<std::string> WebRequestExtensions::AsTask(platform::WebRequest& request) {
    co_await request.SendWebRequest();
    if (!request.error().empty())
        throw WebRequestException(request.error() + "\n" + request.text(), request.responseCode());
    co_return request.text();
}

platform::Task<std::string> WebRequestExtensions::AsTask(platform::WebRequest& request,
                                                         const std::optional<std::string>& content) {
    if (content) {
        // The error travels in the returned task, so the caller meets it on awaiting, like a
        // failed request.
        if (request.hasUploadBody())
            return platform::Task<std::string>::FromException(
                std::make_exception_ptr(platform::InvalidOperationError("uploadHandler can't has value")));
        const auto* bytes = reinterpret_cast<const std::byte*>(content->data());
        // Empty but present content still sets a body.
        request.SetUploadBody(std::vector<std::byte>(bytes, bytes + content->size()), "application/json");
    }
    request.SetRequestHeader("Content-Type", "application/json");
    return AsTask(request);
}

} // namespace services
