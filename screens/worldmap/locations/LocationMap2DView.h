#pragma once
// A location's card on the world map: it follows its model on the screen
// every frame (after the frame's updates) and carries the location's name,
// head picture, danger icons, markers, countdown and three buttons: the view
// button (opens the location's popup), the enter button (while the player
// stands there) and the run button (while running the rest of a walk there
// is offered). The look set by Initialize stays; UpdateState refreshes the
// buttons and the countdown.
//
// A card draws above the others while it can be entered or run to (it moves
// to the end of its parent's children).

#include <functional>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Camera;
class GameObject;
class Image;
class Localize;
class Text;
class Transform;
}  // namespace platform

namespace game::hud {
class TimerText;
}

namespace game::worldmap {

class LocationMap3DView;
struct ViewParameters;

class LocationMap2DView : public platform::Behaviour {
    HF_TYPE_BODY(LocationMap2DView)
public:
    platform::WeakRef<platform::Image> headImage;
    platform::WeakRef<platform::Localize> nameLabel;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Button> runButton;
    platform::WeakRef<platform::Text> runPriceText;
    platform::WeakRef<platform::Button> enterButton;
    platform::WeakRef<platform::Button> viewButton;
    platform::WeakRef<platform::GameObject> countdownObject;
    platform::WeakRef<hud::TimerText> countdown;
    platform::WeakRef<platform::GameObject> newLocationBadge;
    platform::WeakRef<platform::GameObject> dangerIconTemplate;
    platform::WeakRef<platform::Transform> dangerContainer;
    platform::WeakRef<platform::GameObject> lockedMarker;
    platform::WeakRef<platform::GameObject> groveMarker;
    platform::WeakRef<platform::GameObject> nonGroveMarker;
    platform::WeakRef<platform::GameObject> homeMarker;
    platform::WeakRef<platform::GameObject> eventMarker;
    // The player-location marker.
    platform::WeakRef<platform::GameObject> zombie;
    float baseScale = 1;
    float fadeDistance = 400;
    float minScale = 0.66f;
    platform::Vector3 referencePoint{0, 0, 0};

    void Initialize(const ViewParameters& parameters, LocationMap3DView* locationModel, platform::Camera* mainCamera,
                    const std::string& locationId);
    void UpdateState(std::int32_t runValue, bool viewParametersIsCanEnter, platform::TimeSpan time);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ClickView();
    void ClickEnter();
    void ClickRun();

    const std::string& LocationId() const { return locationId_; }
    // The uniform scale of a card whose model stands `distance` from the reference point.
    float ScaleAt(float distance) const;

private:
    void SpawnDangerIcons(std::int32_t value);
    void SetButtons(std::int32_t runValue, bool isCanEnter, platform::TimeSpan time);
    void Place();

    std::function<void()> clickRun_;
    std::function<void()> clickEnter_;
    std::function<void()> clickView_;
    std::string locationId_;
    platform::WeakRef<platform::Camera> camera_;
    platform::WeakRef<platform::GameObject> model_;
};
HF_TYPE(LocationMap2DView, "Scripts.Map.MVC.View.LocationMap2DView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationMap2DView, headImage, nameLabel, nameText, runButton, runPriceText, enterButton, viewButton,
          countdownObject, countdown, newLocationBadge, dangerIconTemplate, dangerContainer, lockedMarker, groveMarker,
          nonGroveMarker, homeMarker, eventMarker, zombie, baseScale, fadeDistance, minScale, referencePoint)

}  // namespace game::worldmap
