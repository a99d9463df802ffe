#pragma once
// Stand-ins shown where a placement button is hidden: each pair names a button
// id and a scene object. All objects show at first; an object hides while its
// button shows and while its button counts down, and shows again when the
// button hides. It binds to the placement ads controller as soon as one runs
// and lets go when either side goes.

#include <cstdint>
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
}

namespace game::hud {

struct DummyPlace {
    std::int32_t idPlacementButton = 0;
    platform::WeakRef<platform::GameObject> target;
};
HF_RECORD(DummyPlace, idPlacementButton, target)

class DummyPlaceUIController : public platform::Behaviour {
    HF_TYPE_BODY(DummyPlaceUIController)
public:
    std::vector<DummyPlace> places;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsBound() const { return bound_.Get() != nullptr; }
    // Shows or hides the stand-ins of one button.
    void SetShown(std::int32_t idPlacementButton, bool shown);

private:
    platform::WeakRef<PlacementAdsController> bound_;
    platform::Connection changed_;
    platform::Connection timed_;
};
HF_TYPE(DummyPlaceUIController, "Scripts.Ads.Placement.DummyPlaceUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DummyPlaceUIController, places)

}  // namespace game::hud
