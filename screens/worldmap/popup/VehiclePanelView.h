#pragma once
// The vehicle-needed panel of the location popup: the text and picture of the
// vehicle the trip needs, and a button to the crafting window.

#include <functional>

#include "game/core/manager/GameManagerTransportController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Localize;
class Sprite;
}  // namespace platform

namespace game::worldmap {

class VehiclePanelView : public platform::Behaviour {
    HF_TYPE_BODY(VehiclePanelView)
public:
    platform::WeakRef<platform::Localize> text;
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> picture;
    platform::Sprite* motorcycleSprite = nullptr;
    platform::Sprite* crossCountrySprite = nullptr;
    platform::Sprite* hangGliderSprite = nullptr;

    void Initialize(TransportType vehicleName, std::function<void()> clickCraft);

    void OnEnable() override;
    void OnDisable() override;
    void Click();

private:
    std::function<void()> clickCraft_;
};
HF_TYPE(VehiclePanelView, "Scripts.Map.MVC.View.VehiclePanelView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(VehiclePanelView, text, button, picture, motorcycleSprite, crossCountrySprite, hangGliderSprite)

}  // namespace game::worldmap
