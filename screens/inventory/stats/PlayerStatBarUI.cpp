/*
 * Binds the bar to a stat and turns its events into drawing. A player change looks the stat up
 * again and hands it to Follow, which swaps the event connections; each event then ends in
 * Repaint. Repaint either draws at once or only sets a target, which Update approaches frame by
 * frame.
 */
#include "screens/inventory/stats/PlayerStatBarUI.h"

#include <algorithm>

#include "game/items/InventoryPlayer.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/engine/Time.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"

namespace game::inventory {

PlayerStatBarUI::PlayerStatBarUI() = default;
PlayerStatBarUI::~PlayerStatBarUI() = default;

// manager_ is kept only when a listener was added, so OnDestroy removes nothing otherwise. The
// direct call picks up a player that is already current.
void PlayerStatBarUI::Start() {
    general::PlayerManager* manager = general::PlayerManager::instance();
    if (listenToPlayerChanged && manager) {
        manager->AddPlayerChanged(general::PlayerManager::Listener(this, &PlayerStatBarUI::OnPlayerChanged));
        manager_ = manager;
    }
    OnPlayerChanged(nullptr, manager ? manager->CurrentPlayer() : nullptr);
}

void PlayerStatBarUI::OnDestroy() {
    if (general::PlayerManager* manager = manager_.Get())
        manager->RemovePlayerChanged(general::PlayerManager::Listener(this, &PlayerStatBarUI::OnPlayerChanged));
    Follow(nullptr);
}

// Without a matching stat the old one is let go and nothing is redrawn.
void PlayerStatBarUI::OnPlayerChanged(general::Player*, general::Player* newPlayer) {
    player_ = newPlayer;
    InventoryPlayer* inventory = InventoryPlayer::Of(newPlayer);
    Stat* stat = inventory ? inventory->Stats().Get(statReference.category, statReference.statName) : nullptr;
    Follow(stat);
    if (stat) Repaint(*stat);
}

// The old connections go first, so a previous stat can't repaint this bar; a running animation
// stops too.
void PlayerStatBarUI::Follow(Stat* stat) {
    valueChanged_.Disconnect();
    levelChanged_.Disconnect();
    experienceChanged_.Disconnect();
    stat_ = stat;
    animating_ = false;
    if (!stat) return;
    platform::WeakRef<PlayerStatBarUI> self(this);
    auto changed = [self](Stat& changedStat) {
        if (PlayerStatBarUI* bar = self.Get()) bar->Repaint(changedStat);
    };
    valueChanged_ = stat->OnValueChanged.Connect(changed);
    levelChanged_ = stat->OnLevelChanged.Connect(changed);
    experienceChanged_ = stat->OnExperienceChanged.Connect(changed);
}

std::pair<float, float> PlayerStatBarUI::Bar(const Stat& stat) const {
    return {stat.currentValue(), stat.currentMaxValue()};
}

void PlayerStatBarUI::RepaintLabels(const Stat& stat) {
    if (platform::Text* label = statName.Get()) label->SetText(stat.definition().StatNameLocalize());
}

void PlayerStatBarUI::Repaint(Stat& stat) {
    RepaintLabels(stat);
    // Inactive bars are drawn at once rather than left to Update.
    if (interpolate && IsActiveAndEnabled()) {
        targetValue = AnimationTarget(stat).first;
        time_ = 0;
        animating_ = true;
        return;
    }
    const auto [value, max] = Bar(stat);
    valueBar.Repaint(value, max);
}

void PlayerStatBarUI::Update() {
    if (!animating_) return;
    Stat* stat = stat_.Get();
    if (!stat) {
        animating_ = false;
        return;
    }
    // The maximum is read afresh each frame, while the target stays as Repaint set it.
    const float max = AnimationTarget(*stat).second;
    if (time_ >= 1) {
        // The last frame lands on the value itself, not short of it.
        shownValue = targetValue;
        animating_ = false;
        valueBar.Repaint(targetValue, max);
        return;
    }
    // shownValue stays the starting point for the whole pass: from 20 to 60, a curve value of 0.5
    // draws 40.
    const float progress = std::clamp(curve.Evaluate(time_), 0.0f, 1.0f);
    valueBar.Repaint(shownValue + (targetValue - shownValue) * progress, max);
    time_ += platform::Time::deltaTime() * speed;
}

}  // namespace game::inventory
