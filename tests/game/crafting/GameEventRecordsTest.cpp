// The bus records: the member names the analytics read stand, spelled so, in
// each record's field list; the currency change and the loot box record carry
// what their publishers put in them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/events/CurrencyEvents.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/ItemEvents.h"
#include "platform/codec/Record.h"

namespace craftingtest {
namespace {

template <class T>
std::vector<std::string> FieldNames() {
    const auto& names = platform::Record<T>::Names();
    return {names.begin(), names.end()};
}

TEST(GameEventRecords, AnalyticsMembersStandInTheFieldLists) {
    struct Case {
        const char* record;
        std::vector<std::string> fields;
        const char* member;
    };
    const std::vector<Case> cases = {
        {"ReputationPurchaseEvent", FieldNames<game::ReputationPurchaseEvent>(), "ItemName"},
        {"ItemDeletedEvent", FieldNames<game::ItemDeletedEvent>(), "ItemName"},
        {"InventoryFullSignal", FieldNames<game::InventoryFullSignal>(), "ItemName"},
        {"ItemReceivedEvent", FieldNames<game::ItemReceivedEvent>(), "ItemName"},
        {"ItemReceivedEvent", FieldNames<game::ItemReceivedEvent>(), "Amount"},
        {"ItemUsedEvent", FieldNames<game::ItemUsedEvent>(), "ItemName"},
        {"ItemStackSplitEvent", FieldNames<game::ItemStackSplitEvent>(), "ItemName"},
        {"MechanismItemEvent", FieldNames<game::MechanismItemEvent>(), "ItemID"},
        {"BlueprintCraftRequestedEvent", FieldNames<game::BlueprintCraftRequestedEvent>(), "ItemID"},
        {"BlueprintViewedEvent", FieldNames<game::BlueprintViewedEvent>(), "ItemID"},
        {"LootboxEvent", FieldNames<game::LootboxEvent>(), "ItemID"},
        {"ExchangeDoneSignal", FieldNames<game::ExchangeDoneSignal>(), "BlueprintId"},
        {"DailyRewardDayEvent", FieldNames<game::DailyRewardDayEvent>(), "Day"},
        {"CurrencyChangedEvent", FieldNames<game::CurrencyChangedEvent>(), "Value"},
    };
    for (const Case& c : cases)
        EXPECT_NE(std::find(c.fields.begin(), c.fields.end(), c.member), c.fields.end()) << c.record << "." << c.member;
    EXPECT_EQ(FieldNames<game::ItemReceivedEvent>(),
              (std::vector<std::string>{"Amount", "Durability", "ItemName", "Source"}))
        << "members in order";
}

TEST(GameEventRecords, AGoldChangeCarriesTheBalanceBeforeAndTheSignedChange) {
    const game::CurrencyChangedEvent spent("Gold", 120, 100 - 120, "Shop", game::CurrencyChangeType::Spent);
    EXPECT_EQ(spent.CurrentValue(), 120);
    EXPECT_EQ(spent.Change(), -20);
    EXPECT_EQ(spent.DeltaValue(), 20);
    EXPECT_EQ(spent.Total(), 100);
    EXPECT_EQ(spent.ChangeType(), game::CurrencyChangeType::Spent);
    EXPECT_FALSE(spent.IsIgnore());
    std::int64_t value = 0;
    platform::Record<game::CurrencyChangedEvent>::ForEach(spent, [&](std::string_view name, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::int64_t>)
            if (name == "Value") value = field;
    });
    EXPECT_EQ(value, -20) << "the analytics read the change under Value";
}

TEST(GameEventRecords, ALootBoxIsNamedByItsId) { EXPECT_EQ(game::LootboxEvent::Opened(3).ItemID, "Lootbox_3"); }

} // namespace
} // namespace craftingtest
