#pragma once
// The two windows placement buttons open: the stats window (hunger and water)
// and the resources window. It follows the placement ads controller: a tap on
// an OpenWindowStats or OpenWindowResources button shows its window, and a
// paid reward of that window's placements hides it again. A window the scene
// did not set is logged when it binds and the buttons that open it are
// disabled, since every tap on them would fail. It binds to the
// controller as soon as one runs and lets go when either side goes. The
// windows' close buttons call Close (the scene message "Close").

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class PlacementAdsController;
enum class PlacementProviderWindow : std::int32_t;
}  // namespace game

namespace game::windows {
class UIWindow;
}

namespace game::hud {

class PlacementProviderController : public platform::Behaviour {
    HF_TYPE_BODY(PlacementProviderController)
public:
    static constexpr const char* kWindowNotFound = "PlacementProviderController window not found";

    platform::WeakRef<windows::UIWindow> resourcesWindow;
    platform::WeakRef<windows::UIWindow> statsWindow;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsBound() const { return bound_.Get() != nullptr; }
    void OnShowWindow(PlacementProviderWindow window, bool open);
    // Hides whichever window shows; the windows' close buttons call it.
    void Close();

private:
    platform::WeakRef<PlacementAdsController> bound_;
    platform::Connection shown_;
};
HF_TYPE(PlacementProviderController, "Scripts.Ads.Placement.PlacementProviderController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlacementProviderController, resourcesWindow, statsWindow)

}  // namespace game::hud
