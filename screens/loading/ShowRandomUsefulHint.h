#pragma once
// Shows one of the "UsefulHints" texts on the loading screen: each time its
// object is shown it picks a hint at random (1 to the number of hints, the
// same chance each) and sets the term "UsefulHints/Hint_<n>" on the label of
// its object. Without any hint in the tables the label keeps what it shows,
// and the missing hints are reported once.
//
// The pick draws from a generator of its own, seeded once per component: a
// hint is cosmetic and must not shift the game's seeded draws (loot, trades,
// spawns), which would make the same run play out differently.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeInfo.h"

namespace game::loading {

class ShowRandomUsefulHint : public platform::Behaviour {
    HF_TYPE_BODY(ShowRandomUsefulHint)
public:
    static constexpr const char* kCategory = "UsefulHints";
    static constexpr const char* kTermPrefix = "UsefulHints/Hint_";

    // The term chosen last, "" before the first choice.
    const std::string& ChosenTerm() const { return chosen_; }

    ShowRandomUsefulHint();

protected:
    void OnEnable() override;

private:
    platform::RandomSource random_;
    std::string chosen_;
    bool reportedNoHints_ = false;
};
HF_TYPE(ShowRandomUsefulHint, "Scripts.UI.Loading.ShowRandomUsefulHint", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game::loading
