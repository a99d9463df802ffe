#pragma once
// Scrolls the world map. The map's scroll view carries an invisible content
// rectangle in map units; the map's camera rig follows every move of that
// content (against it, through the map's own space: its rotation and scale),
// so drags the scroll view hears (those on the cards, handed over by their
// binders) and its coasting move the 3D map under the cards.
//
// The map opens with the current location at the view offset; a focus
// request sets the scroll view's velocity towards the requested position and
// the scroll view's inertia carries the map there. The panel waits for the
// map controller's start when it is initialised before it.

#include <optional>

#include "framework/views/UIPanel.h"
#include "game/map/world/MapController.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/ScrollRect.h"


namespace game::worldmap {

class LocationScrollUIController : public framework::UIPanel, public framework::IControllerHandler<MapController> {
    HF_TYPE_BODY(LocationScrollUIController)
public:
    static constexpr float kSpeedFactor = 0.7f;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<MapController>(*this); }

    // The scroll view's content: its local position is the map's scroll, in map units.
    platform::WeakRef<platform::Transform> mapContent;
    platform::WeakRef<platform::ScrollRect> scrollView;
    // Where on the view the map puts a focused position.
    platform::Vector2 viewOffset;
    // The camera rig that follows the content, and the space of the map's models.
    platform::WeakRef<platform::Transform> cameraRig;
    platform::WeakRef<platform::Transform> mapSpace;

    platform::ScrollRect* ScrollView() const;
    void FocusOn(std::optional<platform::Vector2> position);
    std::optional<platform::Vector2> LastFocusTarget() const { return lastTarget_; }

    void LateUpdate() override;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    MapController* Map() const { return IControllerHandler<MapController>::GetController(); }
    void Open();
    // Moves the camera rig by the content's move since the last call.
    void FollowContent();

    std::optional<platform::Vector2> lastTarget_;
    platform::Vector3 seenContent_;
    bool opened_ = false;
    bool waitingForMap_ = false;
    bool subscribed_ = false;
};
HF_TYPE(LocationScrollUIController, "Scripts.Map.MVC.View.LocationScrollUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(LocationScrollUIController, framework::UIPanel, mapContent, scrollView, viewOffset, cameraRig,
                  mapSpace)

}  // namespace game::worldmap
