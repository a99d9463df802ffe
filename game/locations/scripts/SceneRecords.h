#pragma once
// Plain records that location scenes and their scripts fill and read: spawn
// lists, scene options, the HUD's inner-monologue labels and the bot ambush's
// templates and points. Fields keep their declaration order, which is also the
// order of the constructors that have one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/core/manager/GameManagerMapController.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// One template of a spawn list: between the two counts of it, scattered
// within the radius. Its path is folder + "\\" + name.
struct SpawnSettings {
    std::string templateName;
    std::int32_t minCount = 0;
    std::int32_t maxCount = 0;
    float radius = 0;
    std::string folder;
    bool randomRotation = false;

    std::string TemplatePath() const { return folder + "\\" + templateName; }
};
HF_RECORD(SpawnSettings, templateName, minCount, maxCount, radius, folder, randomRotation)

// A spawn list for one difficulty, at a position.
struct SpawnSettingsDifficulty {
    bool flag = false;
    platform::Vector3 position;
    Difficulty difficulty = Difficulty::Easy;
    std::vector<SpawnSettings> entries;
};
HF_RECORD(SpawnSettingsDifficulty, flag, position, difficulty, entries)

// Holds the spawn lists per difficulty it was made with.
class SpawnSettingsHolder {
public:
    explicit SpawnSettingsHolder(std::vector<SpawnSettingsDifficulty> spawnSettingsDifficultyArray)
        : spawnSettingsDifficultyArray_(std::move(spawnSettingsDifficultyArray)) {}

    const std::vector<SpawnSettingsDifficulty>& SpawnSettingsDifficultyArray() const {
        return spawnSettingsDifficultyArray_;
    }

private:
    std::vector<SpawnSettingsDifficulty> spawnSettingsDifficultyArray_;
};

// An item id and a count.
struct ItemData {
    std::uint32_t ID = 0;
    std::int32_t count = 0;
};
HF_RECORD(ItemData, ID, count)

// What an inner-monologue label of the HUD says and why.
enum class HeroState : std::int32_t { None = 0, Hungry = 1, Thirsty = 2, Quest = 3 };

struct StateHero {
    HeroState state = HeroState::None;
    std::string text;

    StateHero() = default;
    StateHero(HeroState heroState, std::string label) : state(heroState), text(std::move(label)) {}
    explicit StateHero(std::string label) : text(std::move(label)) {}
};
HF_RECORD(StateHero, state, text)

// A scene of the game manager's list and whether it comes from a bundle.
struct SceneOptions {
    std::string name;
    bool loadFromBundle = false;
};
HF_RECORD(SceneOptions, name, loadFromBundle)

// A bot the ambush spawner may bring, for a difficulty and a range of player
// levels (both ends included), after a delay in seconds.
struct BotPrefab {
    Difficulty difficulty = Difficulty::Easy;
    platform::WeakRef<platform::GameObject> prefab;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    float delay = 0;
};
HF_RECORD(BotPrefab, difficulty, prefab, minLevel, maxLevel, delay)

// A point with a radius around it; the ambush keeps a candidate's distance
// to the player in the radius.
struct PosPoint {
    platform::Vector3 position;
    float radius = 0;
};
HF_RECORD(PosPoint, position, radius)

} // namespace game
