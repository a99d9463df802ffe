/*
 * Makes the popup classes known to the type registry and to the component registry, and binds the
 * methods that scene buttons reach by name. The two functions list the same classes, so a new
 * popup component belongs in both.
 */
#include "screens/hud/popups/HudPopupTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/popups/EnergyRefillTimer.h"
#include "screens/hud/popups/EnergyShopView.h"
#include "screens/hud/popups/JumpPopupAnimator.h"
#include "screens/hud/popups/NameChangeView.h"
#include "screens/hud/popups/PlayerNameButton.h"
#include "screens/hud/popups/PlayerNameClickArea.h"
#include "screens/hud/popups/PlayerNameLabel.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

void RegisterHudPopupTypes(platform::TypeRegistry& registry) {
    registry.Register<NameChangeView>();
    registry.Register<JumpPopupAnimator>();
    registry.Register<HomePopupsCloser>();
    registry.Register<RestBonusBadge>();
    registry.Register<EnergyRefillTimer>();
    registry.Register<EnergyShopView>();
    registry.Register<PlayerNameClickArea>();
    registry.Register<PlayerNameLabel>();
    registry.Register<PlayerNameButton>();
}

void RegisterHudPopupComponents() {
    platform::ComponentRegistry::Register<NameChangeView>();
    platform::ComponentRegistry::Register<JumpPopupAnimator>();
    // The scene's buttons call these by name.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<EnergyShopView>(), "Open").empty()) {
        // The quoted names are what the scene refers to. Renaming a method must leave its string
        // unchanged, or the buttons no longer find it.
        platform::ComponentRegistry::RegisterMessage<EnergyShopView>("Open", &EnergyShopView::Open);
        platform::ComponentRegistry::RegisterMessage<NameChangeView>("OpenWindow", &NameChangeView::OpenWindow);
        platform::ComponentRegistry::RegisterMessage<HomePopupsCloser>("CloseAll", &HomePopupsCloser::CloseAll);
        platform::ComponentRegistry::RegisterMessage<RestBonusBadge>("Refresh", &RestBonusBadge::Refresh);
    }
    platform::ComponentRegistry::Register<HomePopupsCloser>();
    platform::ComponentRegistry::Register<RestBonusBadge>();
    platform::ComponentRegistry::Register<EnergyRefillTimer>();
    platform::ComponentRegistry::Register<EnergyShopView>();
    platform::ComponentRegistry::Register<PlayerNameClickArea>();
    platform::ComponentRegistry::Register<PlayerNameLabel>();
    platform::ComponentRegistry::Register<PlayerNameButton>();
}

}  // namespace game::hud
