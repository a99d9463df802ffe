/*
 * Makes the daily reward views known to the platform, once as types and once as components. The
 * includes also bring in the full definitions of classes that the view headers only
 * forward-declare, such as TimerText and CanvasGroup.
 */
#include "screens/hud/dailyreward/DailyRewardViewTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/DailyRewardRestorePopup.h"
#include "screens/hud/dailyreward/DailyRewardTutorial.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/dailyreward/RewardDayPopup.h"
#include "screens/hud/dailyreward/DailyHintPanel.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "screens/hud/dailyreward/UpgradeRewardController.h"
#include "screens/hud/popups/JumpPopupAnimator.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/tutorial/TutorialHighlight.h"
#include "screens/hud/widgets/SimplePopup.h"

namespace game::hud {

// Adds the types to the registry the caller passes in. This list and the one in
// RegisterDailyRewardViewComponents name the same seven classes, so a new view of this group
// belongs in both.
void RegisterDailyRewardViewTypes(platform::TypeRegistry& registry) {
    registry.Register<DailyRewardDayCell>();
    registry.Register<DailyRewardWindow>();
    registry.Register<UpgradeRewardController>();
    registry.Register<RewardDayPopup>();
    registry.Register<DailyHintPanel>();
    registry.Register<DailyRewardTutorial>();
    registry.Register<DailyRewardRestorePopup>();
}

// Takes no registry: the entries go through static calls on ComponentRegistry and so are shared by
// the whole program, whereas the type list above fills whichever registry it is given.
void RegisterDailyRewardViewComponents() {
    platform::ComponentRegistry::Register<DailyRewardDayCell>();
    platform::ComponentRegistry::Register<DailyRewardWindow>();
    platform::ComponentRegistry::Register<UpgradeRewardController>();
    platform::ComponentRegistry::Register<RewardDayPopup>();
    platform::ComponentRegistry::Register<DailyHintPanel>();
    platform::ComponentRegistry::Register<DailyRewardTutorial>();
    platform::ComponentRegistry::Register<DailyRewardRestorePopup>();
}

}  // namespace game::hud
