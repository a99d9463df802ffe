// The yard shortcut and the tool shed's roof of the raiders' house as
// shipped: breaking the shortcut once, an entry while it breaks, an opened
// one ignoring the player, an unbound index, indexes outside the registries
// or not a number in a save, and a revisit that keeps the shortcut open and
// the roof hidden.

#include <gtest/gtest.h>

#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "game/locations/shortcuts/ShortCutController_TaunCity.h"
#include "game/locations/shortcuts/ShortCutSavers.h"
#include "game/locations/shortcuts/ShortCut_TaunCity.h"
#include "game/locations/shortcuts/TaunCity_RoofHide.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using gametest::RaidersHouseVisit;

// Each test drives one visit by hand: it enters the house, calls PlayerEntered on a trigger
// directly, steps frames of a known length and reads the objects back. The three lookups search
// the scene anew at each call, so after a revisit or another Enter they give what stands there
// then. Saved state passes through PrefsStore, where a test can plant a text before the scene
// loads.
game::ShortCut_TaunCity* Shortcut() { return platform::FindObjectOfType<game::ShortCut_TaunCity>(); }
game::TaunCity_RoofHide* RoofTrigger() { return platform::FindObjectOfType<game::TaunCity_RoofHide>(); }
platform::GameObject* Named(const char* name) { return platform::GameObject::Find(name); }

TEST(RaidShortcutsTest, TheShortcutBreaksOnceHalfASecondAfterThePlayerWalksIn) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    game::ShortCut_TaunCity* shortcut = Shortcut();
    ASSERT_NE(shortcut, nullptr);
    EXPECT_TRUE(shortcut->IsBound());
    // Held from before the break, so its own active flag can still be read once it is switched
    // off; the other pieces are looked up by name again.
    platform::GameObject* wall = Named("ShortcutWall");
    ASSERT_NE(wall, nullptr);
    shortcut->PlayerEntered();
    EXPECT_TRUE(shortcut->IsBreaking());
    EXPECT_TRUE(Named("Splinters")->ActiveSelf());
    // 6 frames of 0.05 s make 0.3 s, short of the half second the break takes.
    visit.Engine().StepFrames(6, 0.05f);
    // A second entry while it breaks starts nothing new: it opens once, on time.
    shortcut->PlayerEntered();
    EXPECT_FALSE(shortcut->IsOpened());
    // Now 0.6 s have passed since the first entry but only 0.3 s since the second. Had the second
    // entry restarted the wait, the shortcut would still be closed here.
    visit.Engine().StepFrames(6, 0.05f);
    EXPECT_TRUE(shortcut->IsOpened());
    EXPECT_FALSE(shortcut->IsBreaking());
    // A single line rules out a second break running beside the first.
    EXPECT_EQ(visit.LoggedContaining("breaks open").size(), 1u);
    EXPECT_FALSE(Named("ClosedPlanks"));
    EXPECT_TRUE(Named("BrokenPlanks"));
    EXPECT_TRUE(Named("DustCloud"));
    EXPECT_FALSE(Named("Splinters"));
    EXPECT_FALSE(wall->ActiveSelf());
    // An opened shortcut ignores the player.
    shortcut->PlayerEntered();
    EXPECT_FALSE(shortcut->IsBreaking());
}

TEST(RaidShortcutsTest, ARevisitKeepsTheShortcutOpenAndTheRoofHidden) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    Shortcut()->PlayerEntered();
    // 12 frames of 0.05 s make 0.6 s, so the break is over before the house is left.
    visit.Engine().StepFrames(12, 0.05f);
    game::TaunCity_RoofHide* trigger = RoofTrigger();
    ASSERT_NE(trigger, nullptr);
    // 0 is a place in the registry; a roof that is not registered gets -1, as the last test shows.
    EXPECT_EQ(trigger->roofIndex, 0);
    trigger->PlayerEntered();
    EXPECT_FALSE(trigger->roof.Get()->ActiveSelf());
    ASSERT_TRUE(visit.Revisit());
    // Looked up again, since the revisit may have built other objects than those used above.
    EXPECT_TRUE(Shortcut()->IsOpened());
    EXPECT_FALSE(Named("ClosedPlanks"));
    EXPECT_TRUE(RoofTrigger()->Used());
    EXPECT_FALSE(Named("ShedRoof"));
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{});
}

