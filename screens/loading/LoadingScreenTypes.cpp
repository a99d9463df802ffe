#include "screens/loading/LoadingScreenTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/loading/ShowRandomUsefulHint.h"

namespace game::loading {

void RegisterLoadingScreenTypes(platform::TypeRegistry& registry) {
    registry.Register<ShowRandomUsefulHint>();
}

void RegisterLoadingScreenComponents() {
    platform::ComponentRegistry::Register<ShowRandomUsefulHint>();
}

}  // namespace game::loading
