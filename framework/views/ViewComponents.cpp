#include "framework/views/ViewComponents.h"

#include "framework/views/AnimatedPanel.h"
#include "framework/views/UIContainer.h"
#include "framework/views/UIRoot.h"
#include "framework/views/UIStateEvent.h"
#include "platform/engine/ComponentRegistration.h"

namespace framework {

void RegisterViewTypes(platform::TypeRegistry& registry) {
    registry.Register<IView>();
    registry.Register<IUIView>();
    registry.Register<UIView>();
    registry.Register<UIPanel>();
    registry.Register<UIContainer>();
    registry.Register<UIRoot>();
    registry.Register<IPanelAnimation>();
    registry.Register<PanelAnimation>();
    registry.Register<AnimatedPanel>();
    registry.Register<IUIStateEvent>();
    registry.Register<UIStateEvent>();
}

void RegisterViewComponents() {
    platform::ComponentRegistry::Register<UIPanel>();
    platform::ComponentRegistry::Register<UIContainer>();
    platform::ComponentRegistry::Register<UIRoot>();
    platform::ComponentRegistry::Register<AnimatedPanel>();
}

} // namespace framework
