#pragma once
// The sprite marker under an interactable or a character. The player character
// switches it on for its selected target and off for all others; Hide turns it
// off for good (a spent object, a dying enemy).

#include "game/player/ITargetMark.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class SelectionMarkerController : public platform::Behaviour, public ITargetMark {
    HF_TYPE_BODY(SelectionMarkerController)
public:
    // The marker image; when empty it is the sprite of the child named "Marker".
    platform::WeakRef<platform::SpriteRenderer> sprite;

    // Shows or hides the sprite, unless there is none or the marker is hidden.
    void SetState(bool visible) override;
    void Hide();
    bool Hidden() const { return hidden_; }
    bool Visible() const;

protected:
    void OnEnable() override { FindSprite(); }

private:
    void FindSprite();
    bool hidden_ = false;
};
HF_TYPE(SelectionMarkerController, "Survival.Locations.SelectionMarkerController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(SelectionMarkerController, sprite)

} // namespace game
