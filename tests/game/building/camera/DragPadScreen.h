/*
 * Builds a canvas object and a stretched child in the running test's world, then hands back the
 * child's pad component by reference.
 */
#pragma once
// The building screen of a test: a canvas with the camera's drag pad over the
// whole screen.
#include "game/building/camera/CameraDragPad.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"

namespace buildingtest {

// Each call creates another pair of objects under the same names, so tests with several screens
// should keep the returned reference and not look pads up by name.
inline game::CameraDragPad& AddDragPadScreen(int sortingOrder = 0) {
    platform::GameObject& screen = platform::GameObject::Create("BuildingScreen");
    screen.AddComponent<platform::RectTransform>();
    screen.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
    screen.AddComponent<platform::GraphicRaycaster>();
    platform::GameObject& pad = platform::GameObject::Create("DragPad");
    pad.GetTransform().SetParent(&screen.GetTransform(), false);
    auto& rect = pad.AddComponent<platform::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the pad's rectangle follow its
    // parent's at any size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    // The raycaster on the canvas finds graphics, so the pad needs this image to be hit by pointer
    // events.
    pad.AddComponent<platform::Image>();
    return pad.AddComponent<game::CameraDragPad>();
}

} // namespace buildingtest
