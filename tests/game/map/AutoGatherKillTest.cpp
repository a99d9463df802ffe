// Conservation of gathering from afar over gathers, ticks, collects, repeats,
// restarts and a kill, on a fixed seed: provisions fall by the site's price
// per paid gathering, and every paid result reaches the mail (its ticked
// items) and the experience exactly once, whether it was collected before a
// save point, found waiting after a restart, or lost to a kill together with
// the provisions that paid for it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/runtime/Random.h"
#include "tests/game/KilledChild.h"
#include "tests/game/map/AutoGatherWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

// What the saved game must hold: the provisions, the experience, the mail's
// counts and the waiting result's ticked (id, count) pairs.
struct Ledger {
    std::int32_t provisions = 0;
    std::int64_t experience = 0;
    std::map<std::int32_t, std::int64_t> mail;
    std::int32_t paid = 0;
    std::map<std::int32_t, std::int64_t> waiting;
    std::int32_t waitingExperience = -1;

    static Ledger Of(AutoGatherMap& map, std::int32_t paid) {
        Ledger l;
        l.provisions = AutoGatherMap::Provisions();
        l.experience = AutoGatherMap::TotalExperience();
        l.mail = map.Mail();
        l.paid = paid;
        if (const auto* reward = map.controller->Pending()) {
            l.waitingExperience = reward->Experience();
            for (const auto& item : reward->Items())
                if (item->IsChecked()) l.waiting[item->ItemId()] += item->Count();
        }
        return l;
    }
    std::string Text() const {
        std::string t = std::to_string(provisions) + " " + std::to_string(experience) + " " + std::to_string(paid) +
                        " " + std::to_string(waitingExperience) + " mail";
        for (const auto& [id, n] : mail) t += " " + std::to_string(id) + ":" + std::to_string(n);
        t += " waiting";
        for (const auto& [id, n] : waiting) t += " " + std::to_string(id) + ":" + std::to_string(n);
        return t;
    }
};

// Gathers at the old mill (2 provisions) and unticks the first item when asked.
void Gather(AutoGatherMap& map, bool untickFirst) {
    map.Tap("OldMill");
    map.controller->Gather();
    const auto* reward = map.controller->Pending();
    ASSERT_NE(reward, nullptr);
    if (untickFirst && !reward->Items().empty()) reward->Items()[0]->Toggle();
    map.Step(2);
}

// The mail and experience a collect of the ledger's waiting result adds.
Ledger AfterCollect(Ledger l) {
    for (const auto& [id, n] : l.waiting) l.mail[id] += n;
    if (l.waitingExperience > 0) l.experience += l.waitingExperience;
    l.waiting.clear();
    l.waitingExperience = -1;
    return l;
}

[[noreturn]] void KilledRun(const std::filesystem::path& data, const std::filesystem::path& ledgerFile, int fd) {
    char report = 'E';
    {
        AutoGatherMap map(data);
        if (map.Opened() && map.controller->Pending()) {
            platform::RandomSource seeded(2);
            platform::ScopedRandomSource scope(seeded);
            // A repeat: the waiting result is collected, a new one paid for.
            Gather(map, true);
            map.controller->CollectAndGather();
            map.Step(2);
            // A save point with a result waiting.
            const Ledger saved = Ledger::Of(map, 0);
            map.Game().Engine().SetFocus(false);
            map.Game().Engine().SetPaused(true);
            map.Game().Engine().SetPaused(false);
            map.Game().Engine().SetFocus(true);
            map.Step(2);
            std::ofstream(ledgerFile) << saved.Text();
            // Spent after the save point: lost to the kill along with what it paid for.
            map.controller->Collect();
            Gather(map, false);
            Gather(map, true);
            report = 'K';
        }
        ReportAndAwaitKill(fd, report);
    }
}

TEST(AutoGatherKill, EveryPaidResultReachesTheMailAndTheExperienceExactlyOnce) {
    platform::testing::TemporaryFolder data;
    platform::testing::TemporaryFolder side;
    Ledger expected;
    std::int32_t start = 0;
    {
        AutoGatherMap map(data.Path());
        ASSERT_TRUE(map.Opened());
        platform::RandomSource seeded(1);
        platform::ScopedRandomSource scope(seeded);
        AutoGatherMap::SetLevel(3);
        AutoGatherMap::SetProvisions(20);
        start = 20;
        Gather(map, false);
        Ledger first = Ledger::Of(map, 1);
        // A second gathering collects the first on its way.
        Gather(map, true);
        Ledger second = Ledger::Of(map, 2);
        EXPECT_EQ(second.mail, AfterCollect(first).mail);
        EXPECT_EQ(second.experience, AfterCollect(first).experience);
        map.controller->Collect();
        map.controller->Collect();  // nothing left: nothing more
        EXPECT_EQ(Ledger::Of(map, 2).Text(), AfterCollect(second).Text());
        Gather(map, true);
        expected = Ledger::Of(map, 3);
        EXPECT_EQ(expected.provisions, start - 3 * 2);
        ExpectNoErrors(map.Game().log);
    }  // a quit: the result waits in the save
    {
        AutoGatherMap map(data.Path());
        ASSERT_TRUE(map.Opened());
        Ledger found = Ledger::Of(map, 3);
        EXPECT_EQ(found.Text(), expected.Text()) << "the restart finds the result waiting";
        ExpectNoErrors(map.Game().log);
    }
    const std::filesystem::path ledgerFile = side.Path() / "ledger.txt";
    const KilledChild child = RunChildAndKill([&](int fd) { KilledRun(data.Path(), ledgerFile, fd); });
    ASSERT_EQ(child.report, 'K');
    ASSERT_TRUE(child.killed);
    std::string atSavePoint;
    std::getline(std::ifstream(ledgerFile), atSavePoint);
    ASSERT_FALSE(atSavePoint.empty());
    {
        AutoGatherMap map(data.Path());
        ASSERT_TRUE(map.Opened());
        // Five gatherings paid by the save point: three before, two in the killed run.
        Ledger found = Ledger::Of(map, 0);
        EXPECT_EQ(found.Text(), atSavePoint) << "the kill lost what came after the save point, and only that";
        EXPECT_EQ(found.provisions, start - 5 * 2);
        map.controller->Collect();
        expected = AfterCollect(found);
        EXPECT_EQ(Ledger::Of(map, 0).Text(), expected.Text());
        ExpectNoErrors(map.Game().log);
    }
    AutoGatherMap map(data.Path());
    ASSERT_TRUE(map.Opened());
    EXPECT_EQ(map.controller->Pending(), nullptr) << "a collected result is not handed out again";
    EXPECT_EQ(Ledger::Of(map, 0).Text(), expected.Text());
    ExpectNoErrors(map.Game().log);
}

}  // namespace
}  // namespace gametest
