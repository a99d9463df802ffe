// An adventurer's quest accepted at the home's window, then SIGKILL: right
// after the accept, in the middle of the save point that follows (while the
// savers write into the stores) and after it. The game starts again on the
// same data folder: the quest is there whole (the slot running, its week's
// deadline stored) or not at all (the slot open, no deadline); after a
// completed save point it is always there whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/objects/ContactObjects.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/npc/QuestTaskView.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);

enum class KillAt { AfterTheAccept, InTheSave, AfterTheSave };

hollowfield::AppOptions Options(int frames) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = frames;
    return options;
}

bool AtHome(int& frame) { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && ++frame >= 20; }

// Dies on the savers' turn of a save point, before the stores are written.
class KillInSave : public platform::Object {
    HF_TYPE_BODY(KillInSave)
public:
    int reportFd = -1;
    void OnBeforeSave(const game::BeforeSaveEvent&) { gametest::ReportAndAwaitKill(reportFd, 'R'); }
};
HF_TYPE(KillInSave, "Tests.App.QuestAcceptKill.KillInSave", HF_BASES(platform::Object))

// The player uses the adventurer's window and agrees in the popup; exits with
// a code of its own when the home does not offer the quest.
void AcceptAtTheWindow() {
    platform::GameObject* window = platform::GameObject::Find("AdventurerWindow");
    if (!window || !window->GetComponent<game::InteractableObject>()) _exit(4);
    window->GetComponent<game::InteractableObject>()->Interact();
    platform::GameObject* popupObject = platform::GameObject::Find("QuestPopup");
    auto* popup = popupObject ? popupObject->GetComponent<game::inventory::QuestTaskView>() : nullptr;
    if (!popup || !popup->IsShown()) _exit(5);
    popup->agreeButton.Get()->onClick.Invoke();
    const game::QuestTask* slot = game::Quest::Instance() ? game::Quest::Instance()->Slot(0) : nullptr;
    if (!slot || slot->status != game::QuestSlotStatus::Agree) _exit(6);
}

[[noreturn]] void AcceptUntilKilled(const std::filesystem::path& data, KillAt at, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart);
    KillInSave killer;
    killer.reportFd = reportFd;
    int frame = 0;
    hollowfield::RunGame(Options(2000), data, [&] {
        if (!AtHome(frame)) return;
        AcceptAtTheWindow();
        std::ofstream(data.parent_path() / "deadline.txt") << game::PrefsStore::GetString("QuestTime_0");
        if (at == KillAt::AfterTheAccept) gametest::ReportAndAwaitKill(reportFd, 'R');
        framework::EventManager* bus = game::GameManager::Instance()->Bus();
        if (at == KillAt::InTheSave) bus->Subscribe<game::BeforeSaveEvent>(&killer, &KillInSave::OnBeforeSave);
        bus->Publish(game::SaveRequestedEvent());
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

struct Found {
    bool reachedHome = false;
    game::QuestSlotStatus status = game::QuestSlotStatus::Out;
    std::string deadline;
};

// Starts again on the folder (the clock where the child left it) and quits at home.
Found AfterRestart(const std::filesystem::path& data) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart);
    Found found;
    int frame = 0;
    EXPECT_EQ(hollowfield::RunGame(Options(1000), data,
                                   [&] {
                                       if (found.reachedHome || !AtHome(frame)) return;
                                       found.reachedHome = true;
                                       if (const game::Quest* quest = game::Quest::Instance(); quest && quest->Slot(0))
                                           found.status = quest->Slot(0)->status;
                                       found.deadline = game::PrefsStore::GetString("QuestTime_0");
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    return found;
}

TEST(QuestAcceptKill, AnAcceptKilledAroundItsSavePointIsKeptWholeOrNotAtAll) {
    struct Case {
        const char* name;
        KillAt at;
        bool mustKeep;
    };
    const Case cases[] = {
        {"killed right after the accept", KillAt::AfterTheAccept, false},
        {"killed in the save point", KillAt::InTheSave, false},
        {"killed after the save point", KillAt::AfterTheSave, true},
    };
    for (const Case& c : cases) {
        platform::testing::TemporaryFolder data;
        const gametest::KilledChild child =
            gametest::RunChildAndKill([&](int fd) { AcceptUntilKilled(data.Path(), c.at, fd); });
        ASSERT_EQ(child.report, 'R') << c.name;
        ASSERT_TRUE(child.killed) << c.name;

        std::string deadline;
        std::getline(std::ifstream(data.Path().parent_path() / "deadline.txt"), deadline);
        platform::DateTime end;
        ASSERT_TRUE(platform::DateTime::TryParse(deadline, end)) << c.name << ": the accept stores its deadline";
        EXPECT_GE(end, kStart.AddDays(game::Quest::kQuestDays)) << c.name << ": a week from the accept";

        const Found found = AfterRestart(data.Path());
        ASSERT_TRUE(found.reachedHome) << c.name;
        const bool whole = found.status == game::QuestSlotStatus::Agree && found.deadline == deadline;
        const bool none = found.status == game::QuestSlotStatus::In && found.deadline.empty();
        EXPECT_TRUE(whole || none) << c.name << ": slot 0 has status " << static_cast<int>(found.status)
                                   << " and deadline \"" << found.deadline << "\"";
        if (c.mustKeep) {
            EXPECT_TRUE(whole) << c.name << ": the save point kept the accept";
        }
    }
}

} // namespace
