#include "services/core/WebRequestExtensions.h"

namespace services {

platform::Task<std::string> WebRequestExtensions::AsTask(platform::WebRequest& request) {
    co_await request.SendWebRequest();
    if (!request.error().empty())
        throw WebRequestException(request.error() + "\n" + request.text(), request.responseCode());
    co_return request.text();
}

platform::Task<std::string> WebRequestExtensions::AsTask(platform::WebRequest& request,
                                                         const std::optional<std::string>& content) {
    if (content && request.hasUploadBody())
        return platform::Task<std::string>::FromException(
            std::make_exception_ptr(platform::InvalidOperationError("uploadHandler can't has value")));
    request.SetRequestHeader("Content-Type", "application/json");
    return AsTask(request);
}

} // namespace services
