#pragma once
// An object of the world that shows a marker of a screen marker layer while it
// is active: it adds the marker when it becomes active and removes it again
// when it becomes inactive (the marker view stays where the layer put it).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "ui/markers/IPositionData.h"

namespace game::markers {

class HUDIndicatorView;
class ScreenMarkerLayer;

class WorldMarkerSource : public platform::Behaviour, public IPositionData {
    HF_TYPE_BODY(WorldMarkerSource)
public:
    platform::Vector3 Position() const override;
    // The layer's index while the marker is shown; -1 otherwise.
    int Index() const { return index_; }

    void OnEnable() override;
    void OnDisable() override;

    platform::WeakRef<ScreenMarkerLayer> layer;
    platform::WeakRef<HUDIndicatorView> marker;
    IndicatorShowMode showMode = IndicatorShowMode::Both;

private:
    int index_ = -1;
};
HF_TYPE(WorldMarkerSource, "Survival.UI.WorldMarkerSource", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WorldMarkerSource, layer, marker, showMode)

}  // namespace game::markers
