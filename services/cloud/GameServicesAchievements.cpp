/*
 * Passes achievement calls to a client after checking the sign-in. Inject reads the settings and
 * may build a desktop client, and Client picks between that one and the platform's on each call.
 * IsAuthenticated is the shared gate: it also requires a client, which is why the operations use
 * Client() without a null check. Initialize only loads the descriptions and logs them.
 */
#include "services/cloud/GameServicesAchievements.h"

#include "platform/device/DesktopAchievementsClient.h"
#include "platform/device/GameServicesPlatform.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"

namespace services {

GameServicesAchievements::GameServicesAchievements() = default;
GameServicesAchievements::~GameServicesAchievements() = default;

void GameServicesAchievements::Inject(ServicesManager& servicesManager) {
    Service::Inject(servicesManager);
    const ServiceSettingsCollection* collection = servicesManager.SettingsCollection();
    const ServiceSettings* entry = collection ? collection->Find<GameServicesAchievements>() : nullptr;
    const AchievementsSettings* settings = entry ? entry->GetBehaviour<AchievementsSettings>() : nullptr;
    // Points into the settings object instead of copying, so the list is valid only as long as
    // that object. A missing collection, entry or behaviour leaves it null.
    list_ = settings ? &settings->List : nullptr;
    // The list is already set by now, so returning here only skips the desktop client. That client
    // needs a descriptions file, an engine for the directories, and no client from the platform.
    if (platform::AchievementsClients::Current() || !settings || settings->Descriptions.empty() ||
        !platform::Engine::CurrentOrNull())
        return;
    const auto& options = platform::Engine::Current().Options();
    // Descriptions come from the content directory, progress goes to the data directory: an empty
    // StoreFile gives dataDir/achievements.json.
    const std::string store = settings->StoreFile.empty() ? "achievements.json" : settings->StoreFile;
    ownClient_ = std::make_shared<platform::DesktopAchievementsClient>(options.contentDir / settings->Descriptions,
                                                                       options.dataDir / store);
}

std::shared_ptr<platform::IAchievementsClient> GameServicesAchievements::Client() const {
    // Asked on every call, so a platform client set after Inject takes over from the service's
    // own.
    if (auto device = platform::AchievementsClients::Current()) return device;
    return ownClient_;
}

bool GameServicesAchievements::IsAuthenticated() const {
    platform::GameServicesPlatform* games = platform::GameServicesPlatform::Instance();
    // One warning covers three cases: no platform, no signed-in user, no client. Each false answer
    // logs it, so this is not a silent query.
    if (games && games->IsAuthenticated() && Client()) return true;
    platform::Log::Warning(
        "GameServicesAchievements: the game services are not signed in; sign in through Initialize() first", this);
    return false;
}

void GameServicesAchievements::ShowAchievements() {
    if (IsAuthenticated()) Client()->ShowAchievementsScreen();
}

void GameServicesAchievements::Unlock(const std::string& achievementId, Completion onComplete) {
    if (!IsAuthenticated()) {
        // The callback may be empty, and calling an empty std::function throws, hence the test
        // here and in the handlers.
        if (onComplete) onComplete(false);
        return;
    }
    // The handler holds nothing of the service: the outcome may come after it.
    Client()->Unlock(achievementId, [achievementId, onComplete](bool success) {
        if (success)
            platform::Log::Info("Achievement unlocked: " + achievementId);
        else
            platform::Log::Warning("Failed to unlock achievement: " + achievementId);
        if (onComplete) onComplete(success);
    });
}

void GameServicesAchievements::Reveal(const std::string& achievementId, Completion onComplete) {
    if (!IsAuthenticated()) {
        if (onComplete) onComplete(false);
        return;
    }
    // Id and callback are captured by value, because the caller's string may be gone when the
    // client answers.
    Client()->Reveal(achievementId, [achievementId, onComplete](bool success) {
        if (success)
            platform::Log::Info("Achievement revealed: " + achievementId);
        else
            platform::Log::Warning("Failed to reveal achievement: " + achievementId);
        if (onComplete) onComplete(success);
    });
}

void GameServicesAchievements::Increment(const std::string& achievementId, int stepsToAdd, Completion onComplete) {
    if (!IsAuthenticated()) {
        if (onComplete) onComplete(false);
        return;
    }
    // The step count is captured only for the log: adding 3 ends the success line with (+3).
    Client()->Increment(achievementId, stepsToAdd, [achievementId, stepsToAdd, onComplete](bool success) {
        if (success)
            platform::Log::Info("Achievement incremented: " + achievementId + " (+" + std::to_string(stepsToAdd) + ")");
        else
            platform::Log::Warning("Failed to increment achievement: " + achievementId);
        if (onComplete) onComplete(success);
    });
}

platform::Task<std::vector<platform::AchievementDescription>> GameServicesAchievements::LoadDescriptions() {
    using List = std::vector<platform::AchievementDescription>;
    // An already finished task with an empty list, so Initialize passes straight through when
    // signed out.
    if (!IsAuthenticated()) return platform::Task<List>::FromResult(List{});
    platform::TaskCompletionSource<List> source;
    // The handler keeps its own copy of the source, since the local one ends on return while the
    // answer may come later. The returned task stays pending until then, and Initialize waits with
    // it.
    Client()->LoadDescriptions([source](List descriptions) mutable { source.TrySetResult(std::move(descriptions)); });
    return source.GetTask();
}

platform::Task<bool> GameServicesAchievements::Initialize() {
    auto alive = LivenessToken();
    const auto descriptions = co_await LoadDescriptions();
    // The log calls below pass this, so they must not run once the service is gone.
    if (!alive->load()) co_return false;
    platform::Log::Info("Achievement descriptions: " + std::to_string(descriptions.size()), this);
    // Four lines for each description after the count: two descriptions make 1 + 2 * 4 = 9 lines.
    for (const auto& d : descriptions) {
        platform::Log::Info("id: " + d.id, this);
        platform::Log::Info("Description 1: " + d.unachievedDescription, this);
        platform::Log::Info("Description 2: " + d.achievedDescription, this);
        platform::Log::Info("points: " + std::to_string(d.points), this);
    }
    co_return true;
}

} // namespace services
