/*
 * Keeps weak references to the objects that make up one icon, together with the last state set,
 * which State() hands back.
 */
#pragma once
// One icon of a resource row of the location popup: filled (Active), empty
// (Passive) or a question mark (Unknown).

#include <cstdint>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game::worldmap {

enum class InfoIconState : std::int32_t { Active = 0, Passive = 1, Unknown = 2 };
HF_ENUM(InfoIconState, Active, Passive, Unknown)

class InfoIconPopupView : public platform::Behaviour {
    HF_TYPE_BODY(InfoIconPopupView)
public:
    platform::WeakRef<platform::GameObject> background;
    platform::WeakRef<platform::GameObject> filled;
    platform::WeakRef<platform::GameObject> unknownText;

    // Takes the same path as SetState, so a fresh icon and a later change give the same look.
    void Initialize(InfoIconState state) { SetState(state); }
    void SetState(InfoIconState state);
    InfoIconState State() const { return state_; }

private:
    // Only the stored value starts as Active; the objects keep their own visibility until SetState
    // first runs.
    InfoIconState state_ = InfoIconState::Active;
};
HF_TYPE(InfoIconPopupView, "Scripts.Map.MVC.View.InfoIconPopupView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InfoIconPopupView, background, filled, unknownText)

}  // namespace game::worldmap
