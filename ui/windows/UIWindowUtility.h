#pragma once
// Lookups of windows in the loaded scenes, and small rect helpers.

#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "ui/windows/UIWindow.h"

#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventData.h"

namespace platform {
class Canvas;
class Transform;
}

namespace game::windows {

// Marks a window that answers a key (UIWindowInputHandler); AllWindows lists only those.
class IUIWindowInputHandler {
public:
    virtual ~IUIWindowInputHandler() = default;
};
HF_TYPE(IUIWindowInputHandler, "Tessary.UI.IUIWindowInputHandler", HF_NO_BASES)

struct UIWindowUtility {
    // The first active T the engine lists whose windowName is name, or null.
    template <class T = UIWindow>
    static T* FindByName(std::string_view name) {
        for (T* window : platform::FindObjectsOfType<T>())
            if (window->windowName == name) return window;
        return nullptr;
    }
    // Every active T whose object carries an IUIWindowInputHandler.
    template <class T = UIWindow>
    static std::vector<T*> AllWindows() {
        std::vector<T*> out;
        for (T* window : platform::FindObjectsOfType<T>())
            if (window->GetGameObject().template GetComponent<IUIWindowInputHandler>()) out.push_back(window);
        return out;
    }
};

// Static UI queries. Without an event system they answer none or false.
struct UIUtility {
    static constexpr int kUiLayer = 5;

    // The selected object carries a text input field.
    static bool IsInputFieldSelected();
    static platform::GameObject* SelectedObject();
    // The mouse pointer's last event entered an object on the UI layer.
    static bool IsPointerOverUI();
    // The hits of the canvas's graphic raycaster at the screen position.
    static std::vector<platform::RaycastResult> RaycastCanvas(const platform::Canvas& canvas, platform::Vector2 screenPosition);
    static bool IsOverCanvas(const platform::Canvas& canvas, platform::Vector2 screenPosition);
    // Local position zero, rotation identity, scale one; anchored position zero on a rect.
    static void ResetTransform(platform::Transform& transform);
    // Anchors (0, 0)-(1, 1), size delta (1, 1), pivot at the centre.
    static void StretchToParent(platform::Transform& transform);
};

}  // namespace game::windows
