#pragma once
// Blueprint progress in PrefsStore: which blueprints the player has seen
// ("checked", by name), which were unlocked with research points (id -> points
// paid), which were found as loot (ids in order of finding), and how many new
// blueprints wait on the craft badge. A blueprint opens by level and, when it
// has a research price, only once points were paid for it.
//
// The research points granted per level are a scene setting kept here for the
// experience; its built-in default is a single 0.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/Event.h"

namespace game {

class ILearnableBlueprint;

class GameManagerCraftController : public SaveSection, public IBlueprintProgress {
public:
    static constexpr const char* kCheckedKey = "CheckedBlueprints";
    static constexpr const char* kPointsKey = "BlueprintPoints";
    static constexpr const char* kFoundKey = "FoundingBlueprints";
    static constexpr const char* kNewCountKey = "newBlueprints";
    static constexpr const char* kSelectedKey = "SelectedBlueprint";
    // The most entries a stored list may hold: well beyond the blueprints the
    // game has; a longer list is refused at load (kept aside, logged).
    static constexpr std::size_t kMaxListEntries = 10000;

    using SaveSection::SaveSection;

    // The experience gives the level (1 without one).
    void SetExperience(const GameManagerExperienceController* experience) { experience_ = experience; }
    void Init() override;

    // A blueprint is known by its name (ILearnableBlueprint::GetName) in the checked set.
    bool IsCheckedOrLocked(const ILearnableBlueprint& blueprint) const;
    bool TryLearn(const ILearnableBlueprint& blueprint);
    bool IsUnlocked(const ILearnableBlueprint& blueprint) const;
    bool IsUnlocked(std::int32_t blueprintId) const { return IsFound(blueprintId); }
    bool IsFound(std::int32_t id) const;
    // An id that already has an entry throws ArgumentError.
    void AddBlueprintPoints(std::int32_t id, std::int32_t points);
    void ClearBlueprintPoints();
    void AddFound(std::int32_t id);
    std::int32_t GetPointsEntryCount() const { return static_cast<std::int32_t>(learned_.size()); }

    std::int32_t CountUnlearnedBlueprints() const override;
    std::int32_t CountBlueprintsOpeningAtLevel() const;
    std::int32_t PointsForLevel(std::int32_t level) const override;
    void AddBlueprintsOpeningAtLevel() override;

    // The first read on a fresh store stores the blueprints opening at the level.
    std::int32_t NewBlueprintsAvailable() const;
    void SetNewBlueprintsAvailable(std::int32_t value);
    void ResetNewCount() { SetNewBlueprintsAvailable(0); }
    void PublishCraftBadge();

    const std::set<std::string>& CheckedBlueprints() const { return checked_; }
    const std::map<std::string, std::int32_t>& LearnedBlueprints() const { return learned_; }
    const std::vector<std::int32_t>& FoundBlueprints() const { return found_; }
    static std::map<std::int32_t, std::int32_t> OpenCraftCategories() { return {}; }

    std::vector<std::int32_t> PointsPerLevel{0};
    // The blueprint selected in the crafting window (-1 for none), kept across starts.
    std::int32_t SelectedBlueprintId() const { return selected_; }
    void SetSelectedBlueprintId(std::int32_t id);

    platform::Event<> OnBlueprintChanged;

private:
    std::int32_t PlayerLevel() const;
    bool HasEntry(std::int32_t id) const { return learned_.count(std::to_string(id)) != 0; }
    void StorePoints();

    const GameManagerExperienceController* experience_ = nullptr;
    std::set<std::string> checked_;
    std::map<std::string, std::int32_t> learned_;
    std::vector<std::int32_t> found_;
    std::int32_t selected_ = -1;
};

} // namespace game
