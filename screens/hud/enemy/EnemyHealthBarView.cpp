#include "screens/hud/enemy/EnemyHealthBarView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace game::hud {

platform::GameObject& EnemyHealthBarView::Bar() { return bar.Get() ? *bar.Get() : GetGameObject(); }

bool EnemyHealthBarView::Shown() const { return shown_; }

void EnemyHealthBarView::Show(const std::string& enemyName, float value, std::int32_t typeId, float maxValue) {
    typeId_ = typeId;
    maxValue_ = maxValue;
    shown_ = true;
    if (platform::Text* label = nameLabel.Get()) label->SetText(enemyName);
    if (platform::Text* label = valueLabel.Get()) label->SetText(std::to_string(static_cast<long>(std::lround(value))));
    if (platform::Image* image = fill.Get()) image->SetFillAmount(maxValue > 0 ? std::clamp(value / maxValue, 0.0f, 1.0f) : 0.0f);
    Bar().SetActive(true);
}

void EnemyHealthBarView::Hide() {
    shown_ = false;
    typeId_ = -1;
    Bar().SetActive(false);
}

void EnemyHealthBarView::Hide(std::int32_t typeId) {
    if (shown_ && typeId == typeId_) Hide();
}

} // namespace game::hud
