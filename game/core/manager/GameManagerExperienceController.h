#pragma once
// The player's experience and level in PrefsStore. Gained experience turns into
// level-ups against a fixed quadratic threshold, counts double during a timed
// boost and is scaled by the "Experience" stat modifier (0 % without one). Each
// new level restores health, grants the research points of that level and
// refreshes the count of blueprints that can be learned.
//
// Experience counts whether or not the inventory window is in the scene: the
// window is only told when it exists.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/Event.h"

namespace game {

class GameManagerCurrencyController;
class GameManagerHintsController;
class GameManagerStatsController;

// What the experience needs of blueprint progress.
class IBlueprintProgress {
public:
    virtual ~IBlueprintProgress() = default;
    // The research points granted on reaching the level (0 beyond the table).
    virtual std::int32_t PointsForLevel(std::int32_t level) const = 0;
    virtual std::int32_t CountUnlearnedBlueprints() const = 0;
    // Adds the blueprints that open exactly at the current level to the badge.
    virtual void AddBlueprintsOpeningAtLevel() = 0;
};

// The controllers a level-up reaches; any may be absent.
struct ExperienceLinks {
    GameManagerCurrencyController* currency = nullptr;
    GameManagerStatsController* stats = nullptr;
    GameManagerHintsController* hints = nullptr;
    IBlueprintProgress* blueprints = nullptr;
};

class GameManagerExperienceController : public SaveSection {
public:
    static constexpr const char* kExperienceKey = "Experience";
    static constexpr const char* kLevelKey = "LVL";
    static constexpr const char* kBoostStartKey = "ExperienceStartTimeNew";
    static constexpr const char* kBoostEndKey = "ExperienceEndTimeNew";
    static constexpr std::int32_t kSecondsPerDay = 86400;
    // Older saves keep the boost window as date texts; "1/1/2000" marks none.
    static constexpr const char* kLegacyStartKey = "ExperienceStartTime";
    static constexpr const char* kLegacyEndKey = "ExperienceTime";
    static constexpr const char* kLegacyEmptyDate = "1/1/2000";

    using Links = ExperienceLinks;
    using Clock = std::function<std::int32_t()>;

    GameManagerExperienceController(GameManager* manager, framework::EventManager* bus, Links links = {},
                                    Clock clock = {});

    // The experience that must be exceeded at `level` to reach the next one
    // (0 for level 0), computed in single precision.
    static std::int32_t Threshold(std::int32_t level);
    // The experience that leads into `level`: Threshold(level - 1), 0 for level 1.
    static std::int32_t GetLevelThreshold(std::int32_t level);

    // Announces the level; hints count as seen for players above level 2.
    void Init() override;

    std::int32_t Experience() const;
    std::int32_t Level() const;
    void AddExperience(std::int32_t deltaExp);
    void SetLevel(std::int32_t value, bool fireEvents);
    void AddLevels(std::int32_t value) { SetLevel(Level() + value, true); }

    // Both first move a still-useful date of an older save into the new key:
    // the end when it lies after now, the start while the boost runs.
    std::int32_t ExperienceStartTime() const;
    std::int32_t ExperienceEndTime() const;
    bool IsXpBoosterActive() const;
    void ExtendBoost(std::int32_t seconds);
    void ExtendBoostDays(std::int32_t days) { ExtendBoost(days * kSecondsPerDay); }

    // The "Experience" stat modifier in percent; 0 without one.
    void SetExperienceModifier(std::optional<float> percent) { modifier_ = percent; }

    platform::Event<std::int32_t, std::int32_t> OnExperienceChanged;  // experience, threshold of the level
    platform::Event<std::int32_t> OnLevelChanged;

private:
    std::int32_t Now() const;
    void StoreExperience(std::int32_t value);

    Links links_;
    Clock clock_;
    std::optional<float> modifier_;
};

} // namespace game
