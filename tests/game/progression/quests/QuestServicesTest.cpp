// What the rest of the game uses of the quests and tasks: each line's
// operation is checked at build time with its callers' arguments, and each
// serving type is registered by the shipped game under its full name (the
// components also in the component registry), with the managers up at home.
// The events and daily quest entities are reached through the C++ bus and
// controllers, never by name, so only their operations are checked here.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/GameBootstrap.h"
#include "game/building/window/QuestPlayerTip.h"
#include "game/core/GameCore.h"
#include "game/core/state/QuestMigrationDataManager.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "game/progression/dailyquests/DailyQuestNotificationController.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/quests/TaskStateStore.h"
#include "game/progression/quests/notifications/NotificationsManager.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/engine/ComponentRegistry.h"
#include "tests/game/ServingTypes.h"
#include "tests/game/ShippedHome.h"

namespace questservices {
namespace {

using namespace game;

// Each line's operation with its callers' arguments; a missing one stops the build here.
#define HF_SERVES(T, call) static_assert(requires(T& it) { call; })
// The quest manager's reads and its active-list notification.
HF_SERVES(QuestManager, { it.IsQuestCompleted(std::int64_t{14}) } -> std::same_as<bool>);
HF_SERVES(QuestManager, it.ActiveQuests().size());
HF_SERVES(QuestManager, it.AddActiveQuestsChanged(platform::Delegate<void()>{}));
HF_SERVES(QuestManager, it.RemoveActiveQuestsChanged(platform::Delegate<void()>{}));
HF_SERVES(QuestManager, it.QuestStarted());
// The older quest slots: the scene's instance, kills, items, the popup, the raiders and the reset.
HF_SERVES(Quest, { Quest::Instance() } -> std::same_as<Quest*>);
HF_SERVES(Quest, it.OnEnemyKilled(std::string{"zombie"}));
HF_SERVES(Quest, it.OnItemCollected(std::uint32_t{7}));
HF_SERVES(Quest, it.ShowFirstQuestPopup(std::function<void()>{}));
HF_SERVES(Quest, it.SetupQuests());
HF_SERVES(Quest, it.ResetActiveQuestIfDone());
// The quest tip on a HUD or window button.
HF_SERVES(QuestPlayerTip, { it.TryShowTip() } -> std::same_as<bool>);
HF_SERVES(QuestPlayerTip, it.questId = 14);
HF_SERVES(QuestPlayerTip, it.angle = 90.0f);
// The daily quests' entities and badge.
HF_SERVES(DailyQuestEntity, { it.Collect() } -> std::same_as<bool>);
HF_SERVES(DailyQuestRewardEntity, { it.Collect() } -> std::same_as<bool>);
HF_SERVES(DailyQuestNotificationController, it.Refresh());
#undef HF_SERVES

class QuestServicesTest : public gametest::ShippedHome {};

TEST_F(QuestServicesTest, TheServingComponentsAndEventsAreRegisteredInTheShippedGame) {
    gametest::ExpectServedInTheShippedGame({
        {"the notifications state manager", platform::TypeOf<NotificationsManager>(), false},
        {"the dialogue state manager", platform::TypeOf<DialogueManager>(), false},
        {"the task state store and its factory", platform::TypeOf<TaskStateStore>(), false},
        {"the quest balance row", platform::TypeOf<QuestData>(), false},
        {"the task balance row", platform::TypeOf<TaskData>(), false},
        {"the quest manager", platform::TypeOf<QuestManager>(), false},
        {"the quest-state migration rows", platform::TypeOf<QuestMigrationDataManager>(), false},
        {"the quest status event", platform::TypeOf<QuestStatusEvent>(), false},
        {"the quest reference on the bus", platform::TypeOf<QuestRef>(), false},
        {"the older quest slots", platform::TypeOf<Quest>(), true},
        {"the quest tip", platform::TypeOf<QuestPlayerTip>(), true},
        {"the lost adventurer's quests", platform::TypeOf<MiaQuests>(), true},
        {"the daily quests' badge", platform::TypeOf<DailyQuestNotificationController>(), false},
    });
    // The quest manager the lines reach is up at home, and answers for a quest it never saw.
    GameCore* core = GameCore::Instance();
    ASSERT_NE(core, nullptr);
    QuestManager* quests = core->FindManager<QuestManager>();
    ASSERT_NE(quests, nullptr);
    EXPECT_FALSE(quests->IsQuestCompleted(-1));
}

}  // namespace
}  // namespace questservices
