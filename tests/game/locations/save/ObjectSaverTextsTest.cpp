// The saved texts of two location objects as shipped, to the letter: the raid
// location's noise (its keys in order, a level above its saved maximum back
// exactly) and the forest's abandoned car, whose blast a revisit keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/noise/SaverLoaderNoise.h"
#include "game/locations/raiders/ICarCharge.h"
#include "game/locations/raiders/SaverLoaderExplosiveCars.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using game::SaverLoaderExplosiveCars;

// Each case runs both ways: state to text, then text back to state. The four numbers of a state
// stand in the order in which the keys are written.
TEST(ObjectSaverTextsTest, TheNoiseIsWrittenInItsKeyOrderAndALevelAboveTheMaximumComesBackExactly) {
    gametest::RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    auto* saver = platform::FindObjectOfType<game::SaverLoaderNoise>();
    game::NoiseController* noise = gametest::RaidersHouseVisit::Noise();
    ASSERT_TRUE(saver && noise);
    struct Case {
        game::NoiseState state;
        const char* text;
    };
    // The first level, 40, lies below its maximum of 100. The second, 130, lies above its maximum
    // of 51, so limiting the level on load would give 51 and fail.
    const Case cases[] = {
        {{100, 7, 40, 1},
         R"({"items":[{"key":"maxNoiseLevel","value":"100"},{"key":"timeClearNoiseLevel","value":"7"},)"
         R"({"key":"noiseLevel","value":"40"},{"key":"activatedWaves","value":"1"}]})"},
        {{51, 0, 130, 2},
         R"({"items":[{"key":"maxNoiseLevel","value":"51"},{"key":"timeClearNoiseLevel","value":"0"},)"
         R"({"key":"noiseLevel","value":"130"},{"key":"activatedWaves","value":"2"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        noise->RestoreState(c.state);
        EXPECT_EQ(saver->GetSaveData(), c.text);
        // Back to the defaults between saving and loading. Without this the values would still be
        // in place and a LoadData() that did nothing would pass.
        noise->RestoreState({});
        saver->LoadData(c.text);
        EXPECT_EQ(noise->State().maxNoiseLevel, c.state.maxNoiseLevel);
        EXPECT_EQ(noise->State().timeClearNoiseLevel, c.state.timeClearNoiseLevel);
        EXPECT_EQ(noise->State().noiseLevel, c.state.noiseLevel) << "restored as saved, not clamped";
        EXPECT_EQ(noise->State().activatedWaves, c.state.activatedWaves);
    }
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{});
}

class ForestCar : public ::testing::Test {
protected:
    // Searches inactive objects as well, so a hidden second car is counted, and skips those
    // already due for destruction. The count check is not fatal and the result can be null, which
    // is why callers assert on it.
    static SaverLoaderExplosiveCars* Saver() {
        std::vector<SaverLoaderExplosiveCars*> found;
        for (SaverLoaderExplosiveCars* each : platform::FindObjectsOfType<SaverLoaderExplosiveCars>(true))
            if (!each->GetGameObject().IsDestroyFlagged()) found.push_back(each);
        EXPECT_EQ(found.size(), 1u) << "one abandoned car, never a copy beside it";
        return found.empty() ? nullptr : found.front();
    }
    static game::ICarCharge* Charge(SaverLoaderExplosiveCars& saver) {
        return saver.GetGameObject().GetComponent<game::ICarCharge>();
    }
    // Adjacent literals join without a line break, so this is one line of JSON. The flag is stored
    // as the word "False" or "True" with a capital, and the comparison is exact.
    static constexpr const char* kWhole =
        R"({"items":[{"key":"Car_TypeName","value":"CarBodyMesh"},{"key":"Car_Destroyed","value":"False"},)"
        R"({"key":"Car_UnicName","value":"AbandonedCar"}]})";
    static constexpr const char* kBlown =
        R"({"items":[{"key":"Car_TypeName","value":"CarBodyMesh"},{"key":"Car_Destroyed","value":"True"},)"
        R"({"key":"Car_UnicName","value":"AbandonedCar"}]})";

    // A member of the fixture, so each test starts in a newly built forest with an untouched car.
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(ForestCar, ItsTextNamesTheModelTheBlastAndTheCarAndNothingRestoresNothing) {
    ASSERT_TRUE(forest.Started());
    SaverLoaderExplosiveCars* saver = Saver();
    ASSERT_NE(saver, nullptr);
    EXPECT_EQ(saver->GetGameObject().Tag(), "Resource") << "the car is among the location's saved objects";
    EXPECT_EQ(saver->GetSaveData(), kWhole);
    // An empty object, no text at all and an empty list must each leave a whole car whole and log
    // no error.
    for (const char* nothing : {"{}", "", R"({"items":[]})"}) {
        saver->LoadData(nothing);
        EXPECT_FALSE(Charge(*saver)->Exploded()) << nothing;
    }
    saver->LoadData(kBlown);
    EXPECT_TRUE(Charge(*saver)->Exploded());
    // Saving straight after the load gives the loaded text again, so the blast also survives a
    // visit in which nobody touches the car.
    EXPECT_EQ(saver->GetSaveData(), kBlown);
    EXPECT_EQ(forest.Errors(""), 0);
}

TEST_F(ForestCar, ARevisitFindsTheCarAsItWasLeft) {
    ASSERT_TRUE(forest.Started());
    // A revisit before the car is touched. It shows that a blast found after the second revisit
    // comes from the player's action and not from restoring as such.
    ASSERT_TRUE(forest.Revisit());
    SaverLoaderExplosiveCars* saver = Saver();
    ASSERT_NE(saver, nullptr);
    EXPECT_FALSE(Charge(*saver)->Exploded()) << "an untouched car comes back whole";

    // The player sets the charge off and stands back.
    auto& car = *saver->GetGameObject().GetComponent<game::InteractableObject>();
    car.Interact();
    // Time for the charge to go off. The assertion after it separates a charge that failed from a
    // blast that was not saved.
    forest.StepSeconds(5);
    ASSERT_TRUE(Charge(*saver)->Exploded());
    ASSERT_TRUE(forest.Revisit());
    // Looked up again, because the revisit may have replaced the car and the old pointer must not
    // be used.
    saver = Saver();
    ASSERT_NE(saver, nullptr);
    EXPECT_TRUE(Charge(*saver)->Exploded()) << "the blast is kept";
    // A car that has blown up can't be used again, so the player can't set off a second blast
    // after a revisit.
    EXPECT_FALSE(saver->GetGameObject().GetComponent<game::InteractableObject>()->usable);
    // The child has the name that the saved text gives under Car_TypeName.
    platform::Transform* model = saver->GetTransform().Find("CarBodyMesh");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->GetGameObject().ActiveSelf()) << "the car's body is gone";
    EXPECT_EQ(forest.Errors(""), 0);
}

}  // namespace
