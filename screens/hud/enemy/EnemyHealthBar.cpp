/*
 * Shows, fills and hides a single enemy bar by switching its own object on and off.
 */
#include "screens/hud/enemy/EnemyHealthBar.h"

#include "platform/engine/GameObject.h"

namespace game::hud {

bool EnemyHealthBar::Shown() const { return GetGameObject().ActiveSelf(); }

void EnemyHealthBar::Show(const std::string& enemyName, float value, float maxValue) {
    // Activating the object can run Awake inside SetActive; the flag keeps Awake from hiding the
    // bar that is just being shown.
    showing_ = true;
    GetGameObject().SetActive(true);
    showing_ = false;
    if (StatBarView* view = bar.Get()) view->SetValue(value, maxValue);
    if (platform::Text* label = nameLabel.Get()) label->SetText(enemyName);
}

void EnemyHealthBar::Awake() {
    if (!showing_) Hide();
}

void EnemyHealthBar::Hide() { GetGameObject().SetActive(false); }

} // namespace game::hud
