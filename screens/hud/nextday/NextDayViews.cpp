/*
 * Looks up the Next Day manager through the game core, giving null when there is no core.
 */
#include "screens/hud/nextday/NextDayViews.h"

#include "game/core/GameCore.h"
#include "game/progression/nextday/NextDayManager.h"

namespace game::hud {

NextDayManager* FindNextDayManager() {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<NextDayManager>() : nullptr;
}

}  // namespace game::hud
