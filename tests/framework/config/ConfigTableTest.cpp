/*
 * Checks tables that turn balance rows into entities, either one row per identifier or several
 * rows grouped under a version. The loading tests queue their JSON, start the world and only then
 * add the table component, whose entities can be read at once. The last test asks a provider for
 * loaders by type.
 */
#include <gtest/gtest.h>

#include "framework/config/ConfigTable.h"
#include "framework/config/QuestMigration.h"
#include "tests/framework/FrameworkTestRecords.h"
#include "tests/framework/balance/BalanceTestModels.h"

namespace frameworktest {
namespace {

using framework::QuestManagerMigrationData;
using framework::QuestStateVersion;

class LootTable : public framework::IdConfigTable<std::int64_t, LootRow> {
    HF_TYPE_BODY(LootTable)
};
HF_TYPE(LootTable, "Tests.Framework.LootTable", HF_BASES(framework::SceneModel))

// Loot and migration loaders, from one provider.
class Loaders : public framework::IDataLoaderProvider, public framework::IConfigLoader<std::int64_t, LootRow> {
public:
    explicit Loaders(LootTable& table) : table_(table) {}
    const framework::IConfigData<std::int64_t, LootRow>& GetData() override { return table_; }

private:
    // Held by reference, so the table must outlive the provider.
    LootTable& table_;
};

class ConfigTableTest : public BalanceWorld {
protected:
    // Runs before the body of each test, so the migration row type is known by the time Start is
    // called.
    ConfigTableTest() { rowTypes->Add<QuestManagerMigrationData>(); }

    template <class T>
    T& AddTableModel() {
        // The object takes the short name of the component's type.
        platform::GameObject& go = platform::GameObject::Create(std::string(platform::TypeOf<T>().shortName));
        return go.AddComponent<T>();
    }
};

TEST_F(ConfigTableTest, RowsAreKeptByIdentifierAndTheLastDuplicateWins) {
    AddTable("LootRow", R"([{"Id":5,"Name":"a"},{"Id":7,"Name":"b"},{"Id":5,"Name":"c"}])");
    Start();
    auto& table = AddTableModel<LootTable>();
    // Three rows carry the identifiers 5, 7 and 5, so two entries remain and the later row 5
    // overwrites "a" with "c".
    ASSERT_EQ(table.Entities().size(), 2u);
    EXPECT_EQ(table.Entities().at(5).Name, "c");
    EXPECT_EQ(table.Entities().at(7).Name, "b");

    // A later injection replaces entries it has and keeps the others.
    table.InjectBalance({LootRow{{}, 7, "d", 0}, LootRow{{}, 9, "e", 0}});
    // Row 7 is replaced and row 9 is new, so two entries become three while 5 is untouched.
    EXPECT_EQ(table.Entities().size(), 3u);
    EXPECT_EQ(table.Entities().at(5).Name, "c");
    EXPECT_EQ(table.Entities().at(7).Name, "d");
}

TEST_F(ConfigTableTest, MigrationRowsAreGroupedByVersionInTableOrder) {
    AddTable("QuestManagerMigrationData",
             R"([{"version":3,"id":10,"replacingIds":[1,2]},{"version":5,"id":20},)"
             R"({"version":3,"id":30,"resetIfInProgress":true}])");
    Start();
    auto& migration = AddTableModel<framework::QuestMigrationBalanceInjector>();
    const auto& entities = migration.Entities();
    ASSERT_EQ(entities.size(), 2u);
    // Rows with version 3 are found under this value and the row with version 5 under V_0_4_6, so
    // three rows make two entities.
    const auto& v042 = entities.at(QuestStateVersion::V_0_4_2);
    EXPECT_EQ(v042.Id, QuestStateVersion::V_0_4_2);
    ASSERT_EQ(v042.questManagerMigrationData.size(), 2u);
    EXPECT_EQ(v042.questManagerMigrationData[0].replacingIds, (std::vector<std::int64_t>{1, 2}));
    // This is the third row of the table but the second of its version: the order within a group
    // follows the table.
    EXPECT_EQ(v042.questManagerMigrationData[1].id, 30);
    EXPECT_TRUE(v042.questManagerMigrationData[1].resetIfInProgress);
    EXPECT_EQ(entities.at(QuestStateVersion::V_0_4_6).questManagerMigrationData.size(), 1u);
}

TEST_F(ConfigTableTest, AnEmptyMigrationTableLeavesNoEntities) {
    AddTable("QuestManagerMigrationData", "[]");
    Start();
    EXPECT_TRUE(AddTableModel<framework::QuestMigrationBalanceInjector>().Entities().empty());
}

TEST_F(ConfigTableTest, AProviderHandsOutOnlyTheLoadersItImplements) {
    Start();
    auto& table = AddTableModel<LootTable>();
    Loaders loaders(table);
    framework::IConfigLoader<std::int64_t, LootRow>* loot = nullptr;
    ASSERT_TRUE(loaders.TryGetDataLoader(loot));
    // The loader hands out the table itself, not a copy, so the addresses match.
    EXPECT_EQ(&loot->GetData(), &table);
    framework::IConfigLoader<std::int64_t, PriceRow>* prices = nullptr;
    EXPECT_FALSE(loaders.TryGetDataLoader(prices));
    // A refused request leaves the caller's pointer null.
    EXPECT_EQ(prices, nullptr);
}

} // namespace
} // namespace frameworktest
