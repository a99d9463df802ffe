/*
 * Enters the profile panel's classes in the type registry and, for those that sit on scene
 * objects, in the component registry as well. The two controllers that are not included here by
 * name arrive through the headers of the views that use them.
 */
#include "screens/profile/ProfileTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "services/device/PlayerNameComponent.h"
#include "screens/profile/AuthenticationView.h"
#include "screens/profile/LeaderboardsSceneController.h"
#include "screens/profile/PlayerAvatarView.h"
#include "screens/profile/PlayerNameInputView.h"

namespace ui {

void RegisterProfileTypes(platform::TypeRegistry& registry) {
    registry.Register<AuthenticationController>();
    registry.Register<PlayerDataController>();
    registry.Register<AuthenticationView>();
    registry.Register<PlayerAvatarView>();
    registry.Register<PlayerNameInputView>();
    registry.Register<LeaderboardsSceneController>();
}

// AuthenticationController and PlayerDataController are left out: they are service controllers,
// reached by the views through their controller handlers. A new scene component belongs in both
// functions.
void RegisterProfileComponents() {
    platform::ComponentRegistry::Register<AuthenticationView>();
    platform::ComponentRegistry::Register<PlayerAvatarView>();
    platform::ComponentRegistry::Register<PlayerNameInputView>();
    platform::ComponentRegistry::Register<LeaderboardsSceneController>();
}

} // namespace ui
