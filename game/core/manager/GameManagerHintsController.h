#pragma once
// One-time tutorial hint flags in PrefsStore (bools as integer 1 or 0).
#include "game/core/manager/ISaveSection.h"

namespace game {

class GameManagerHintsController : public SaveSection {
public:
    static constexpr const char* kHintYuccaKey = "HintYucca";
    static constexpr const char* kHintTwoKey = "HintTwo";

    using SaveSection::SaveSection;

    bool HintYucca() const;
    void SetHintYucca(bool value);
    bool HintTwo() const;
    void SetHintTwo(bool value);

    // For a returning player above level 2: every tutorial hint counts as seen.
    void MarkAllHintsSeen();
};

} // namespace game
