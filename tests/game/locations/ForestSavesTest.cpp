// What the shipped forest (Level02) keeps of a visit: felled trees and cut
// plants stay gone when the forest is revisited, the others stand as before;
// and what a death there leaves of the player's stored items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/collections/CollectionSerialization.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Vector3.h"
#include "tests/game/player/ForestRun.h"

namespace locationstest {
namespace {

// Where the usable nodes of one kind stand.
template <class T>
std::vector<platform::Vector3> UsableAt() {
    std::vector<platform::Vector3> at;
    for (T* node : platform::FindObjectsOfType<T>())
        if (!node->GetGameObject().IsDestroyFlagged() && node->CanInteract()) at.push_back(node->GetTransform().Position());
    return at;
}

template <class T>
T* UsableAtPoint(platform::Vector3 point) {
    for (T* node : platform::FindObjectsOfType<T>())
        if (!node->GetGameObject().IsDestroyFlagged() && node->CanInteract() &&
            platform::Vector3::Distance(node->GetTransform().Position(), point) < 0.01f)
            return node;
    return nullptr;
}

class ForestSaves : public playertest::ForestRun {};

TEST_F(ForestSaves, ARevisitedForestKeepsItsFelledTreesAndCutPlantsGone) {
    const std::vector<platform::Vector3> pines = UsableAt<game::PineTreeObject>();
    const std::vector<platform::Vector3> plants = UsableAt<game::CuttingObject>();
    ASSERT_GE(pines.size(), 2u);
    ASSERT_GE(plants.size(), 2u);

    for (game::HarvestNode* node : std::vector<game::HarvestNode*>{UsableAtPoint<game::PineTreeObject>(pines[0]),
                                                                    UsableAtPoint<game::CuttingObject>(plants[0])}) {
        ASSERT_NE(node, nullptr);
        for (int strike = 0; strike < 10 && !node->Spent(); ++strike) node->Interact();
        ASSERT_TRUE(node->Spent());
    }
    StepSeconds(3);  // the models fall and go

    ASSERT_TRUE(playertest::RevisitForest(Game()));
    EXPECT_EQ(UsableAtPoint<game::PineTreeObject>(pines[0]), nullptr) << "the felled tree stands again";
    EXPECT_EQ(UsableAtPoint<game::CuttingObject>(plants[0]), nullptr) << "the cut plant grew back";
    EXPECT_EQ(UsableAt<game::PineTreeObject>().size(), pines.size() - 1);
    EXPECT_EQ(UsableAt<game::CuttingObject>().size(), plants.size() - 1);
    EXPECT_NE(UsableAtPoint<game::PineTreeObject>(pines[1]), nullptr) << "an untouched tree is kept";

    // A second revisit saves what the first one restored.
    ASSERT_TRUE(playertest::RevisitForest(Game()));
    EXPECT_EQ(UsableAt<game::PineTreeObject>().size(), pines.size() - 1);
    EXPECT_EQ(UsableAtPoint<game::PineTreeObject>(pines[0]), nullptr);
}

// The player's three collections as the shipped inventory names them.
const char* const kPlayerCollections[] = {"Inventory", "Equipment", "Skillbar"};

TEST_F(ForestSaves, ClearingThePlayersInventorySavesDeletesTheirKeysAndNothingElse) {
    for (const char* name : kPlayerCollections) {
        game::PrefsStore::SetString(game::CollectionSaveKey(name), "[]");
        game::PrefsStore::SetString(game::ContainerStorageGuard::CollectionKey(name), "[]");
    }
    const std::string chest = game::CollectionSaveKey("HomeChest");
    game::PrefsStore::SetString(chest, "[]");

    game::LocationSaveManager::ClearPlayerInventorySaves();
    for (const char* name : kPlayerCollections) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(game::PrefsStore::HasKey(game::CollectionSaveKey(name)));
        EXPECT_FALSE(game::PrefsStore::HasKey(game::ContainerStorageGuard::CollectionKey(name)));
    }
    EXPECT_TRUE(game::PrefsStore::HasKey(chest)) << "only the player's own collections";
}

// The respawn flushes the preferences at once; the player's collections write
// their texts only at the next save point. A game ended in between came back
// with the items the death took.
TEST_F(ForestSaves, TheRespawnAtHomeLeavesNoStoredTextOfTheLostItems) {
    for (const char* name : kPlayerCollections) {
        game::PrefsStore::SetString(game::CollectionSaveKey(name), "saved at the last save point");
        game::PrefsStore::SetString(game::ContainerStorageGuard::CollectionKey(name), "saved at the last save point");
    }
    Kill();
    StepSeconds(3);
    ASSERT_TRUE(Death().IsDead());
    Death().ClickPlayerReanimate(false);
    EXPECT_FALSE(Death().IsDead());
    for (const char* name : kPlayerCollections) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(game::PrefsStore::HasKey(game::CollectionSaveKey(name)));
        EXPECT_FALSE(game::PrefsStore::HasKey(game::ContainerStorageGuard::CollectionKey(name)));
    }
}

}  // namespace
}  // namespace locationstest
