#include "game/locations/scripts/MiaQuestCheckMail.h"

#include "game/locations/quests/MiaQuests.h"

namespace game {

void MiaQuestCheckMail::OnDisable() {
    if (MiaQuests* quests = MiaQuests::Instance()) quests->CheckMail();
}

} // namespace game
