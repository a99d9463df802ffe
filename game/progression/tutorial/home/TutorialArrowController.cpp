/*
 * Turns the player's current interaction target into a hint beside it. The tutorial manager
 * switches updating_ on, at Start or by a later step event, and from then on LateUpdate acts when
 * the target differs from the last one. SelectShowData picks the entry, and the arrow fades in
 * with its text and place, or fades out when there is none.
 */
#include "game/progression/tutorial/home/TutorialArrowController.h"

#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Text.h"

namespace game {
namespace {
TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}
}  // namespace

void TutorialArrowController::Start() {
    TutorialManager* tutorial = Tutorial();
    // Leaving here keeps listening_ false, so OnDestroy does not try to remove a listener that was
    // never added.
    if (!tutorial || tutorial->IsHomeTutorialCompleted()) {
        platform::Destroy(GetGameObject());
        return;
    }
    tutorial->AddTutorialStepListener({this, &TutorialArrowController::OnFeatureChanged});
    listening_ = true;
    // The hints may have been enabled before this listener was added, so the present state is read
    // too.
    updating_ = tutorial->IsResourceHintsEnabled();
}

void TutorialArrowController::OnDestroy() {
    if (!listening_) return;
    if (TutorialManager* tutorial = Tutorial())
        tutorial->RemoveTutorialStepListener({this, &TutorialArrowController::OnFeatureChanged});
    listening_ = false;
}

void TutorialArrowController::OnEnable() { HideImmediately(); }
void TutorialArrowController::OnDisable() { HideImmediately(); }

void TutorialArrowController::OnFeatureChanged(TutorialFeature feature) {
    if (feature == TutorialFeature::ResourceHintsEnabled) updating_ = true;
}

const ShowData* TutorialArrowController::SelectShowData(const InteractableObject* i) const {
    const TutorialManager* tutorial = Tutorial();
    if (!i || !tutorial) return nullptr;
    if (!tutorial->IsBushHintShowed() && dynamic_cast<const BushObject*>(i)) return &bush;
    if (!tutorial->IsStoneHintShowed() && dynamic_cast<const StonePickUpObject*>(i)) return &stone;
    // Once the stone hint has been seen, a stone pile falls through to this test and would pass as
    // pine logs; the second cast keeps it out.
    if (!tutorial->IsPineLogsHintShowed() && dynamic_cast<const PineLogPickUpObject*>(i) &&
        !dynamic_cast<const StonePickUpObject*>(i))
        return &pineLogs;
    if (!tutorial->IsTreeHintShowed() && dynamic_cast<const PineTreeObject*>(i)) return &tree;
    if (!tutorial->IsStoneMineHintShowed() && dynamic_cast<const MiningObject*>(i)) return &stoneMine;
    if (!tutorial->IsYuccaHintShowed() && dynamic_cast<const YuccaObject*>(i)) return &yucca;
    return nullptr;
}

void TutorialArrowController::LateUpdate() {
    if (!updating_) return;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    platform::GameObject* target = player ? player->InteractionTarget() : nullptr;
    // A destroyed last target reads as none, so a new object is never taken for it.
    if (target == lastTarget_.Get()) return;
    // Null is stored too, so walking away and back to the same object counts as a change and picks
    // its entry again.
    lastTarget_ = target;
    if (!target) return;
    const ShowData* entry = SelectShowData(target->GetComponent<InteractableObject>());
    StopAllRoutines();
    if (!entry) {
        StartRoutine(FadeOut());
        return;
    }
    const platform::Vector3 o = target->GetTransform().Position();
    const float h = GetTransform().Position().y;
    // With direction (1,0,0), no rotation and Distance 2, a target at (5,0,3) and the arrow at
    // height 1 give d = (2,0,0) and place (3,1,3): the offset is subtracted, and the height comes
    // from the arrow, not the target.
    const platform::Vector3 d =
        platform::Quaternion::Euler(OffsetRotation) * (OffsetDirection * entry->Distance);
    const platform::Vector3 place{o.x - d.x, h - d.y, o.z - d.z};
    const std::string message = entry->Message;
    // The arrow may be gone when the callback runs, so it holds a weak reference and its own
    // copies of message and place.
    platform::WeakRef<TutorialArrowController> self(this);
    StartRoutine(FadeIn([self, place, message] {
        TutorialArrowController* arrow = self.Get();
        if (!arrow) return;
        if (platform::Text* text = arrow->Text.Get())
            text->SetText(platform::LocalizationManager::GetTranslation(message));
        arrow->GetTransform().SetPosition(place);
    }));
}

}  // namespace game
