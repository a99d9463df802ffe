#pragma once
// A bar bound to one stat of the current player: it follows the player
// manager's player changes and repaints when the stat changes, at once or,
// with interpolate, moving along the curve towards the new value at speed
// (one pass of the curve takes 1 / speed seconds). The stat is found by
// category and name in the player's inventory side's stats.
//
// The player and the stat are held weakly and the stat's events through
// connections: a player or a stat that goes away is simply no longer shown.

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/stats/ValueBarUI.h"

namespace platform {
class Text;
}
namespace game {
class Stat;
}
namespace game::general {
class Player;
class PlayerManager;
}

namespace game::inventory {

struct StatReference {
    std::string category = "Default";
    std::string statName;
};
HF_RECORD(StatReference, category, statName)

class PlayerStatBarUI : public platform::Behaviour {
    HF_TYPE_BODY(PlayerStatBarUI)
public:
    PlayerStatBarUI();
    ~PlayerStatBarUI() override;

    StatReference statReference;
    bool listenToPlayerChanged = true;
    bool interpolate = false;
    platform::AnimationCurve curve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float speed = 1;
    ValueBarUI valueBar;
    platform::WeakRef<platform::Text> statName;
    float shownValue = 0;
    float targetValue = 0;

    Stat* CurrentStat() const { return stat_.Get(); }
    general::Player* CurrentPlayer() const { return player_.Get(); }
    bool IsAnimating() const { return animating_; }

    void OnPlayerChanged(general::Player* oldPlayer, general::Player* newPlayer);
    void Repaint(Stat& stat);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The bar's value and maximum without animation.
    virtual std::pair<float, float> Bar(const Stat& stat) const;
    // Where the animation goes, and of what.
    virtual std::pair<float, float> AnimationTarget(const Stat& stat) const { return Bar(stat); }
    // The labels beside the bar: the stat's name here.
    virtual void RepaintLabels(const Stat& stat);

private:
    void Follow(Stat* stat);

    platform::WeakRef<general::Player> player_;
    platform::WeakRef<Stat> stat_;
    platform::WeakRef<general::PlayerManager> manager_;
    platform::Connection valueChanged_;
    platform::Connection levelChanged_;
    platform::Connection experienceChanged_;
    bool animating_ = false;
    float time_ = 0;
};
HF_TYPE(PlayerStatBarUI, "Tessary.Inventory.UI.PlayerStatBarUI", HF_BASES(platform::Behaviour))
HF_RECORD(PlayerStatBarUI, statReference, listenToPlayerChanged, interpolate, speed, valueBar, statName)

}  // namespace game::inventory
