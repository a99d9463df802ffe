#pragma once
// The achievements of the store's game services: unlock, reveal and add steps
// by id, open the achievements screen, and list the descriptions, which it
// logs when it starts. Every operation first checks that a user is signed in
// to the game services; signed out, a callback hears false at once and a
// warning says so.
//
// The client is the device's (set in the platform); without one the service
// makes and owns the desktop store named by AchievementsSettings. Signed out, the descriptions are an
// empty list, logged as 0. Not necessary unless the settings say so.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/AchievementsClient.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/AchievementsSettings.h"
#include "services/core/Service.h"

namespace services {

class GameServicesAchievements : public Service {
    HF_TYPE_BODY(GameServicesAchievements)
public:
    using Completion = std::function<void(bool)>;

    GameServicesAchievements();
    ~GameServicesAchievements() override;

    void Inject(ServicesManager& servicesManager) override;
    // Loads and logs the descriptions; true. The state is left as it is.
    platform::Task<bool> Initialize() override;

    bool IsAuthenticated() const;
    void ShowAchievements();
    void Unlock(const std::string& achievementId, Completion onComplete);
    void Reveal(const std::string& achievementId, Completion onComplete);
    void Increment(const std::string& achievementId, int stepsToAdd, Completion onComplete);
    platform::Task<std::vector<platform::AchievementDescription>> LoadDescriptions();

    const AchievementList* List() const { return list_; }

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    std::shared_ptr<platform::IAchievementsClient> Client() const;
    const AchievementList* list_ = nullptr;
    std::shared_ptr<platform::IAchievementsClient> ownClient_;  // the desktop store, when the device has no client
};

HF_TYPE(GameServicesAchievements, "Services.Cloud.GameServicesAchievements", HF_BASES(Service), .module = "Services")

} // namespace services
