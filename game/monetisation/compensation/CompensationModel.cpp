#include "game/monetisation/compensation/CompensationModel.h"

#include <limits>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kGold = "Gold";
constexpr const char* kReanimator = "Reanimator";
constexpr const char* kExperience = "Experience";
constexpr const char* kLevel = "LVL";

bool IsOldSave() {
    if (!platform::PlayerPrefs::Current()) return false;
    const bool oldKeys = platform::PlayerPrefs::HasKey(kExperience) || platform::PlayerPrefs::HasKey(kReanimator) ||
                         platform::PlayerPrefs::HasKey(kGold);
    return oldKeys && !platform::PlayerPrefs::HasKey(CompensationModel::kSnapshotKey);
}

}  // namespace

void CompensationModel::InjectData(CompensationData data) {
    data_ = data;
    RunStartupCheck();
}

void CompensationModel::RunStartupCheck() {
    if (data_.IsCleared) return;
    if (IsOldSave()) {
        const std::int32_t gold = platform::PlayerPrefs::GetInt(kGold, 0);
        const std::int32_t reanimators = platform::PlayerPrefs::GetInt(kReanimator, 1);
        const float level = platform::PlayerPrefs::GetFloat(kLevel, 0.0f);
        data_.CompensationLevel = static_cast<std::int32_t>(level);
        for (const char* key : {kGold, kReanimator, kExperience, kLevel}) platform::PlayerPrefs::DeleteKey(key);
        PrefsStore::SetInt(kGold, gold);
        PrefsStore::SetInt(kReanimator, reanimators);
        data_.IsCleared = true;
        platform::Log::Info(std::string(kTag) + " An old save: gold " + std::to_string(gold) + ", reanimators " +
                            std::to_string(reanimators) + ", level " + std::to_string(data_.CompensationLevel));
        // The record first, so that the store's one commit below holds it with the moved keys.
        Serialize();
        PrefsStore::Save();
        if (platform::PlayerPrefs::Current()) platform::PlayerPrefs::Save();
    } else {
        data_.IsCompensated = true;
        data_.IsCleared = true;
        platform::Log::Info(std::string(kTag) + " No old save: nothing to compensate");
        Serialize();
    }
    OnChanged.Invoke(*this);
}

CompensationConfig CompensationModel::FindConfig(const std::vector<CompensationConfig>& rows, std::int32_t level) {
    CompensationConfig best;
    std::int32_t bestLevel = std::numeric_limits<std::int32_t>::min();
    for (const CompensationConfig& row : rows)
        if (row.Level <= level && row.Level > bestLevel) {
            best = row;
            bestLevel = row.Level;
        }
    return best;
}

void CompensationModel::SetCompensated() {
    data_.IsCompensated = true;
    OnChanged.Invoke(*this);
}

}  // namespace game
