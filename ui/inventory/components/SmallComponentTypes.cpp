/*
 * Registers the same five component types in two places, the type registry handed in by the caller
 * and the component registry, so a new component needs a line in both functions to keep the lists
 * matched.
 */
#include "ui/inventory/components/SmallComponentTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "ui/inventory/components/AnimatedValueText.h"
#include "ui/inventory/components/CanvasMatchByAspect.h"
#include "ui/inventory/components/RaycastOnlyGraphic.h"
#include "ui/inventory/components/ScrollHintArrows.h"
#include "ui/inventory/components/SwipeTapArea.h"

namespace game::inventory {

void RegisterSmallComponentTypes(platform::TypeRegistry& registry) {
    registry.Register<SwipeTapArea>();
    registry.Register<CanvasMatchByAspect>();
    registry.Register<AnimatedValueText>();
    registry.Register<ScrollHintArrows>();
    registry.Register<RaycastOnlyGraphic>();
}

// Takes no registry argument, because these calls go to static functions of ComponentRegistry.
void RegisterSmallComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<SwipeTapArea>();
    ComponentRegistry::Register<CanvasMatchByAspect>();
    ComponentRegistry::Register<AnimatedValueText>();
    ComponentRegistry::Register<ScrollHintArrows>();
    ComponentRegistry::Register<RaycastOnlyGraphic>();
}

}  // namespace game::inventory
