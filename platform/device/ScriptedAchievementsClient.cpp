/*
 * Answers achievement calls synchronously from a queue of scripted results: an operation logs
 * itself, draws one result through a shared helper and runs the caller's callback before it
 * returns. Loading descriptions draws no result; it answers at once or parks its callback until
 * AnswerLoad.
 */
#include "platform/device/ScriptedAchievementsClient.h"

namespace platform {

bool ScriptedAchievementsClient::Next() {
    if (outcomes.empty()) return true;
    const bool outcome = outcomes.front();
    // The last entry is kept, so {false, true} yields false, true, true and so on.
    if (outcomes.size() > 1) outcomes.pop_front();
    return outcome;
}

void ScriptedAchievementsClient::Unlock(const std::string& achievementId, Outcome outcome) {
    calls.push_back("Unlock " + achievementId);
    // Drawn even when no callback was given, so such a call still uses up a scripted entry.
    const bool result = Next();
    if (outcome) outcome(result);
}

void ScriptedAchievementsClient::Reveal(const std::string& achievementId, Outcome outcome) {
    calls.push_back("Reveal " + achievementId);
    const bool result = Next();
    if (outcome) outcome(result);
}

void ScriptedAchievementsClient::Increment(const std::string& achievementId, int stepsToAdd, Outcome outcome) {
    calls.push_back("Increment " + achievementId + " " + std::to_string(stepsToAdd));
    const bool result = Next();
    if (outcome) outcome(result);
}

void ScriptedAchievementsClient::LoadDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) {
    calls.push_back("LoadDescriptions");
    if (holdLoad) {
        pendingLoad_ = std::move(callback);
        return;
    }
    if (callback) callback(descriptions);
}

void ScriptedAchievementsClient::AnswerLoad() {
    auto callback = std::move(pendingLoad_);
    // Emptied before the call, so a callback that starts another held load keeps its new entry,
    // and a repeated AnswerLoad does nothing.
    pendingLoad_ = nullptr;
    if (callback) callback(descriptions);
}

}  // namespace platform
