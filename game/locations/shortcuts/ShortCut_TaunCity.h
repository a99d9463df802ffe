#pragma once
// A shortcut wall that breaks open once when the player walks into it: the
// breaking effect for 0.5 s, then the open look, the after-effect, and the
// wall's obstacle off so that paths lead through. Its index points into the
// scene's shortcut registry; -1 leaves it unbound (it still breaks, with
// nothing to show) until a saved index binds it. An index outside the
// registry, or a registry missing, is logged and leaves it unbound.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct ShortCutData;

class ShortCut_TaunCity : public platform::Behaviour {
    HF_TYPE_BODY(ShortCut_TaunCity)
public:
    static constexpr float kBreakSeconds = 0.5f;
    static constexpr const char* kRegistryObject = "Shortcut";

    std::int32_t index = -1;

    void Bind();
    bool IsBound() const { return bound_; }
    bool IsOpened() const { return opened_; }
    bool IsBreaking() const { return breaking_; }
    // True also shows the opened state (a restore: no effect, no sound).
    void SetOpened(bool value);
    // What the player's entry does (the trigger's handler).
    void PlayerEntered();
    // The saver's restore: opened once bound on the first frame.
    void RestoreOpened() { restoredOpened_ = true; }

protected:
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Break();
    void ShowOpened();
    const ShortCutData* Data() const;

    bool bound_ = false;
    bool opened_ = false;
    bool breaking_ = false;
    bool restoredOpened_ = false;
};
HF_TYPE(ShortCut_TaunCity, "Survival.Locations.ShortCut_TaunCity", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShortCut_TaunCity, index)

} // namespace game
