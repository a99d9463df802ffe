#pragma once
// The game services' achievements as the game reaches them: unlock, reveal,
// add steps, open the achievements screen and list the descriptions. Each
// outcome arrives through a callback, on the main thread.
//
// One client per process, set by whoever builds the device's services (the
// desktop store, or a fake in tests); none until then.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AchievementDescription {
    std::string id;
    std::string unachievedDescription;
    std::string achievedDescription;
    std::uint64_t points = 0;
};

class IAchievementsClient {
public:
    using Outcome = std::function<void(bool)>;
    virtual ~IAchievementsClient() = default;
    virtual void Unlock(const std::string& achievementId, Outcome outcome) = 0;
    virtual void Reveal(const std::string& achievementId, Outcome outcome) = 0;
    virtual void Increment(const std::string& achievementId, int stepsToAdd, Outcome outcome) = 0;
    virtual void ShowAchievementsScreen() = 0;
    virtual void LoadDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) = 0;
};

class AchievementsClients {
public:
    static std::shared_ptr<IAchievementsClient> Current();
    static void Set(std::shared_ptr<IAchievementsClient> client);
};

}  // namespace platform
