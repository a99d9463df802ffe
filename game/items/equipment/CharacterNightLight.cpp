/*
 * Keeps one shared set of links, constructed on first use.
 */
#include "game/items/equipment/CharacterNightLight.h"

namespace game {

CharacterNightLight& CharacterNightLight::Links() {
    static CharacterNightLight links;
    return links;
}

}  // namespace game
