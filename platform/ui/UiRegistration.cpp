// The UI module's component types, for scene files, prefabs and Instantiate.

#include "platform/assets/Sprite.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<CanvasGroup>();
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
    ComponentRegistry::Register<EventSystem>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Scrollbar>();
    ComponentRegistry::Register<Dropdown>();
    ComponentRegistry::Register<EventTrigger>();
}

}  // namespace platform
