#pragma once
// What the back button does on the game screens, as the newest listener of
// the back-press registry while enabled: leave the building mode when it is
// on; else close the open closable popups of the highest priority (all of
// them when several share it); else ask to quit. It always handles the press.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/windows/IBackPressListener.h"

namespace game::hud {

class BackPressCloser : public platform::Behaviour, public windows::IBackPressListener {
    HF_TYPE_BODY(BackPressCloser)
public:
    bool OnBackPress() override;

    void AddQuitRequested(platform::Delegate<void(bool)> listener) { quitRequested_.Add(listener); }
    void RemoveQuitRequested(const platform::Delegate<void(bool)>& listener) { quitRequested_.Remove(listener); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static bool LeaveBuildingMode();
    static bool CloseTopPopups();

    platform::Event<bool> quitRequested_;
};
HF_TYPE(BackPressCloser, "Survival.UI.BackPressCloser", HF_BASES(platform::Behaviour, windows::IBackPressListener),
        .module = "Game")

}  // namespace game::hud
