// The Halloween boss beaten in the forest, then the game killed with SIGKILL:
// after the restart its six gifts are in the mail once and the boss is gone
// from the forest for good.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/GameRun.h"
#include "game/actors/special/HalloweenBoss.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/loot/mail/MailController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::HalloweenBoss;
using Units = std::map<std::int32_t, std::int32_t>;

// The frame count is only a ceiling that stops a run whose callback never ends it.
hollowfield::AppOptions Options(int frames) {
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = frames;
    return options;
}

// The frame is counted only while Level02 is the active scene, because the left side is tested
// first. It turns true at the 20th such frame and stays so while the forest is active. It must be
// called once per frame, since each call there moves the counter on.
bool InForest(int& frame) { return platform::SceneManager::GetActiveScene().name == "Level02" && ++frame >= 20; }

// A boss already flagged for destruction counts as gone, so the result is null as soon as its
// removal is decided.
HalloweenBoss* Boss() {
    for (HalloweenBoss* boss : platform::FindObjectsOfType<HalloweenBoss>(true))
        if (!boss->GetGameObject().IsDestroyFlagged()) return boss;
    return nullptr;
}

// Counts of records with the same id are added up, so a gift mailed twice shows as a doubled
// number instead of being hidden by the map.
Units MailUnits() {
    Units units;
    game::GameManager* manager = game::GameManager::Instance();
    if (manager && manager->Mail())
        for (const game::MailRecord& record : manager->Mail()->Model().MailRecords()) units[record.Id] += record.Count;
    return units;
}

// The child that beats the boss shares no memory with the test, so its mail count travels through
// a file, one "id count" pair a line.
void Write(const std::filesystem::path& file, const Units& units) {
    std::ofstream out(file);
    for (const auto& [id, count] : units) out << id << ' ' << count << '\n';
}

Units Read(const std::filesystem::path& file) {
    Units units;
    std::ifstream in(file);
    std::int32_t id = 0, count = 0;
    while (in >> id >> count) units[id] = count;
    return units;
}

// In the forest: notes the mail, beats the boss with 300 hits and waits for the
// kill a few frames later. The boss's death is the only save point.
[[noreturn]] void BeatTheBossUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    // Negative until the boss is beaten, then the forest frame at which it happened.
    int beatenAt = -1;
    hollowfield::RunGame(Options(2000), data, [&] {
        if (!InForest(frame)) return;
        if (beatenAt < 0) {
            HalloweenBoss* boss = Boss();
            // The report tells the test how far the child got: 4 for no boss or no mail, 5 for a
            // boss that outlived the hits, R for success. The lines below use the boss unchecked,
            // so they rely on this call not returning.
            if (!boss || !game::GameManager::Instance()->Mail()) gametest::ReportAndAwaitKill(reportFd, '4');
            // Must come before the first hit, or the gifts would already be part of the baseline.
            // The file lies outside the data folder that the game is given.
            Write(data.parent_path() / "before.txt", MailUnits());
            for (int hit = 0; hit < 300; ++hit) boss->TakeDamage(game::DamageInfo{1, game::DamageType::Hit, "Test", false, true});
            if (!boss->HasDied()) gametest::ReportAndAwaitKill(reportFd, '5');
            beatenAt = frame;
            return;
        }
        // With the boss beaten at frame 20, the child reports at frame 23.
        if (frame >= beatenAt + 3) gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    // Reached only when the run ends by itself, for instance at its 2000-frame ceiling. Leaving
    // with _exit skips the exit handlers and static destructors that the child has from the test
    // program.
    _exit(3);
}

TEST(HalloweenBossKill, ABeatenBossMailsItsGiftsOnceAndStaysGoneAfterAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int fd) { BeatTheBossUntilKilled(data.Path(), fd); });
    // Anything but R means that the baseline file or the boss's death cannot be relied on, so the
    // test stops here.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    const Units before = Read(data.Path().parent_path() / "before.txt");

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    Units after;
    // A value the game is not expected to store, so a run that never reaches frame 20 fails the
    // check for 1.
    int key = -1;
    bool goneAtStart = false;
    bool removed = false;
    EXPECT_EQ(hollowfield::RunGame(Options(1000), data.Path(),
                                   [&] {
                                       if (!InForest(frame)) return;
                                       // Taken at the first frame InForest lets through, before
                                       // the restarted forest has run on.
                                       if (frame == 20) {
                                           after = MailUnits();
                                           key = game::PrefsStore::GetInt(HalloweenBoss::kDeadKey);
                                           // The saved forest holds no live boss, or one already beaten.
                                           goneAtStart = !Boss() || Boss()->IsGone();
                                       }
                                       // A second after its start, 30 frames a second.
                                       if (frame >= 70) {
                                           // Looked at 50 frames after the first check: a beaten
                                           // boss may still stand at the start, but by now it must
                                           // be gone.
                                           removed = Boss() == nullptr;
                                           hollowfield::RequestGameQuit();
                                       }
                                   }),
              0);
    // Keeps only the ids whose count changed. With 3 units of id 71 before and 5 after, the entry
    // is 71 with 2.
    Units added;
    for (const auto& [id, count] : after)
        if (const auto it = before.find(id); count != (it == before.end() ? 0 : it->second))
            added[id] = count - (it == before.end() ? 0 : it->second);
    // Id 71 comes as two units in one gift. A second delivery after the restart would make it 4
    // and the others 2.
    EXPECT_EQ(added, (Units{{153, 1}, {134, 1}, {71, 2}, {275, 1}, {276, 1}, {277, 1}})) << "six gifts, once";
    EXPECT_EQ(key, 1);
    EXPECT_TRUE(goneAtStart) << "the restarted forest's boss is already beaten";
    EXPECT_TRUE(removed);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
