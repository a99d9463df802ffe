#pragma once
// Answers a tap on a radio or raider location of the world map with the radio
// popup; a NotClickable location opens nothing.

#include "framework/views/UIPanel.h"
#include "game/map/world/MapController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::worldmap {

class RadioLocationPopupView;

class RadioLocationView : public framework::UIPanel, public framework::IControllerHandler<MapController> {
    HF_TYPE_BODY(RadioLocationView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<MapController>(*this); }

    platform::WeakRef<RadioLocationPopupView> popup;

    void OnLocationClicked(LocationEntity& location);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool subscribed_ = false;
};
HF_TYPE(RadioLocationView, "Scripts.Map.MVC.View.RadioLocationView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(RadioLocationView, framework::UIPanel, popup)

}  // namespace game::worldmap
