#include "game/core/profile/NameChangeModel.h"

#include "framework/models/ModelManager.h"
#include "game/core/manager/ConstantsModel.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

std::int32_t ReadLimit(const IConstantsReader& reader, const char* key) {
    try {
        std::int32_t value = 0;
        if (reader.TryReadConfigValue<std::int32_t>(key, value)) return value;
        platform::Log::Error(std::string("[NameChange] The constant ") + key + " is missing: it reads 0");
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[NameChange] The constant ") + key + " is unreadable (" + error.what() +
                             "): it reads 0");
    }
    return 0;
}

}  // namespace

void NameChangeModel::Initialize() {
    // The constants are a model of the core's registry; whichever of the game
    // manager and this model comes first makes it.
    const ConstantsModel* constants = nullptr;
    if (framework::ModelManager* models = GetModelManager()) constants = &models->GetOrCreate<ConstantsModel>();
    ReadLimits(constants);
}

void NameChangeModel::ReadLimits(const IConstantsReader* reader) {
    limits_ = {};
    if (!reader) {
        platform::Log::Error("[NameChange] No balance constants: the name limits read 0");
        return;
    }
    limits_.MinLength = ReadLimit(*reader, kMinLengthKey);
    limits_.MaxLength = ReadLimit(*reader, kMaxLengthKey);
    limits_.CooldownSeconds = ReadLimit(*reader, kCooldownKey);
}

std::string NameChangeModel::GetPlayerName() {
    if (!record_.PlayerTitle) {
        // Drawn from a copy of the game's source: the name is as random as the
        // game's draws, and the game's own sequence (fights, loot) is left as it was.
        platform::RandomSource draws = platform::Random::Source();
        const int digits = Draw ? Draw(100000, 999998) : draws.Range(100000, 999998);
        record_.PlayerTitle = kDefaultPrefix + std::to_string(digits);
        Write();
    }
    return *record_.PlayerTitle;
}

void NameChangeModel::SetPlayerName(std::string name) {
    record_.PlayerTitle = std::move(name);
    Write();
}

platform::TimeSpan NameChangeModel::GetCooldownRemaining() const {
    return platform::TimeSpan(record_.TimeEnd - services::TimeService::UtcNow().Ticks());
}

void NameChangeModel::SetCooldownEnd(platform::DateTime end) { record_.TimeEnd = end.Ticks(); }

void NameChangeModel::OnApplicationQuit() { Write(); }

void NameChangeModel::Write() {
    Serialize();
    // Flushed at once: a change must survive a kill that skips the quit.
    if (platform::PlayerPrefs::Current()) platform::PlayerPrefs::Save();
    platform::Log::Info("[NameChange] The name record is saved: " + record_.PlayerTitle.value_or("<none>"));
    StateChanged.Invoke(*this);
}

}  // namespace game
