/*
 * Reads and writes the tutorial hint flags straight from the preferences, with no copy held in the
 * object.
 */
#include "game/core/manager/GameManagerHintsController.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"

namespace game {

// This flag and HintTwo read true while nothing is stored, the same value MarkAllHintsSeen writes,
// so they are false only after a setter stored false.
bool GameManagerHintsController::HintYucca() const { return PrefsX::GetBool(kHintYuccaKey, true); }
void GameManagerHintsController::SetHintYucca(bool value) { PrefsX::SetBool(kHintYuccaKey, value); }
bool GameManagerHintsController::HintTwo() const { return PrefsX::GetBool(kHintTwoKey, true); }
void GameManagerHintsController::SetHintTwo(bool value) { PrefsX::SetBool(kHintTwoKey, value); }

// Repeated calls are harmless, as the same fixed values are written again.
void GameManagerHintsController::MarkAllHintsSeen() {
    for (const char* flag : {"Hint_Joystic", "Hint_Building", "Hint_FirstCraft_AxePickaxe", "Hint_Auto", "Hint_Mail",
                             "Hint_Attack"})
        PrefsX::SetBool(flag, true);
    for (const char* key : {"Inventory_HintCraft_20", "Inventory_HintCraft_3", "Inventory_HintBox_TakeAll"})
        PrefsStore::SetInt(key, 1);
    SetHintTwo(true);
    SetHintYucca(true);
    PrefsX::SetBool("HintThree", true);
    PrefsX::SetBool("HintFindBus", true);
}

} // namespace game
