#include "screens/loading/LoadingScreenTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/loading/FadeInPreparer.h"
#include "screens/loading/NoInternetConnectionPopup.h"
#include "screens/loading/QuitButton.h"
#include "screens/loading/SelfDestroyAfterClip.h"
#include "screens/loading/ShowRandomUsefulHint.h"

namespace game::loading {

void RegisterLoadingScreenTypes(platform::TypeRegistry& registry) {
    registry.Register<ShowRandomUsefulHint>();
    registry.Register<QuitButton>();
    registry.Register<NoInternetConnectionPopup>();
    registry.Register<FadeInPreparer>();
    registry.Register<SelfDestroyAfterClip>();
}

void RegisterLoadingScreenComponents() {
    platform::ComponentRegistry::Register<ShowRandomUsefulHint>();
    platform::ComponentRegistry::Register<QuitButton>();
    platform::ComponentRegistry::Register<NoInternetConnectionPopup>();
    platform::ComponentRegistry::Register<FadeInPreparer>();
    platform::ComponentRegistry::Register<SelfDestroyAfterClip>();
}

}  // namespace game::loading
