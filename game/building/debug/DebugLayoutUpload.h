#pragma once
// Sends the stored base layout to a developer's endpoint, so a tester's base
// can be looked at elsewhere. The layout goes in the body of an HTTPS POST,
// with the game's version, and nothing that names the player; an address that
// is empty sends nothing, one that is not https is refused. The status the
// panel shows follows the request: "Sending…" while it runs, then what it
// really came to. The upload owns its request: dropping it aborts the request.

#include <memory>
#include <string>

namespace platform {
class WebRequest;
}

namespace game {

class DebugLayoutUpload {
public:
    static constexpr const char* kSending = "Sending…";
    static constexpr const char* kSent = "Collection has been sent";
    static constexpr const char* kNoEndpoint = "No layout endpoint is set: nothing sent";
    static constexpr const char* kNotHttps = "The layout endpoint must be an https address: nothing sent";
    static constexpr const char* kBusy = "A layout is being sent already";

    DebugLayoutUpload();
    ~DebugLayoutUpload();

    // Starts the request; answers the status to show and whether it was sent.
    bool Send(const std::string& endpoint, const std::string& version, const std::string& layout, std::string& status);
    // Once the request is done: its outcome as the status to show (and
    // success), and the request is dropped. Nothing while it runs or without one.
    bool TakeOutcome(std::string& status, bool& success);
    bool IsSending() const { return request_ != nullptr; }

    // The POST body: the version and the layout, form-encoded.
    static std::string Body(const std::string& version, const std::string& layout);

private:
    std::unique_ptr<platform::WebRequest> request_;
};

} // namespace game
