#pragma once
// A panel of rewarded-ad placement buttons: each PlacementButtonView below it
// follows the placement ads controller. In SetActive mode a hidden button's
// object is switched off; in Interactable mode it stays visible but cannot be
// tapped. A button whose placement cools down shows its countdown (when its
// row has a timer view). A button listed in buttonIds without a view of its
// own below the panel gets one made from the template of its kind (the
// controller's asset collection), named "<type> id: <id>" and placed under
// targetObject (else the panel). It binds to the controller as soon as one
// runs and lets go when either side goes.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {
class PlacementAdsController;
struct PlacementButtonEntity;
}

namespace game::hud {

class PlacementButtonView;

enum class PlacementButtonDisplayMode : std::int32_t { SetActive = 0, Interactable = 1 };

class PlacementUIController : public platform::Behaviour {
    HF_TYPE_BODY(PlacementUIController)
public:
    PlacementButtonDisplayMode displayMode = PlacementButtonDisplayMode::SetActive;
    std::vector<std::int32_t> buttonIds;
    platform::WeakRef<platform::GameObject> targetObject;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsBound() const { return bound_.Get() != nullptr; }

private:
    void Bind(PlacementAdsController& controller);
    void OnChange(PlacementButtonEntity& button, bool shown);
    void OnTime(PlacementButtonEntity& button, std::int64_t leftMs);
    std::vector<PlacementButtonView*> ViewsOf(std::int32_t id) const;
    // The button's views, one made from its template when it is listed and has none.
    std::vector<PlacementButtonView*> ViewsFor(PlacementButtonEntity& button);
    PlacementButtonView* Make(PlacementButtonEntity& button);

    platform::WeakRef<PlacementAdsController> bound_;
    platform::Connection changed_;
    platform::Connection timed_;
    std::map<std::int32_t, platform::WeakRef<PlacementButtonView>> made_;  // may live outside the panel
    std::set<std::int32_t> unmade_;  // listed ids whose template is missing, logged once
};
HF_TYPE(PlacementUIController, "Scripts.Ads.Placement.PlacementUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PlacementUIController, displayMode, buttonIds, targetObject)

}  // namespace game::hud
