#include "framework/FrameworkTypes.h"

#include "framework/controllers/ControllersHost.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/ControllersRunner.h"
#include "framework/controllers/IController.h"
#include "framework/controllers/IControllersRunner.h"
#include "framework/controllers/ModellessController.h"
#include "framework/controllers/ModuleContainer.h"
#include "framework/controllers/SceneControllersHost.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/events/IEvent.h"
#include "framework/logging/ArchitectureLogger.h"
#include "framework/models/EmptyModel.h"
#include "framework/models/IModel.h"
#include "framework/models/Model.h"
#include "framework/models/ModelManager.h"
#include "framework/models/RoutineRunner.h"
#include "framework/models/SceneModel.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/state/ISerializable.h"
#include "framework/views/UIManager.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

void RegisterFrameworkTypes(platform::TypeRegistry& registry) {
    registry.Register<ArchitectureCore>();
    registry.Register<ArchitectureLogger>();
    registry.Register<IEvent>();
    registry.Register<EventManager>();
    registry.Register<IModel>();
    registry.Register<Model>();
    registry.Register<SceneModel>();
    registry.Register<EmptyModel>();
    registry.Register<RoutineRunner>();
    registry.Register<ModelManager>();
    registry.Register<IController>();
    registry.Register<ModellessController>();
    registry.Register<ModellessSceneController>();
    registry.Register<ControllersManager>();
    registry.Register<IControllersRunner>();
    registry.Register<ControllersRunner>();
    registry.Register<ControllersHost>();
    registry.Register<SceneControllersHost>();
    registry.Register<IModuleContainer>();
    registry.Register<IControllerComponent>();
    registry.Register<ResourcesManager>();
    registry.Register<UIManager>();
    registry.Register<ISerializable>();
}

} // namespace framework
