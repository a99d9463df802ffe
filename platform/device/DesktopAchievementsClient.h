#pragma once
// The achievements of the desktop build: the descriptions come from a file of
// the game's content, and what the player earned (revealed, unlocked, steps)
// is kept in a file of the data folder, written after every change.
//
// The descriptions file: {"Achievements": [{"Id", "Locked", "Unlocked",
// "Points", "Steps"}]}; "Steps" (0 or absent) is how many steps unlock an
// incremental one. A file that cannot be read or parsed is logged as an error
// naming it, and the list is empty.
//
// The earned-state file: {"Achievements": {"<id>": {"Revealed", "Unlocked",
// "Steps"}}}. One that cannot be read is moved aside (".unreadable" added to
// its name) with a warning, and the store starts empty.
//
// An unknown id, or an increment of zero or fewer steps, is refused (false).
// An unlock never reverts; an incremental one unlocks once its steps reach
// the total. The screen is the log.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/device/AchievementsClient.h"

namespace platform {

struct AchievementProgress {
    bool revealed = false;
    bool unlocked = false;
    std::int64_t steps = 0;
};

class DesktopAchievementsClient : public IAchievementsClient {
public:
    DesktopAchievementsClient(std::filesystem::path descriptionsFile, std::filesystem::path storeFile);

    void Unlock(const std::string& achievementId, Outcome outcome) override;
    void Reveal(const std::string& achievementId, Outcome outcome) override;
    void Increment(const std::string& achievementId, int stepsToAdd, Outcome outcome) override;
    void ShowAchievementsScreen() override;
    void LoadDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) override;

    // What the player earned of one achievement (all false for an unknown id).
    AchievementProgress Progress(const std::string& achievementId) const;
    const std::filesystem::path& StoreFile() const { return storeFile_; }

private:
    struct Entry {
        AchievementDescription description;
        std::int64_t totalSteps = 0;
    };
    void ReadDescriptions();
    void ReadStore();
    void WriteStore() const;
    const Entry* Find(const std::string& achievementId) const;

    std::filesystem::path descriptionsFile_;
    std::filesystem::path storeFile_;
    std::vector<Entry> entries_;
    std::map<std::string, AchievementProgress> progress_;
};

}  // namespace platform
