#pragma once
// One journal entry: an enemy kind or a lore note. Terms are localisation
// keys; the NPC term and the sprite are for enemy entries only.

#include <string>

namespace platform {
class Sprite;
}

namespace game::hud {

struct JournalEntry {
    std::string titleTerm;
    std::string descriptionTerm;
    std::string npcTerm;
    platform::Sprite* sprite = nullptr;
};

}  // namespace game::hud
