#pragma once
// Registration of the daily reward window, its day cells, the reward-day popup,
// the upgrade preview, the tutorial walk and the restore-days popup.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterDailyRewardViewTypes(platform::TypeRegistry& registry);
void RegisterDailyRewardViewComponents();

}  // namespace game::hud
