/*
 * Turns a HumanBot's lasting state into JSON pairs and back. GetSaveData and LoadData share the
 * kChoices table, which ties each saved name to a field of the bot, so a choice added there is
 * both saved and restored. Loading goes in order from health to start position to choices, and
 * stops early when a part it needs is absent.
 */
#include "game/actors/bots/SaverLoaderSurvivor.h"

#include <exception>
#include <utility>

#include "game/actors/bots/HumanBot.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
// The saved name of each choice and where the bot keeps it.
std::pair<const char*, std::int32_t HumanBot::*> const kChoices[] = {
    {"RandomHeadNum", &HumanBot::headIndex},   {"RandomBodyNum", &HumanBot::bodyIndex},
    {"RandomLegsNum", &HumanBot::legsIndex},   {"RandomBootsNum", &HumanBot::bootsIndex},
    {"RandomWeaponNum", &HumanBot::weaponIndex}, {"RandomAppearanceNum", &HumanBot::appearanceIndex},
};
} // namespace

std::string SaverLoaderSurvivor::GetSaveData() {
    SavedPairs pairs;
    // Without a HumanBot the pairs stay empty, and LoadData ignores such a record.
    if (const HumanBot* bot = GetComponent<HumanBot>()) {
        pairs.SetInt("HP", bot->Health);
        // These keys must stay spelled as they are: LoadData looks for the same names, and records
        // already saved carry them.
        pairs.SetFloat("StartPosstion_x", bot->StartPosition.x);
        pairs.SetFloat("StartPosstion_y", bot->StartPosition.y);
        pairs.SetFloat("StartPosstion_z", bot->StartPosition.z);
        for (const auto& [key, field] : kChoices) pairs.SetInt(key, bot->*field);
    }
    return ToJson(pairs);
}

void SaverLoaderSurvivor::LoadData(const std::string& jsonData) {
    if (IsNothing(jsonData)) return;
    HumanBot* bot = GetComponent<HumanBot>();
    if (!bot) return;
    SavedPairs pairs;
    try {
        // Parsing may throw on damaged text; the error is logged and the bot keeps its current
        // state, as nothing has been written to it yet.
        pairs = FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error(GetGameObject().Name() + ": the bot's saved state does not read (" + error.what() + ")",
                             this);
        return;
    }
    if (pairs.Empty()) return;
    // Three cases: a readable value is applied, an unreadable one is logged, and a missing one
    // passes silently.
    if (const auto hp = pairs.Int("HP"))
        bot->SetHealth(static_cast<std::int32_t>(*hp));  // the saved health stands at the start
    else if (pairs.Has("HP"))
        platform::Log::Error(GetGameObject().Name() + ": the saved \"HP\" \"" + *pairs.Find("HP") +
                                 "\" does not read; kept as it was",
                             this);
    // Without a start position the record ends with the health.
    if (!pairs.Has("StartPosstion_x")) return;
    const auto x = pairs.Float("StartPosstion_x");
    const auto y = pairs.Float("StartPosstion_y");
    const auto z = pairs.Float("StartPosstion_z");
    // The position is taken whole or not at all, so one unreadable coordinate cannot mix old and
    // new. The choices below are still restored.
    if (x && y && z) bot->StartPosition = platform::Vector3(*x, *y, *z);
    for (const auto& [key, field] : kChoices)
        if (const auto index = pairs.Int(key)) bot->*field = static_cast<std::int32_t>(*index);
}

} // namespace game
