// A new player's starter gifts wait in the mail from the first start: the
// phone ending the game with SIGKILL before its first save point loses none of
// them, and the restarts send none twice.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/loot/mail/MailController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// The units of every gift in the mail; -1 before the game manager has its mail.
std::int32_t MailUnits() {
    game::GameManager* manager = game::GameManager::Instance();
    if (!manager || !manager->Mail()) return -1;
    std::int32_t units = 0;
    for (const game::MailRecord& record : manager->Mail()->Model().MailRecords()) units += record.Count;
    return units;
}

bool AtHome(int& frame) {
    return platform::SceneManager::GetActiveScene().name == "HomeLocation" && ++frame >= 20;
}

// At home, 20 frames into the very first start: notes the mail and waits for the kill.
[[noreturn]] void FirstStartUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(apptest::StartOptions(2000), data, [&] {
        if (!AtHome(frame)) return;
        std::ofstream(data.parent_path() / "units.txt") << MailUnits();
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

// Starts again and quits at home: the mail's units there.
std::int32_t UnitsAfterRestart(const std::filesystem::path& data) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    std::int32_t units = -1;
    int frame = 0;
    EXPECT_EQ(hollowfield::RunGame(apptest::StartOptions(1000), data,
                                   [&] {
                                       if (!AtHome(frame) || units >= 0) return;
                                       units = MailUnits();
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    return units;
}

TEST(StarterGiftsKill, AKillBeforeTheFirstSavePointLosesNoStarterGiftAndNoneComesTwice) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { FirstStartUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    std::int32_t units = -1;
    std::ifstream(data.Path().parent_path() / "units.txt") >> units;
    ASSERT_GT(units, 0) << "a new player finds starter gifts in the mail";

    EXPECT_EQ(UnitsAfterRestart(data.Path()), units) << "the gifts outlived the kill";
    EXPECT_EQ(UnitsAfterRestart(data.Path()), units) << "and were not sent again";
}

}  // namespace
