/*
 * Reads and writes radio progress directly through PrefsStore with no copy in memory, so a getter
 * returns what was last stored. The plot status and radio level also raise an event, after
 * storing, so a handler that reads the value back gets the new one. The message flags are changed
 * by reading the whole text, replacing one character and storing it again.
 */
#include "game/core/manager/GameManagerRadioController.h"

#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Errors.h"

namespace game {

std::int32_t GameManagerRadioController::PlotStatus() const { return PrefsStore::GetInt(kPlotStatusKey, -1); }

// Announces every call, even when the value is unchanged.
void GameManagerRadioController::SetPlotStatus(std::int32_t value) {
    PrefsStore::SetInt(kPlotStatusKey, value);
    OnPlotStatusChanged(value);
}

std::string GameManagerRadioController::EventLocationRadio() const { return PrefsStore::GetString(kEventLocationKey); }
void GameManagerRadioController::SetEventLocationRadio(const std::string& value) {
    PrefsStore::SetString(kEventLocationKey, value);
}
std::string GameManagerRadioController::PlotLocationRadio() const { return PrefsStore::GetString(kPlotLocationKey); }
void GameManagerRadioController::SetPlotLocationRadio(const std::string& value) {
    PrefsStore::SetString(kPlotLocationKey, value);
}
std::string GameManagerRadioController::QuestLocationRadio() const { return PrefsStore::GetString(kQuestLocationKey); }
void GameManagerRadioController::SetQuestLocationRadio(const std::string& value) {
    PrefsStore::SetString(kQuestLocationKey, value);
}

std::int32_t GameManagerRadioController::RadioLvl() const { return PrefsStore::GetInt(kRadioLevelKey, 0); }

void GameManagerRadioController::RaiseRadioLevel(std::int32_t newLvl) {
    // With level 2 stored, 1 and 2 are ignored without an event, while 3 is stored and announced.
    if (newLvl <= RadioLvl()) return;
    PrefsStore::SetInt(kRadioLevelKey, newLvl);
    OnImprovedRadioChange(newLvl);
}

std::string GameManagerRadioController::GetRadioMessageFlags() const {
    return PrefsStore::GetString(kMessagesKey, kDefaultMessages);
}

void GameManagerRadioController::SetRadioMessageFlag(std::int32_t msg, std::int32_t send) {
    std::string flags = GetRadioMessageFlags();
    // Testing for values below 1 first keeps a negative msg from becoming a huge unsigned number
    // in the cast.
    if (msg < 1 || static_cast<std::size_t>(msg) > flags.size())
        throw platform::ArgumentError("Radio message " + std::to_string(msg) + " is outside the " +
                                      std::to_string(flags.size()) + " message flags");
    // From the default "0100011", msg 3 with send 1 changes index 2 and gives "0110011".
    flags[static_cast<std::size_t>(msg) - 1] = send > 0 ? '1' : '0';
    PrefsStore::SetString(kMessagesKey, flags);
}

} // namespace game
