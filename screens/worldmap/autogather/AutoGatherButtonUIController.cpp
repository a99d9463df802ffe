#include "screens/worldmap/autogather/AutoGatherButtonUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/worldmap/autogather/AutoGatherTexts.h"

namespace game::worldmap {
namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AutoGatherButtonUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    if (!subscribed_) {
        if (platform::Button* button = gatherButton.Get())
            button->onClick.AddListener({this, &AutoGatherButtonUIController::OnGather});
        if (AutoGatherController* controller = GetController())
            controller->ButtonsChanged.Add({this, &AutoGatherButtonUIController::Repaint});
        subscribed_ = true;
    }
    Repaint();
}

void AutoGatherButtonUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (platform::Button* button = gatherButton.Get())
        button->onClick.RemoveListener({this, &AutoGatherButtonUIController::OnGather});
    if (AutoGatherController* controller = GetController())
        controller->ButtonsChanged.Remove({this, &AutoGatherButtonUIController::Repaint});
}

void AutoGatherButtonUIController::Repaint() {
    AutoGatherController* controller = GetController();
    const IAutoGatherButtonsEntity* entity = controller ? controller->Buttons() : nullptr;
    platform::GameObject* button = gatherButton ? &gatherButton.Get()->GetGameObject() : nullptr;
    if (!entity || !entity->IsActive()) {
        Show(lockedObject.Get(), false);
        Show(button, false);
        return;
    }
    const bool level = entity->IsLevelEnough();
    Show(lockedObject.Get(), !level);
    Show(button, level);
    if (level) {
        if (platform::Text* label = gatherLabel.Get())
            label->SetText(TranslatedWith(kButtonTerm, " ", entity->Config().CountProvision));
    } else if (platform::Text* label = lockedLabel.Get()) {
        label->SetText(TranslatedWith(kLockedTerm, " ", entity->Config().Lvl));
    }
}

void AutoGatherButtonUIController::OnGather() {
    if (AutoGatherController* controller = GetController()) controller->Gather();
}

}  // namespace game::worldmap
