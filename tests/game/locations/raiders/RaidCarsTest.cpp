// The raiders' house trapped cars as shipped: a fresh visit hides charges in
// three of its five cars, a revisit brings back the same charges (the blown
// one as a wreck) without drawing again, and a restored visit makes no car
// charge beyond what its saved texts hold.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/raiders/ExplosiveTrapController.h"
#include "game/locations/raiders/SaverLoaderExplosiveCars.h"
#include "game/loot/containers/ExplosiveContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using game::ExplosiveContainer;
using game::ExplosiveTrapController;
using gametest::RaidersHouseVisit;

// The prefs key under which the last test plants a text for the revisit to read.
constexpr const char* kCarKey = "CarSaveRaidersHouse";

// A charge is known by the name of the object it hangs under; one without a parent gives an empty
// name.
std::string CarOf(const platform::GameObject& charge) {
    const platform::Transform* car = charge.GetTransform().Parent();
    return car ? car->GetGameObject().Name() : std::string();
}

// Being a set, this counts two charges in one car once, so a size of 3 also means three different
// cars. Without a controller it is empty, which looks the same as no charges.
std::set<std::string> TrappedCars() {
    std::set<std::string> names;
    if (ExplosiveTrapController* cars = ExplosiveTrapController::Instance())
        for (platform::GameObject* charge : cars->Charges()) names.insert(CarOf(*charge));
    return names;
}

// Gives the first charge whose car has this name, or null if there is none. Unlike TrappedCars it
// does not check for the controller, so call it only while one exists.
ExplosiveContainer* ChargeIn(const std::string& car) {
    for (platform::GameObject* charge : ExplosiveTrapController::Instance()->Charges())
        if (CarOf(*charge) == car) return charge->GetComponent<ExplosiveContainer>();
    return nullptr;
}

TEST(RaidCarsTest, AFreshVisitTrapsThreeOfTheFiveCars) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    ExplosiveTrapController* cars = ExplosiveTrapController::Instance();
    ASSERT_NE(cars, nullptr);
    ASSERT_EQ(cars->Cars().size(), 5u);
    const std::set<std::string> trapped = TrappedCars();
    EXPECT_EQ(trapped.size(), 3u);
    EXPECT_EQ(visit.LoggedContaining("A charge waits").size(), 3u);
    for (game::InteractableObject* car : cars->Cars()) {
        const std::string& name = car->GetGameObject().Name();
        SCOPED_TRACE(name);
        // A trapped car's own box gives way to its charge.
        EXPECT_EQ(car->usable, trapped.count(name) == 0);
        if (!trapped.count(name)) continue;
        ExplosiveContainer* charge = ChargeIn(name);
        ASSERT_NE(charge, nullptr);
        // The placed model hangs under the same car as the charge, and its name is the key by
        // which the controller finds the matching wreck template.
        platform::GameObject* model = charge->placement.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(&model->GetTransform().Parent()->GetGameObject(), &car->GetGameObject());
        EXPECT_EQ(charge->wreckTemplate.Get(), cars->GetTemplate(model->Name()));
        // Needed beside the comparison above, which would also pass if both the charge's template
        // and the one looked up were null.
        EXPECT_NE(charge->wreckTemplate.Get(), nullptr);
        EXPECT_TRUE(charge->CanInteract());
        EXPECT_EQ(charge->GetComponent<game::SaverLoaderExplosiveCars>()->carUniqueName, name);
    }
}

