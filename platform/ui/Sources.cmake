set(HF_ui_SOURCES
  ui/Canvas.cpp
  ui/CanvasGroup.cpp
  ui/CanvasScaler.cpp
  ui/Graphic.cpp
  ui/RectTransform.cpp
  ui/RectTransformUtility.cpp
  ui/SceneEvent.cpp
  ui/UiRegistration.cpp
  ui/UiSystem.cpp
  # Layout: groups, fitters and the rebuild pass.
  ui/layout/ContentSizeFitter.cpp
  ui/layout/GridLayoutGroup.cpp
  ui/layout/HorizontalOrVerticalLayoutGroup.cpp
  ui/layout/LayoutGroup.cpp
  ui/layout/LayoutRebuilder.cpp
  ui/layout/LayoutUtility.cpp
  # Events: the event system, raycasts, navigation and triggers.
  ui/events/EventSystem.cpp
  ui/events/EventTrigger.cpp
  ui/events/Raycasters.cpp
  # Widgets: graphics, text and the selectable controls.
  ui/widgets/Button.cpp
  ui/widgets/Dropdown.cpp
  ui/widgets/Image.cpp
  ui/widgets/InputField.cpp
  ui/widgets/RawImage.cpp
  ui/widgets/RichText.cpp
  ui/widgets/ScrollRect.cpp
  ui/widgets/Scrollbar.cpp
  ui/widgets/Selectable.cpp
  ui/widgets/Slider.cpp
  ui/widgets/Text.cpp
  ui/widgets/Toggle.cpp
  ui/widgets/ToggleGroup.cpp
  ui/layout/CanvasLayoutCache.cpp
)
