/*
 * Each NextFrame call waits one manager frame and tells whether waiting may go on. Bind has to
 * come first, since without a manager NextFrame answers false at once.
 */
#include "services/device/PlayerAnswerWait.h"

#include "platform/device/PromptAvailability.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"

namespace services {

void PlayerAnswerWait::Bind(ServicesManager& manager) {
    manager_ = &manager;
    managerAlive_ = manager.Liveness();
}

void PlayerAnswerWait::LogOnce(std::string_view tag, std::string_view what, std::string_view withoutWindow) {
    if (logged_) return;
    logged_ = true;
    std::string text = std::string(tag) + " The start-up waits for " + std::string(what);
    if (platform::PromptAvailability::PlayerCanAnswer())
        platform::Log::Info(text);
    else
        platform::Log::Warning(text + "; this run has no window to ask in (" + std::string(withoutWindow) + ")");
}

platform::Task<bool> PlayerAnswerWait::NextFrame(std::shared_ptr<std::atomic<bool>> serviceAlive) {
    if (!manager_ || !managerAlive_ || !*managerAlive_) co_return false;
    // The local copy lives in the coroutine frame, so the check after the await reads no member of
    // this object, which may be gone by then.
    std::shared_ptr<const bool> managerAlive = managerAlive_;
    co_await manager_->NextFrame();
    co_return serviceAlive->load() && *managerAlive;
}

} // namespace services
