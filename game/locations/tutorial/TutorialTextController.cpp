#include "game/locations/tutorial/TutorialTextController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

platform::Color TutorialTextController::Brighter(platform::Color colour) {
    auto towardsOne = [](float channel) { return channel + (1.0f - channel) * kStep; };
    return {towardsOne(colour.r), towardsOne(colour.g), towardsOne(colour.b), towardsOne(colour.a)};
}

void TutorialTextController::OnEnable() {
    platform::Image* image = GetGameObject().GetComponentInChildren<platform::Image>(true);
    image_ = image;
    text_ = image ? image->GetGameObject().GetComponentInChildren<platform::Text>(true) : nullptr;
    const platform::Color clear{0, 0, 0, 0};
    if (image) image->SetColor(clear);
    if (platform::Text* text = text_.Get()) text->SetColor(clear);
    fading_ = image != nullptr;
}

void TutorialTextController::Update() {
    if (!fading_) return;
    platform::Image* image = image_.Get();
    if (!image || image->GetAlpha() >= kShownAlpha) {
        fading_ = false;
        return;
    }
    image->SetColor(Brighter(image->GetColor()));
    if (platform::Text* text = text_.Get()) text->SetColor(image->GetColor());
}

} // namespace game
