// The keyed settings tables: a lookup of entries with several keys each, and a
// list of named items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/NamedAssetList.h"
#include "services/ads/SerializableLookup.h"

namespace {

using services::NamedAssetList;
using services::SerializableLookup;

// Kept an aggregate so that tests can write NamedId{"RewardCoins", 1}; tag tells items with equal
// names apart.
struct NamedId {
    std::string Name;
    int tag = 0;
};

// Entries are searched in the order they were added. Key b sits in both {a, b} with 30 and {b, c}
// with 90, so it answers 30, while c, held by the second alone, answers 90.
TEST(IdLookups, TheFirstEntryHoldingAKeyAnswersByKeyAndByName) {
    NamedId a{"RewardCoins"}, b{"RewardEnergy"}, c{"AppOpenStart"};
    SerializableLookup<const NamedId*, int> lookup;
    lookup.Add({&a, &b}, 30);
    lookup.Add({&b, &c}, 90);  // b listed twice: the first entry wins
    lookup.RebuildViews();

    struct Case {
        const char* name;
        const NamedId* key;
        bool found;
        int value;
    };
    // Keys here are pointers, so lookup by key compares addresses: &stranger is not found although
    // its name equals that of a.
    NamedId stranger{"RewardCoins"};  // same name as a, another item
    const Case cases[] = {
        {"RewardCoins", &a, true, 30}, {"RewardEnergy", &b, true, 30}, {"AppOpenStart", &c, true, 90},
        {"Unknown", &stranger, false, 0},
    };
    for (const Case& k : cases) {
        const int* byName = lookup.TryGetValueByName(k.name);
        const int* byKey = lookup.TryGetValue(k.key);
        EXPECT_EQ(byName != nullptr, std::string(k.name) != "Unknown") << k.name;
        EXPECT_EQ(byKey != nullptr, k.found) << k.name;
        if (byKey) {
            EXPECT_EQ(*byKey, k.value) << k.name;
        }
        if (byName && k.found) {
            EXPECT_EQ(*byName, k.value) << k.name;
        }
        // Get returns a value instead of a pointer, so a missing key gives 0 and cannot be told
        // from a stored 0; TryGetValue can tell them apart.
        EXPECT_EQ(lookup.Get(k.key), k.found ? k.value : 0) << k.name;
    }
    // A key found by name is matched by name alone, also for another item.
    EXPECT_EQ(*lookup.TryGetValueByName(stranger.Name), 30);
    // Keys are flattened entry by entry without removing duplicates, so b appears twice. Values
    // hold one item per entry, so the two vectors have different lengths and do not line up by
    // index.
    EXPECT_EQ(lookup.Keys(), (std::vector<const NamedId*>{&a, &b, &b, &c}));
    EXPECT_EQ(lookup.Values(), (std::vector<int>{30, 90}));
}

// With string keys the key serves as its own name. Lookups read the entries directly and see an
// Add at once, while Keys and Values stay as they were until RebuildViews runs.
TEST(IdLookups, AnEmptyLookupAnswersTheDefaultAndAddIsFoundBeforeTheViewsChange) {
    SerializableLookup<std::string, float> lookup;
    lookup.RebuildViews();
    EXPECT_EQ(lookup.TryGetValue(std::string("x")), nullptr);
    EXPECT_EQ(lookup.TryGetValueByName("x"), nullptr);
    EXPECT_EQ(lookup.Get(std::string("x")), 0.0f);

    lookup.Add({"x", "y"}, 2.5f);
    ASSERT_NE(lookup.TryGetValueByName("y"), nullptr);
    EXPECT_EQ(*lookup.TryGetValueByName("y"), 2.5f);
    EXPECT_EQ(lookup.Get(std::string("x")), 2.5f);
    EXPECT_TRUE(lookup.Keys().empty()) << "the views show the last load";
    EXPECT_TRUE(lookup.Values().empty());
    lookup.RebuildViews();
    EXPECT_EQ(lookup.Keys(), (std::vector<std::string>{"x", "y"}));
}

TEST(IdLookups, TheEarlierOfTwoEqualNamesAnswersAndTheListEnumeratesAgain) {
    NamedAssetList<NamedId> list;
    EXPECT_EQ(list.TryGet("RewardCoins"), nullptr);
    EXPECT_EQ(list.begin(), list.end()) << "an empty list yields nothing";
    list.Emplace(NamedId{"RewardCoins", 1});
    list.Emplace(NamedId{"RewardCoins", 2});
    list.Emplace(NamedId{"RewardEnergy", 3});
    ASSERT_NE(list.TryGet("RewardCoins"), nullptr);
    EXPECT_EQ(list.TryGet("RewardCoins")->tag, 1);
    EXPECT_EQ(list.TryGet("rewardcoins"), nullptr) << "names compare exactly";
    // The second pass shows that iteration starts afresh from begin and leaves the list unchanged.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> tags;
        for (const NamedId& item : list) tags.push_back(item.tag);
        EXPECT_EQ(tags, (std::vector<int>{1, 2, 3})) << "pass " << pass;
    }
}

}  // namespace
