#pragma once
// The death popup, bound to the game's PlayerDeathController: when the death
// is to be shown it shows its panel, plays its sound in the music group and
// writes the time survived ("1 d 2 h 3 m 4 s", the unit letters localised); it writes the
// reanimator count into its labels; it hides when a drone revival starts and
// when the player is back. Its three buttons respawn at home, reanimate with a
// drone and open the shop at the reanimator lot.
//
// The controller lives on the boot scene's game-core object and outlives the
// HUD; the popup follows whichever controller is there.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class PlayerDeathController;
}

namespace game::hud {

class DeathPopupView : public platform::Behaviour {
    HF_TYPE_BODY(DeathPopupView)
public:
    platform::WeakRef<platform::GameObject> panel;
    platform::WeakRef<platform::Text> surviveTimeLabel;
    std::vector<platform::WeakRef<platform::Text>> reanimatorLabels;
    platform::WeakRef<platform::Button> respawnButton;
    platform::WeakRef<platform::Button> reanimateButton;
    platform::WeakRef<platform::Button> buyButton;
    platform::WeakRef<platform::AudioSource> sound;

    // Whole seconds as "D d H h M m S s": the days only from one day on, the
    // hours only when the rest of the day holds one, minutes and seconds always
    // (59 s reads "0 m 59 s"). The unit letters are "Death_Popup/Day_Char" and
    // its kin, or "d", "h", "m", "s" without a translation.
    static std::string SurviveTimeText(std::int32_t seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Respawn();
    void Reanimate();
    void BuyReanimators();

private:
    void Follow(PlayerDeathController* controller);
    void OnDeathShown(std::int32_t seconds);
    void OnReanimatorsChanged(std::int32_t count);
    void Hide();
    void Listen(platform::WeakRef<platform::Button>& button, void (DeathPopupView::*method)(), bool add);

    platform::WeakRef<PlayerDeathController> followed_;
    std::vector<platform::Connection> connections_;
};
HF_TYPE(DeathPopupView, "Survival.UI.Hud.DeathPopupView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DeathPopupView, panel, surviveTimeLabel, reanimatorLabels, respawnButton, reanimateButton, buyButton, sound)

}  // namespace game::hud
