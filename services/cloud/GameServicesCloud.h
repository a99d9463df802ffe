#pragma once
// The cloud behaviour over the game services' saved games. Every save becomes
// a new snapshot named after the save and the UTC ticks of its writing (see
// SnapshotNaming); a fetch lists every snapshot and remembers its metadata by
// the save's Id, so that later loads and deletes find it. The table grows with
// each fetch and save and is emptied only by Disconnect.
//
// Failures come back as failed results with fixed texts: the request status's
// text per operation, "Missing save" for a save no fetch or save of this run
// has seen (answered without calling the game services), "User decline" when
// a forced save needed a sign-in that the player refused, and "Not Activate"
// or "Not Authenticate" when the game services cannot be reached.

#include <map>
#include <optional>
#include <memory>
#include <string>

#include "services/cloud/ICloudBehaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/ISavedGamesClient.h"

namespace services {

class AuthenticationService;
class GameServicesService;
class TimeService;

class GameServicesCloud : public ICloudBehaviour {
public:
    static constexpr std::string_view kTag = "[GameServicesCloud]";
    static constexpr std::string_view kMissingSave = "Missing save";
    static constexpr std::string_view kUserDecline = "User decline";
    static constexpr std::string_view kNoClient = "No saved games interface";

    GameServicesCloud();
    ~GameServicesCloud() override;

    void Inject(ServicesManager& servicesManager) override;
    // Awaits the activation, then makes the device adapter; true also when the
    // activation failed (the adapter's calls then answer "Not Activate").
    platform::Task<bool> Initialize() override;
    platform::Task<ValueResult<std::vector<CloudSave>>> Fetch() override;
    platform::Task<ValueResult<CloudSaveData>> Load(CloudSave cloudSave) override;
    // A forced save while signed out asks for the sign-in (CanPromptAlways)
    // first; an unforced one goes on signed out.
    platform::Task<ValueResult<CloudSave>> Save(std::string name, CloudSaveData data, bool force) override;
    platform::Task<Result> Delete(CloudSave cloudSave) override;
    void Disconnect() override { known_.clear(); }
    void SaveHookA(const CloudSave&) override {}
    void SaveHookB(const CloudSave&) override {}

    // The adapter; the device one from Initialize unless set (tests).
    void SetAdapter(std::shared_ptr<ISavedGamesClient> adapter) { adapter_ = std::move(adapter); }
    ISavedGamesClient* Adapter() const { return adapter_.get(); }
    std::size_t KnownCount() const { return known_.size(); }

private:
    template <class T>
    static std::optional<std::string> Failure(const SavedGamesAnswer<T>& answer, const std::string& operation);
    platform::DateTime UtcNow() const;
    // The time a new save is named with: the clock, but later than every save
    // this run named before, since the clock may be set back between two saves.
    platform::DateTime NextSaveTime();

    GameServicesService* gameServices_ = nullptr;
    AuthenticationService* authentication_ = nullptr;
    TimeService* time_ = nullptr;
    std::shared_ptr<ISavedGamesClient> adapter_;
    std::map<std::string, platform::SnapshotMetadata> known_;
    std::optional<platform::DateTime> lastNamed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

HF_TYPE(GameServicesCloud, "Services.Cloud.GameServicesCloud", HF_BASES(ICloudBehaviour), .module = "Services")

} // namespace services
