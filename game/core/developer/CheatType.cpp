/*
 * Turns a cheat kind into the name used on a row's label and in log lines. The views point at
 * string literals, so they stay valid for the whole run.
 */
#include "game/core/developer/CheatType.h"

namespace game {

std::string_view CheatTypeName(CheatType type) {
    switch (type) {
        case CheatType::Experience: return "Experience";
        case CheatType::Reanimator: return "Reanimator";
        case CheatType::Gold: return "Gold";
        case CheatType::Mail: return "Mail";
        case CheatType::Location: return "Location";
        case CheatType::LvlUP: return "LvlUP";
        case CheatType::ShowOffer: return "ShowOffer";
        case CheatType::ReloadOffer: return "ReloadOffer";
        case CheatType::ReloadAllOffers: return "ReloadAllOffers";
        case CheatType::ShowAvailableOffer: return "ShowAvailableOffer";
        case CheatType::AddBattlePassLevel: return "AddBattlePassLevel";
        case CheatType::AddBattlePassExperience: return "AddBattlePassExperience";
        case CheatType::EndCurrentBattlePass: return "EndCurrentBattlePass";
        case CheatType::ResetBattlePassConfigs: return "ResetBattlePassConfigs";
        // Without a default label, compilers can warn about a kind added without a name. An
        // unlisted number such as 14 also ends at the return below.
        case CheatType::None: break;
    }
    return "None";
}

} // namespace game
