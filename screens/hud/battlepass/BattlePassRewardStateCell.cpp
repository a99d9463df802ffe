/*
 * Paints a reward cell from its reward, controller and battle pass entity. A newly bound reward
 * and later changes both end in UpdateHandler, which asks first whether the reward can be
 * collected, then whether it has been, and treats the rest as locked. The helpers skip parts that
 * are not set, so a cell may leave out graphics.
 */
#include "screens/hud/battlepass/BattlePassRewardStateCell.h"

#include "platform/assets/Resources.h"

namespace game::hud {
namespace {

// Keeps the colour, replaces the alpha; a missing graphic is skipped.
template <class T>
void Alpha(const platform::WeakRef<T>& graphic, float alpha) {
    if (T* g = graphic.Get()) g->SetAlpha(alpha);
}

template <class T>
void Show(const platform::WeakRef<T>& part, bool shown) {
    if (T* p = part.Get()) {
        // A GameObject is switched itself; a widget is switched through the object it sits on.
        if constexpr (std::is_same_v<T, platform::GameObject>) p->SetActive(shown);
        else p->GetGameObject().SetActive(shown);
    }
}

}  // namespace

const RarityStyleCatalog* BattlePassRewardStateCell::Catalog() const {
    return catalog ? catalog : platform::Resources::Load<RarityStyleCatalog>(RarityStyleCatalog::kResource);
}

// Binding follows the reward's changes; the new reward shows at once.
void BattlePassRewardStateCell::InitializeHandler(BattlePassRewardEntity*, BattlePassRewardEntity*) {
    // BattlePassRewardView::Initialize connects to the reward's changes without an update of its
    // own, so the first paint has to come from here.
    UpdateHandler();
}

void BattlePassRewardStateCell::UpdateHandler() {
    BattlePassRewardView::UpdateHandler();
    const BattlePassRewardEntity* reward = Reward();
    const BattlePassController* controller = Controller();
    // Unbinding gives a null reward: the old look stays, which does not show on a pooled cell that
    // is hidden right after.
    if (!reward) return;
    if (platform::Text* name = nameText.Get()) name->SetText(reward->Config().Item);
    if (platform::Text* count = countText.Get()) count->SetText(std::to_string(reward->Config().Count));
    const bool canCollect = controller && controller->CanCollect(*reward);
    const BattlePassEntity* entity = Entity();
    const bool premium = entity && entity->IsPremium();
    const RarityStyleCatalog* styles = Catalog();
    const platform::Sprite* greenSprite = styles ? styles->SpriteNamed(kAvailableStyle) : nullptr;
    const RarityStyle* green = styles ? styles->StyleOf(kAvailableStyle) : nullptr;
    const auto applyGreen = [&] {
        if (!green) return;
        if (platform::Image* t = tint.Get()) t->SetColor(green->FrameColor);
        if (platform::Image* r = rarityFrame.Get()) r->sprite = const_cast<platform::Sprite*>(green->Sprite);
    };
    Show(dimOverlay, false);
    // Only a reward that can be taken now offers the button; a locked or
    // collected cell says so through its marks alone.
    Show(collectButton, canCollect);
    // A reused cell may come from another look, so each of the three branches sets the glow, both
    // marks and the lock, also where it hides them; a new look must do the same.
    if (canCollect) {
        for (auto* g : {&background, &frame, &tint, &rarityFrame}) Alpha(*g, 1);
        Alpha(nameText, 1);
        if (platform::Button* button = collectButton.Get()) button->SetInteractable(true);
        if (platform::Image* b = background.Get()) b->sprite = const_cast<platform::Sprite*>(greenSprite);
        applyGreen();
        Show(availableGlow, true);
        Show(checkMark, false);
        Show(collectedMark, false);
        Show(lockIcon, false);
        return;
    }
    if (platform::Button* button = collectButton.Get()) button->SetInteractable(false);
    if (reward->IsRewarded()) {
        for (auto* g : {&background, &frame, &tint, &rarityFrame}) Alpha(*g, 1);
        Alpha(nameText, 1);
        if (platform::Image* b = background.Get()) b->sprite = collectedSprite;
        Alpha(dimOverlay, 0.25f);
        Alpha(hintText, 0.25f);
        applyGreen();
        Show(checkMark, true);
        Show(collectedMark, true);
        Show(availableGlow, false);
        Show(lockIcon, false);
        return;
    }
    for (auto* g : {&background, &frame, &tint, &rarityFrame}) Alpha(*g, 0.5f);
    Alpha(nameText, 0.5f);
    Show(availableGlow, false);
    Show(checkMark, false);
    Show(collectedMark, false);
    Show(dimOverlay, true);
    Alpha(dimOverlay, 0.5f);
    Alpha(hintText, 0.5f);
    // With premium bought the cell is dimmed but carries no lock; with no entity bound, premium
    // counts as not bought and the lock shows.
    Show(lockIcon, !premium);
}

}  // namespace game::hud
