#include "screens/worldmap/autogather/AutoGatherItemView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::worldmap {
namespace {

constexpr float kDisplayStep = 1.0f / 255.0f;

enum class FlashPhase { Rising, Falling, Done };

// One frame's step of c towards target; lands on it once the rest is below a display level.
platform::Color StepTowards(platform::Color c, const platform::Color& target, float t) {
    c.r += (target.r - c.r) * t;
    c.g += (target.g - c.g) * t;
    c.b += (target.b - c.b) * t;
    c.a += (target.a - c.a) * t;
    const bool close = std::fabs(target.r - c.r) < kDisplayStep && std::fabs(target.g - c.g) < kDisplayStep &&
                       std::fabs(target.b - c.b) < kDisplayStep && std::fabs(target.a - c.a) < kDisplayStep;
    return close ? target : c;
}

FlashPhase After(float alpha) {
    if (alpha < 0.5f) return FlashPhase::Rising;
    if (alpha > 0.0f) return FlashPhase::Falling;
    return FlashPhase::Done;
}

}  // namespace

void AutoGatherItemView::Initialize(AutoGatherItemPtr item) {
    item_ = std::move(item);
    if (!item_) return;
    ShowTick();
    const InventoryItemBase* object = item_->Item();
    if (platform::Image* image = icon.Get())
        image->sprite = object ? const_cast<platform::Sprite*>(object->ItemIcon()) : nullptr;
    if (platform::Text* label = countLabel.Get()) label->SetText(std::to_string(item_->Count()));
}

void AutoGatherItemView::Tap() {
    if (!item_) return;
    // Toggle raises the entity's event: the controller hears it before the mark changes.
    item_->Toggle();
    ShowTick();
}

void AutoGatherItemView::ShowTick() {
    if (platform::GameObject* mark = tickMark.Get()) mark->SetActive(item_ && item_->IsChecked());
}

void AutoGatherItemView::OnEnable() {
    if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &AutoGatherItemView::Tap});
}

void AutoGatherItemView::OnDisable() {
    if (platform::Button* tap = button.Get()) tap->onClick.RemoveListener({this, &AutoGatherItemView::Tap});
}

platform::Routine AutoGatherItemView::ShowFlash(platform::WeakRef<AutoGatherItemView> view) {
    AutoGatherItemView* self = view.Get();
    platform::Image* image = self ? self->flash.Get() : nullptr;
    if (!image) co_return;
    FlashPhase phase = image->color.a < 0.5f ? FlashPhase::Rising
                       : image->color.a > 0.0f ? FlashPhase::Falling
                                               : FlashPhase::Done;
    while (phase != FlashPhase::Done) {
        co_await platform::NextFrame();
        self = view.Get();
        image = self ? self->flash.Get() : nullptr;
        if (!image) co_return;
        const float t = std::clamp(platform::Time::deltaTime() * self->flashSpeed, 0.0f, 1.0f);
        if (phase == FlashPhase::Rising) {
            image->color = StepTowards(image->color, self->flashColorA, t);
            phase = After(image->color.a);
            // Colour A reached below half alpha: the rise is over all the same.
            if (phase == FlashPhase::Rising && image->color == self->flashColorA) phase = FlashPhase::Falling;
        } else {
            image->color = StepTowards(image->color, self->flashColorB, t);
            if (!(image->color.a > 0.0f)) phase = FlashPhase::Done;
            // Colour B reached with alpha left: nothing more to fade.
            else if (image->color == self->flashColorB) phase = FlashPhase::Done;
        }
    }
}

}  // namespace game::worldmap
