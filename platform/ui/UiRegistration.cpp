// The UI module's component types, for scene files, prefabs and Instantiate.

#include "platform/assets/Sprite.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Texture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// Makes the UI's component classes known to ComponentRegistry, one template call per concrete
// type. InstallUi calls it before it creates the UiSystem and adds the input and layout hooks, so
// the types are registered before the first UI phase can run. Each call names a complete type, so
// a new component needs its header included above as well as a line here. Nothing is created at
// this point, and no call uses a result of an earlier one.
void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<CanvasGroup>();
    // The two raycasters are the components EventSystem::RaycastAll gathers hits from; with
    // neither in a scene, its pointers are over nothing.
    ComponentRegistry::Register<GraphicRaycaster>();
    ComponentRegistry::Register<PhysicsRaycaster>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Mask>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<Outline>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<Slider>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<LayoutElement>();
    ComponentRegistry::Register<ContentSizeFitter>();
    // Registering the type does not make any instance current; that happens in
    // EventSystem::OnEnable, when the engine has none yet.
    ComponentRegistry::Register<EventSystem>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Scrollbar>();
    ComponentRegistry::Register<Dropdown>();
    ComponentRegistry::Register<EventTrigger>();
}

}  // namespace platform
