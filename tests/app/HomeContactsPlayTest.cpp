// The home's three contacts in the shipped game, headless, over one data
// folder: a first start that quits (a fresh save), the saved bag then given
// barter goods, and a played run that walks to the trader and trades, takes
// and delivers the adventurer's quest at his bench and sells a stack to the
// scavenger. The run logs each deal and the gold, and the save it quits with
// holds the bag as dealt.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/app/SavedPlayerState.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using apptest::BagCount;
using apptest::Entry;
using apptest::ScriptRun;
using apptest::Snapshot;

constexpr int kEmptyCan = 92, kHerbs = 802, kScrap = 23, kPistolAmmo = 48;

// The first seven bag slots get what any of the trader's level-1 offers and
// any of the adventurer's quests ask for; the sixth holds scrap, which the
// scavenger buys at 3 gold a unit.
bool GiveBarterGoods(const platform::testing::TemporaryFolder& data) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    nlohmann::json snapshot = nlohmann::json::parse(prefs->GetString("DataPlayerPrefs", "{}"), nullptr, false);
    nlohmann::json* bag = Entry(snapshot, "listSting", apptest::kSavedBag);
    if (!bag) return false;
    nlohmann::json items = nlohmann::json::parse(bag->value("Value", ""), nullptr, false);
    const std::vector<std::pair<int, int>> goods = {{21, 25}, {22, 25}, {kEmptyCan, 4}, {9, 5},
                                                    {kHerbs, 10}, {kScrap, 15}, {29, 10}};
    if (!items.contains("items") || items["items"].size() < goods.size()) return false;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        items["items"][i]["itemID"] = goods[i].first;
        items["items"][i]["amount"] = goods[i].second;
    }
    (*bag)["Value"] = items.dump();
    prefs->SetString("DataPlayerPrefs", snapshot.dump());
    return prefs->Save();
}

std::vector<std::string> DealLines(const platform::MemoryLogSink& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        for (const char* tag : {"[Trader]", "[Adventurer]", "[Scavenger]"})
            if (entry.message.rfind(tag, 0) == 0) lines.push_back(entry.message);
    return lines;
}

TEST(HomeContactsPlay, ATradeADeliveryAndASaleAreLoggedAndSaved) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(GiveBarterGoods(data));

    ASSERT_EQ(hollowfield::RunGame(ScriptRun("traders/HomeTradeDeliverSell.play"), data.Path()), 0);
    // The fresh save's draws: the empty-can barter and the herbs quest.
    EXPECT_EQ(DealLines(log), (std::vector<std::string>{
                                  "[Trader] Trader traded blueprint 1703: took empty_can:4, gave pistol_ammo:12,",
                                  "[Adventurer] quest 1744 accepted",
                                  "[Adventurer] quest 1744 delivered: took herbs:10, gave antirad_pills:3,",
                                  "[Scavenger] sold for 45 gold; gold now 45",
                              }));
    nlohmann::json saved = Snapshot(data);
    EXPECT_EQ(BagCount(saved, kEmptyCan), 0) << "the trader took the cans";
    EXPECT_EQ(BagCount(saved, kPistolAmmo), 12) << "and gave the ammunition";
    EXPECT_EQ(BagCount(saved, kHerbs), 0) << "the delivery took the herbs";
    EXPECT_EQ(BagCount(saved, kScrap), 0) << "the scavenger bought the scrap";
    ASSERT_NE(Entry(saved, "listInt", "Gold"), nullptr);
    EXPECT_EQ((*Entry(saved, "listInt", "Gold"))["Value"], 45) << "15 scrap at 3 gold";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
