/*
 * Registers the quest window's view classes with the type registry and with the component
 * registry. Both entry points expand one shared class list into a template that registers the
 * classes one by one, so the two registries receive the same classes in the same order.
 */
#include "screens/hud/quests/QuestScreenTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "screens/hud/quests/QuestWindowMiniTutorialExecutor.h"

namespace game::hud {
namespace {

// A class added here reaches both registries. The list is bare template arguments, so it only
// makes sense between angle brackets.
#define HF_QUEST_VIEWS                                                                                            \
    QuestGoalIcon, QuestWindowGoalInfoController, QuestWindowEmptyLabelController, QuestWindowHintBlockController, \
        QuestWindowMentorController, QuestWindowRewardsController, QuestWindowInfoController, QuestTab,              \
        QuestWindowTabsController, QuestItemView, QuestWindowQuestSelector, QuestWindowSkipButton,                 \
        QuestWindowCompleteButton, QuestWindowController, QuestWindowMiniTutorialExecutor

// The fold over the comma operator runs left to right, so registration follows the order of the
// list.
template <class... T>
void Types(platform::TypeRegistry& registry) {
    (registry.Register<T>(), ...);
}
template <class... T>
void Components() {
    (platform::ComponentRegistry::Register<T>(), ...);
}

}  // namespace

void RegisterQuestScreenTypes(platform::TypeRegistry& registry) { Types<HF_QUEST_VIEWS>(registry); }

void RegisterQuestScreenComponents() { Components<HF_QUEST_VIEWS>(); }

}  // namespace game::hud
