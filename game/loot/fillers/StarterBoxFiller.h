#pragma once
// Fills the home's base box with the starting kit once per game: while the
// home tutorial still runs and the tutorial state says the box is not filled
// yet, unless the location is restored from a stored record (which brings the
// box its saved contents). A box that already holds items keeps them. The box gets its MaxCells
// cells, entry i in cell i; a kit longer than that grows the box as adding an
// item does, so no entry is lost. The fill is logged and recorded in the
// tutorial state, which is saved at once.

#include <cstdint>

#include "game/loot/fillers/StarterBoxContent.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BoxTrigger;

class StarterBoxFiller : public platform::Behaviour {
    HF_TYPE_BODY(StarterBoxFiller)
public:
    // Scene setting.
    platform::WeakRef<StarterBoxContent> content;

    // Puts the kit into the box (the box's old cells are emptied); the items made.
    static std::uint32_t Fill(BoxTrigger& box, const StarterBoxItems& kit, const platform::Object* context);

protected:
    void Start() override;
};
HF_TYPE(StarterBoxFiller, "Survival.Tutorial.StarterBoxFiller", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StarterBoxFiller, content)

}  // namespace game