TEST(RaidShortcutsTest, SavedIndexesOutsideTheRegistriesOrNotNumbersLeaveTheObjectsUnbound) {
    // prefix, the scene's name, a slash and object make the PrefsStore key; text is planted under
    // it, and logged is a part of the error it must cause.
    struct Case {
        const char* what;
        const char* prefix;
        const char* object;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"a shortcut index past the registry", "ShortCutSave", "ShortcutTrigger",
         R"({"items":[{"key":"ShortCutID","value":"3"},{"key":"ShortCutState","value":"True"}]})", "index 3, outside"},
        {"a negative shortcut index", "ShortCutSave", "ShortcutTrigger",
         R"({"items":[{"key":"ShortCutID","value":"-4"},{"key":"ShortCutState","value":"False"}]})", "index -4, outside"},
        {"a shortcut index that is not a number", "ShortCutSave", "ShortcutTrigger",
         R"({"items":[{"key":"ShortCutID","value":"two"},{"key":"ShortCutState","value":"True"}]})", "not a number"},
        {"a roof index past the registry", "RoofSave", "ShedRoofTrigger",
         R"({"items":[{"key":"RoofID","value":"5"},{"key":"RoofState","value":"True"}]})", "roof index 5"},
        {"a roof index that is not a number", "RoofSave", "ShedRoofTrigger",
         R"({"items":[{"key":"RoofID","value":"x"},{"key":"RoofState","value":"True"}]})", "not a number"},
    };
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The visit before leaves its savers' texts alone.
        for (auto* saver : platform::FindObjectsOfType<game::PrefsKeptSaver>()) saver->DontSave = true;
        // The log runs on through the cases, so each one is measured against the count before it.
        const std::size_t before = visit.Logged(platform::LogLevel::Error).size();
        // Planted after the old savers are told not to write and before Enter, or leaving the old
        // scene could put a good text over the bad one.
        game::PrefsStore::SetString(std::string(c.prefix) + RaidersHouseVisit::kScene + "/" + c.object, c.text);
        ASSERT_TRUE(visit.Enter());
        const auto errors = visit.Logged(platform::LogLevel::Error);
        // One error more than before, and this also makes sure that back() below has an element.
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find(c.logged), std::string::npos) << errors.back();
        // Removed so that the next case meets its own bad text alone and still logs one error.
        game::PrefsStore::DeleteKey(std::string(c.prefix) + RaidersHouseVisit::kScene + "/" + c.object);
        if (std::string(c.prefix) == "ShortCutSave") {
            EXPECT_FALSE(Shortcut()->IsBound());
            // Nothing of the registry's shortcut was touched.
            EXPECT_TRUE(Named("ClosedPlanks"));
            EXPECT_TRUE(Named("ShortcutWall"));
        } else {
            // The planted RoofState is True, yet the roof must stay in view when its index cannot
            // be used.
            EXPECT_TRUE(Named("ShedRoof"));
        }
    }
}

TEST(RaidShortcutsTest, AnUnboundShortcutStillBreaksAndARoofOutsideTheRegistryStoresMinusOne) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    platform::GameObject& holder = platform::GameObject::Create("LooseShortcut");
    // Kept inactive while it is put together, so the roof reference and the saver are in place
    // before SetActive(true).
    holder.SetActive(false);
    auto& loose = holder.AddComponent<game::ShortCut_TaunCity>();
    auto& hide = holder.AddComponent<game::TaunCity_RoofHide>();
    platform::GameObject& shack = platform::GameObject::Create("LooseRoof");
    hide.roof = platform::WeakRef<platform::GameObject>(&shack);
    holder.AddComponent<game::SaverLoaderSimpleRoof>();
    holder.SetActive(true);
    visit.Engine().StepFrames(1);
    EXPECT_FALSE(loose.IsBound());
    loose.PlayerEntered();
    visit.Engine().StepFrames(12, 0.05f);
    EXPECT_TRUE(loose.IsOpened());
    // The loose shortcut opened by itself; the planks of the house's own shortcut must not go with
    // it.
    EXPECT_TRUE(Named("ClosedPlanks"));
    EXPECT_EQ(hide.roofIndex, -1);
    // The saver's text is read back into pairs, which checks the stored form and not just the
    // field: -1 has to appear as the text "-1".
    const game::SavedPairs saved =
        game::SaverLoaderObjectBase::FromJson(holder.GetComponent<game::SaverLoaderSimpleRoof>()->GetSaveData());
    ASSERT_NE(saved.Find("RoofID"), nullptr);
    EXPECT_EQ(*saved.Find("RoofID"), "-1");
}

}  // namespace
