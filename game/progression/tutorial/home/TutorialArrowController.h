#pragma once
// The resource hint: while the home tutorial runs and resource hints are on,
// an arrow with a short text stands next to the resource the player is about
// to use (a bush, pine logs, a stone pile, a pine tree, a stone mine or a
// yucca) until a resource of that kind has been used once. It reacts when the
// interaction target changes; walking away from every target leaves the last
// hint on screen.
//
// The last target is held weakly: a harvested object is never taken for a new
// one. Stone piles are pine-log piles too, so the more particular kind is
// asked first.

#include <optional>
#include <string>

#include "game/progression/tutorial/home/BaseTutorialArrowController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class InteractableObject;
enum class TutorialFeature : std::int32_t;

struct ShowData {
    std::string Message;
    float Distance = 0.0f;
    friend bool operator==(const ShowData&, const ShowData&) = default;
};
HF_RECORD(ShowData, Message, Distance)

class TutorialArrowController : public BaseTutorialArrowController {
    HF_TYPE_BODY(TutorialArrowController)
public:
    platform::Vector3 OffsetDirection{1.0f, 0.0f, 0.0f};
    platform::Vector3 OffsetRotation{};
    ShowData bush;
    ShowData pineLogs;
    ShowData stone;
    ShowData tree;
    ShowData stoneMine;
    ShowData yucca;

    // The entry for this interactable; none when its hint was seen or it has none.
    const ShowData* SelectShowData(const InteractableObject* interactable) const;
    bool Updating() const { return updating_; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnFeatureChanged(TutorialFeature feature);

    platform::WeakRef<platform::GameObject> lastTarget_;
    bool updating_ = false;
    bool listening_ = false;
};
HF_TYPE(TutorialArrowController, "Survival.Tutorial.TutorialArrowController", HF_BASES(BaseTutorialArrowController),
        .module = "Game")
HF_RECORD_DERIVED(TutorialArrowController, BaseTutorialArrowController, OffsetDirection, OffsetRotation, bush,
                  pineLogs, stone, tree, stoneMine, yucca)

}  // namespace game
