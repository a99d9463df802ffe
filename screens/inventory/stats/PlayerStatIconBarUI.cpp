/*
 * Extends the base label repaint with the icon named by the stat's definition.
 */
#include "screens/inventory/stats/PlayerStatIconBarUI.h"

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/widgets/Image.h"

namespace game::inventory {

void PlayerStatIconBarUI::RepaintLabels(const Stat& stat) {
    PlayerStatBarUI::RepaintLabels(stat);
    if (platform::Image* image = icon.Get()) {
        const std::string& name = stat.definition().Icon;
        // An empty icon name clears the sprite, so the previous stat's icon doesn't linger.
        image->sprite = name.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(name);
    }
}

}  // namespace game::inventory
