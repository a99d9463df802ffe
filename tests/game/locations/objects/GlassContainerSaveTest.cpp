// The glass tank's saved state: the four flags and names with the current or
// start position, read back as the tank's start position, a state missing
// keys applying the keys it has, and a tank object that is no character.
#include <gtest/gtest.h>

#include <string>

#include "game/locations/objects/GlassConainerSaver.h"
#include "game/locations/objects/PickupCarrierCharacter.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/GameWorld.h"

namespace {

class GlassContainerSaveTest : public gametest::PrefsWorld {
protected:
    // Both pointers refer to components owned by the same game object, so they are valid only as
    // long as that object lives.
    struct Tank {
        game::PickupCarrierCharacter* character;
        game::GlassConainerSaver* saver;
    };
    // The given position becomes the object's transform position, which is what the saver writes
    // when saveCurrent is true. The character's StartPosition is a separate field that the tests
    // set themselves.
    Tank MakeTank(bool saveCurrent, platform::Vector3 at) {
        auto& go = platform::GameObject::Create("GlassTank");
        go.GetTransform().SetPosition(at);
        auto& tank = go.AddComponent<game::PickupCarrierCharacter>();
        auto& saver = go.AddComponent<game::GlassConainerSaver>();
        saver.saveCurrentPosition = saveCurrent;
        return {&tank, &saver};
    }
};

// The tank stands at (3, 0.5, -2) while its start is (9, 0, 9), so the restored value tells which
// of the two was saved. Whichever it was, loading puts it into StartPosition.
TEST_F(GlassContainerSaveTest, TheStateComesBackWithTheSavedPositionAsTheStart) {
    struct Case {
        const char* name;
        bool saveCurrent;
        // The spelling of the key is part of the saved format, and it must be kept as it stands or
        // stored positions would no longer be found.
        const char* positionKey;
        platform::Vector3 expectedStart;
    };
    for (const Case& c : {Case{"current position", true, "CurrPosstion_x", {3, 0.5f, -2}},
                          Case{"start position", false, "StartPosstion_x", {9, 0, 9}}}) {
        Tank saved = MakeTank(c.saveCurrent, {3, 0.5f, -2});
        saved.character->StartPosition = {9, 0, 9};
        saved.character->nameChosenPrefab = "Herb_Bloodleaf";
        // One flag is true and the other false, so a load that set both the same way would be
        // noticed.
        saved.character->brokenState = true;
        saved.character->isEmptyContainer = false;
        saved.character->herbTag = "Herb";
        const std::string text = saved.saver->GetSaveData();
        const game::SavedPairs pairs = game::SaverLoaderObjectBase::FromJson(text);
        // Seven pairs are the four container fields plus three coordinates of a single position;
        // the current and the start position are never stored together.
        ASSERT_EQ(pairs.Size(), 7u) << c.name;
        EXPECT_EQ(pairs.Pairs()[0].first, "nameChosenPrefab") << c.name;
        // The saver writes the flag as "True", while the test below loads "true", so reading must
        // accept both spellings.
        EXPECT_EQ(*pairs.Find("brokenState"), "True") << c.name;
        EXPECT_TRUE(pairs.Has(c.positionKey)) << c.name;

        // A second tank at the origin receives the state, so none of the values checked below can
        // be left over from the first one.
        Tank restored = MakeTank(c.saveCurrent, {0, 0, 0});
        restored.saver->LoadData(text);
        EXPECT_EQ(restored.character->nameChosenPrefab, "Herb_Bloodleaf") << c.name;
        EXPECT_TRUE(restored.character->brokenState) << c.name;
        EXPECT_FALSE(restored.character->isEmptyContainer) << c.name;
        EXPECT_EQ(restored.character->herbTag, "Herb") << c.name;
        EXPECT_EQ(restored.character->StartPosition, c.expectedStart) << c.name;
    }
}

// The fault: a state without one of the keys stopped the load; now every key present applies.
TEST_F(GlassContainerSaveTest, AStateMissingKeysAppliesTheKeysItHas) {
    // The fields are filled with "Before" so that a key that was applied can be told from one that
    // was skipped. Only two of the seven keys are present: herbTag changes, nameChosenPrefab does
    // not.
    Tank tank = MakeTank(true, {});
    tank.character->nameChosenPrefab = "Before";
    tank.character->herbTag = "Before";
    tank.saver->LoadData(R"({"items":[{"key":"brokenState","value":"true"},{"key":"herbTag","value":"Mushroom"}]})");
    EXPECT_TRUE(tank.character->brokenState);
    EXPECT_EQ(tank.character->herbTag, "Mushroom");
    EXPECT_EQ(tank.character->nameChosenPrefab, "Before") << "the missing key leaves its field";
    EXPECT_EQ(tank.character->StartPosition, platform::Vector3(0, 0, 0)) << "no position keys, no move";
}

TEST_F(GlassContainerSaveTest, AnObjectWithoutACharacterKeepsNoPosition) {
    auto& go = platform::GameObject::Create("Tank");
    auto& saver = go.AddComponent<game::GlassConainerSaver>();
    const game::SavedPairs pairs = game::SaverLoaderObjectBase::FromJson(saver.GetSaveData());
    EXPECT_TRUE(pairs.Empty()) << "neither container keys nor a position without the tank";
    // Nothing is asserted after this load; the test passes if a position key can be read on an
    // object with no character to receive it.
    saver.LoadData(R"({"items":[{"key":"StartPosstion_x","value":"1"}]})");
}

} // namespace
