#include "screens/developer/DeveloperScreenTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/developer/DebugDailyQuestTimerPanel.h"
#include "screens/developer/DebugLanguageSwitch.h"
#include "screens/developer/DebugMainUIController.h"
#include "screens/developer/DebugTimeButton.h"
#include "screens/developer/DebugToggleView.h"
#include "screens/developer/DebugUIController.h"
#include "screens/developer/DebugWindowsPanel.h"

namespace game::developer {

void RegisterDeveloperScreenTypes(platform::TypeRegistry& registry) {
    registry.Register<DebugMainUIController>();
    registry.Register<DebugUIController>();
    registry.Register<DebugToggleView>();
    registry.Register<DebugLanguageSwitch>();
    registry.Register<DebugTimeButton>();
    registry.Register<DebugDailyQuestTimerPanel>();
    registry.Register<DebugWindowsPanel>();
}

void RegisterDeveloperScreenComponents() {
    platform::ComponentRegistry::Register<DebugMainUIController>();
    platform::ComponentRegistry::Register<DebugUIController>();
    platform::ComponentRegistry::Register<DebugToggleView>();
    platform::ComponentRegistry::Register<DebugLanguageSwitch>();
    platform::ComponentRegistry::Register<DebugTimeButton>();
    platform::ComponentRegistry::Register<DebugDailyQuestTimerPanel>();
    platform::ComponentRegistry::Register<DebugWindowsPanel>();
}

}  // namespace game::developer
