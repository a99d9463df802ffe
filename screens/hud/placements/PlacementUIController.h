#pragma once
// A panel of rewarded-ad placement buttons: each PlacementButtonView below it
// follows the placement ads controller. In SetActive mode a hidden button's
// object is switched off; in Interactable mode it stays visible but cannot be
// tapped. A button whose placement cools down shows its countdown (when its
// row has a timer view). It binds to the controller as soon as one runs and
// lets go when either side goes.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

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

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsBound() const { return bound_.Get() != nullptr; }

private:
    void Bind(PlacementAdsController& controller);
    void OnChange(PlacementButtonEntity& button, bool shown);
    void OnTime(PlacementButtonEntity& button, std::int64_t leftMs);
    std::vector<PlacementButtonView*> ViewsOf(std::int32_t id) const;

    platform::WeakRef<PlacementAdsController> bound_;
    platform::Connection changed_;
    platform::Connection timed_;
};
HF_TYPE(PlacementUIController, "Scripts.Ads.Placement.PlacementUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PlacementUIController, displayMode)

}  // namespace game::hud
