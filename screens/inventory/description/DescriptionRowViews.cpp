// The row views of the item description: stat rows, effect lines and
// where-to-find rows.
#include "platform/engine/GameObject.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/description/EffectDescriptorView.h"
#include "screens/inventory/description/StatsBigDescriptorView.h"
#include "screens/inventory/description/WhereToFindView.h"

namespace game::inventory {
namespace {

// An empty path gives null without a load, and callers assign that null so a picture set earlier
// does not linger.
platform::Sprite* SpriteAt(const std::string& path) {
    return path.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(path);
}

}  // namespace

// Each widget is looked up on its own, so a row lacking one of them still fills the others.
void StatsBigDescriptorView::Initialize(const std::string& iconPath, const std::string& name, const std::string& value) {
    if (platform::Image* image = icon.Get()) image->sprite = SpriteAt(iconPath);
    if (platform::Text* text = nameText.Get()) text->SetText(name);
    if (platform::Text* text = valueText.Get()) text->SetText(value);
}

void EffectDescriptorView::Initialize(const std::string& term) {
    // Stored even when the text widget is missing, so Term() reports the key regardless.
    term_ = term;
    if (platform::Localize* localized = text.Get()) localized->SetTerm(term);
}

void WhereToFindView::Initialize(const WhereToFindParameters& parameters) {
    if (platform::Image* image = background.Get()) image->sprite = SpriteAt(parameters.Icon);
    if (platform::Text* text = label.Get()) text->SetText(parameters.label);
    // Set before the early returns below, so a row without a location picture still answers
    // clicks.
    clickAction_ = parameters.clickAction;
    platform::Image* picture = locationImage.Get();
    if (!picture) return;
    if (parameters.LocationIcon.empty()) {
        picture->GetGameObject().SetActive(false);
        return;
    }
    // Undoes the hiding above in case this row was filled earlier without a location picture.
    picture->GetGameObject().SetActive(true);
    picture->sprite = SpriteAt(parameters.LocationIcon);
    const platform::Color32 c = parameters.color;
    // Scales byte channels to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2. Dividing by a
    // float avoids integer division, which would turn every value below 255 into 0.
    picture->color = platform::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void WhereToFindView::OnClick() {
    // Calling an empty std::function throws, so a row without an action must stop here.
    if (clickAction_) clickAction_();
}

void WhereToFindView::OnEnable() {
    if (platform::Button* pressed = button.Get()) pressed->onClick.AddListener({this, &WhereToFindView::OnClick});
}

// Must name the same object and method as OnEnable, so that the listener added there is the one
// removed.
void WhereToFindView::OnDisable() {
    if (platform::Button* pressed = button.Get()) pressed->onClick.RemoveListener({this, &WhereToFindView::OnClick});
}

}  // namespace game::inventory
