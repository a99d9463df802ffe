#pragma once
// An achievements client whose outcomes a test scripts: each operation takes
// the next scripted outcome (the last one repeats; true when none) and every
// call is recorded as "Unlock <id>", "Reveal <id>", "Increment <id> <steps>",
// "ShowAchievementsScreen" or "LoadDescriptions". With `holdLoad` the
// descriptions wait for AnswerLoad.

#include <deque>
#include <optional>

#include "platform/device/AchievementsClient.h"

namespace platform {

class ScriptedAchievementsClient : public IAchievementsClient {
public:
    std::deque<bool> outcomes;
    std::vector<AchievementDescription> descriptions;
    std::vector<std::string> calls;
    bool holdLoad = false;

    void Unlock(const std::string& achievementId, Outcome outcome) override;
    void Reveal(const std::string& achievementId, Outcome outcome) override;
    void Increment(const std::string& achievementId, int stepsToAdd, Outcome outcome) override;
    void ShowAchievementsScreen() override { calls.push_back("ShowAchievementsScreen"); }
    void LoadDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) override;
    void AnswerLoad();

private:
    bool Next();
    std::function<void(std::vector<AchievementDescription>)> pendingLoad_;
};

}  // namespace platform
