/*
 * Registers the quest components as types and as components from one shared list, so a class added
 * to that list reaches both registrations.
 */
#include "game/locations/quests/QuestTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/quests/TutorialFlagHolder.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

#define HF_QUEST_COMPONENTS MiaQuests, TutorialFlagHolder

void RegisterQuestTypes(platform::TypeRegistry& registry) { RegisterAll<HF_QUEST_COMPONENTS>(registry); }

void RegisterQuestComponents() { RegisterAllComponents<HF_QUEST_COMPONENTS>(); }

#undef HF_QUEST_COMPONENTS

} // namespace game
