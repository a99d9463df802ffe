/*
 * Turns the packaged JSON text into the event document and answers lookups in it. LoadPackaged
 * fetches the text and hands it to Parse; the Find methods then scan the tables and return
 * pointers into them, so the document must stay alive and its lists unchanged while such a pointer
 * is in use.
 */
#include "game/progression/chesthunting/ChestHuntingData.h"

#include <exception>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::ChestHuntingData);

namespace game {

namespace {
constexpr const char* kTag = "[ChestHunting] ";
}

// A number outside the three known values, which a document could carry, gives "Unknown" instead
// of running off the end.
const char* DifficultyName(MissionDifficulty difficulty) {
    switch (difficulty) {
    case MissionDifficulty::Easy: return "Easy";
    case MissionDifficulty::Medium: return "Medium";
    case MissionDifficulty::Hard: return "Hard";
    }
    return "Unknown";
}

// With duplicate ids the first row in the document wins, here and in the lookups below; null means
// no row.
const HuntRewardConfig* ChestHuntingData::FindReward(RewardId id) const {
    for (const HuntRewardConfig& reward : rewards)
        if (reward.Id() == id) return &reward;
    return nullptr;
}

const MissionCommonConfig* ChestHuntingData::FindMissionCommon(MissionDifficulty difficulty) const {
    for (const MissionCommonConfig& common : missions_common)
        if (common.difficulty == difficulty) return &common;
    return nullptr;
}

const MissionConfig* ChestHuntingData::FindMission(MissionId id) const {
    for (const MissionConfig& mission : missions)
        if (mission.Id() == id) return &mission;
    return nullptr;
}

const ChestConfig* ChestHuntingData::FindChest(ChestId id) const {
    for (const ChestConfig& chest : chests)
        if (chest.Id() == id) return &chest;
    return nullptr;
}

std::optional<ChestHuntingData> ChestHuntingData::Parse(std::string_view text) {
    ChestHuntingData data;
    try {
        // Reading throws on bad text, and the half-filled local is then dropped, so callers get a
        // whole document or none.
        platform::Json::ReadInto(text, data);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string(kTag) + "The chest hunting document does not read (" + error.what() +
                             "): no event runs");
        return std::nullopt;
    }
    // Only logged: a missing prize leaves missions and chests usable.
    if (!data.event_prize)
        platform::Log::Error(std::string(kTag) + "The event \"" + data.event_name +
                             "\" names no \"event_prize\": it runs without a prize");
    return data;
}

std::optional<ChestHuntingData> ChestHuntingData::LoadPackaged() {
    const platform::TextAsset* text = platform::Resources::Load<platform::TextAsset>(kResource);
    if (!text) {
        platform::Log::Error(std::string(kTag) + "The chest hunting document \"" + kResource +
                             "\" is missing: no event runs");
        return std::nullopt;
    }
    return Parse(text->Text());
}

}  // namespace game
