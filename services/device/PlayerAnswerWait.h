#pragma once
// The frame-by-frame wait of a start-up gate for the player's answer (the
// agreement, the free-space retry, the sign-in choice), and its one log line
// a run that says which gate holds the start: information while a window can
// ask the player, a warning when nobody can answer.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Task.h"

namespace services {

class ServicesManager;

class PlayerAnswerWait {
public:
    void Bind(ServicesManager& manager);
    // Logs the first time a run waits; `what` says what is awaited.
    void LogOnce(std::string_view tag, std::string_view what, std::string_view withoutWindow);
    // One frame; false when the waiting service or the manager is gone.
    platform::Task<bool> NextFrame(std::shared_ptr<std::atomic<bool>> serviceAlive);

private:
    ServicesManager* manager_ = nullptr;
    std::shared_ptr<const bool> managerAlive_;
    bool logged_ = false;
};

} // namespace services
