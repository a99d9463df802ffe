#pragma once
// Shows the exit arrow while leaving home is enabled and the player stands in
// an exit zone: the zone entered last that the player has not left is
// current, and the arrow slides between the zone's fixed point and the
// player. Zones entered before leaving is enabled are remembered. Once the
// home tutorial is complete the controller's object goes at wake. Zones that
// are destroyed while listed are dropped.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ExitTutorialArrowController;
class ExitTutorialTrigger;
enum class TutorialFeature : std::int32_t;

class ExitTutorialController : public platform::Behaviour {
    HF_TYPE_BODY(ExitTutorialController)
public:
    platform::WeakRef<ExitTutorialArrowController> arrow;

    void EnterZone(ExitTutorialTrigger& zone);
    void LeaveZone(ExitTutorialTrigger& zone);
    ExitTutorialTrigger* CurrentTrigger();
    bool Following() const { return following_; }

    // Where the arrow stands for a player at `player` in `zone`.
    static platform::Vector3 ArrowPlace(const ExitTutorialTrigger& zone, const platform::Vector3& player);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnFeatureChanged(TutorialFeature feature);
    void TryShow();
    void FollowTrigger(const ExitTutorialTrigger& zone);

    std::vector<platform::WeakRef<ExitTutorialTrigger>> zones_;
    bool following_ = false;
    bool listening_ = false;
};
HF_TYPE(ExitTutorialController, "Survival.Tutorial.ExitTutorialController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ExitTutorialController, arrow)

}  // namespace game