TEST(RaidCarsTest, ARevisitBringsBackTheSameChargesAndTheWreckWithoutDrawingAgain) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    const std::set<std::string> trapped = TrappedCars();
    ASSERT_EQ(trapped.size(), 3u);
    // The set is sorted, so this is the trapped car whose name comes first, whichever three were
    // drawn. It is a copy, used after the revisit to tell the wreck from the two charges still
    // whole.
    const std::string blown = *trapped.begin();
    ExplosiveContainer* charge = ChargeIn(blown);
    ASSERT_NE(charge, nullptr);
    charge->Interact();
    // 90 frames of 0.05 s give the charge 4.5 s to go off after the interaction.
    visit.Engine().StepFrames(90, 0.05f);
    ASSERT_TRUE(charge->Exploded());

    ASSERT_TRUE(visit.Revisit());
    EXPECT_EQ(TrappedCars(), trapped);
    // The log keeps the lines of the first visit, so these are its three; a second draw would have
    // added more.
    EXPECT_EQ(visit.LoggedContaining("A charge waits").size(), 3u);
    for (const std::string& name : trapped) {
        SCOPED_TRACE(name);
        ExplosiveContainer* back = ChargeIn(name);
        ASSERT_NE(back, nullptr);
        // Exactly one of the three names matches, and each check below flips with it: the wreck
        // has exploded, takes no interaction and hides its placed model, while the other two are
        // the reverse.
        const bool wrecked = name == blown;
        EXPECT_EQ(back->Exploded(), wrecked);
        EXPECT_EQ(back->CanInteract(), !wrecked);
        EXPECT_EQ(back->Wreck() != nullptr, wrecked);
        ASSERT_NE(back->placement.Get(), nullptr);
        EXPECT_EQ(back->placement.Get()->ActiveSelf(), !wrecked);
    }
    EXPECT_EQ(visit.LoggedContaining("lies wrecked").size(), 1u);
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{});
}

// What a restored visit makes of the texts kept for its cars.
TEST(RaidCarsTest, ARestoredVisitMakesOnlyTheChargesItsTextsHold) {
    // Builds a saved text in two layers: the charge's pairs become JSON, and that JSON is then the
    // value kept under the car's name. For example, text("RaidCar1", true) holds one entry,
    // RaidCar1, whose value is the text of a destroyed Sedan.
    const auto text = [](const char* car, bool destroyed) {
        game::SavedPairs charge;
        charge.Set("Car_TypeName", "Sedan");
        charge.SetBool("Car_Destroyed", destroyed);
        charge.Set("Car_UnicName", car);
        game::SavedPairs kept;
        kept.Set(car, game::SaverLoaderObjectBase::ToJson(charge));
        return game::SaverLoaderObjectBase::ToJson(kept);
    };
    // The trapped set is what the revisit should end with; a null logged text means that no
    // message is looked for.
    struct Case {
        const char* what;
        std::string stored;
        std::set<std::string> trapped;
        const char* logged;
    };
    // The cases share one visit and one growing log, so each expected message has to differ from
    // the others for its count of 1 to hold.
    const Case cases[] = {
        {"nothing kept", "", {}, nullptr},
        {"a text that does not read", "[1, 2", {}, "do not read"},
        {"a car the scene lacks", text("RaidCar9", false), {}, "No car is named RaidCar9"},
        {"one blown sedan", text("RaidCar1", true), {"RaidCar1"}, nullptr},
    };
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last visit's cars are let go, so that the text below is what the revisit finds.
        platform::Destroy(*ExplosiveTrapController::Instance());
        // The text is stored only after this frame, so anything written under the key while the
        // old controller goes is replaced.
        visit.Engine().StepFrames(1);
        game::PrefsStore::SetString(kCarKey, c.stored);
        ASSERT_TRUE(visit.Revisit());
        EXPECT_EQ(TrappedCars(), c.trapped);
        // The three lines date from the first entry. The count stays at 3 through all the cases,
        // which shows that even an empty or unreadable text does not lead to a new draw.
        EXPECT_EQ(visit.LoggedContaining("A charge waits").size(), 3u);
        if (c.logged) {
            EXPECT_EQ(visit.LoggedContaining(c.logged).size(), 1u);
        }
        for (game::InteractableObject* car : ExplosiveTrapController::Instance()->Cars())
            EXPECT_EQ(car->usable, c.trapped.count(car->GetGameObject().Name()) == 0);
    }
}

} // namespace
