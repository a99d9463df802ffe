// The festive decoration: shown in December and January only, on its target
// or its own object, hidden while the time service has no reading and decided
// once it starts; and the garland the shipped home carries.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/manager/GameManagerSections.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/map/view/NewYearDecoration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "services/time/TimeConversions.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/map/MapSceneWorld.h"

namespace gametest {
namespace {

std::int64_t UnixMs(int year, int month, int day) {
    return services::TimeConversions::ToUnixMs(platform::DateTime(year, month, day, 12, 0, 0, platform::DateTimeKind::Utc));
}

class NewYearDecorationTest : public PrefsWorld {
protected:
    // A decoration woken on a new object, pointed at a separate target when asked.
    game::NewYearDecoration& Make(bool withTarget) {
        auto& object = platform::GameObject::Create("Decoration");
        object.SetActive(false);
        auto& decoration = object.AddComponent<game::NewYearDecoration>();
        if (withTarget) {
            target_ = &platform::GameObject::Create("Garland");
            decoration.target = target_;
        }
        object.SetActive(true);
        return decoration;
    }
    platform::GameObject* target_ = nullptr;
};

TEST_F(NewYearDecorationTest, ShowsTheTargetOnlyAroundTheTurnOfTheYear) {
    struct Case {
        int year, month, day;
        bool shown;
    };
    SetTime time;
    for (const Case& c : {Case{2026, 12, 31, true}, Case{2027, 1, 1, true}, Case{2026, 11, 30, false},
                          Case{2027, 2, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        time.Set(UnixMs(c.year, c.month, c.day));
        game::NewYearDecoration& decoration = Make(true);
        EXPECT_EQ(target_->ActiveSelf(), c.shown);
        EXPECT_TRUE(decoration.GetGameObject().ActiveSelf()) << "with a target its own object is left alone";
    }
}

TEST_F(NewYearDecorationTest, WithoutATargetItHidesItsOwnObject) {
    SetTime time;
    time.Set(UnixMs(2026, 6, 15));
    game::NewYearDecoration& decoration = Make(false);
    EXPECT_FALSE(decoration.GetGameObject().ActiveSelf());
}

TEST_F(NewYearDecorationTest, AnUnknownDateHidesItUntilTheTimeServiceStarts) {
    ASSERT_FALSE(game::GameManagerTimeController::HasTrustedTime());
    Make(true);
    EXPECT_FALSE(target_->ActiveSelf()) << "an unknown date is not the first of January";
    SetTime time;  // starts with a reading in late December
    ASSERT_TRUE(game::GameManagerEventController::IsNewYearsOn(game::GameManagerTimeController::CurrentDateTime()));
    EXPECT_TRUE(target_->ActiveSelf()) << "decided once the service has a reading";
}

TEST_F(NewYearDecorationTest, DestroyedBeforeTheTimeServiceStartsItIsNotReached) {
    game::NewYearDecoration& decoration = Make(false);
    platform::DestroyImmediate(decoration.GetGameObject());
    SetTime time;  // would call the destroyed component if it still listened
    SUCCEED();
}

class ShippedHomeGarland : public ShippedHome {};

TEST_F(ShippedHomeGarland, TheHomeGarlandFollowsTheSeason) {
    platform::GameObject* garland = platform::GameObject::Find("NewYearGarland");
    if (!garland) {
        // Hidden objects are not found by name; look through the components instead.
        auto* decoration = platform::FindObjectOfType<game::NewYearDecoration>(true);
        ASSERT_NE(decoration, nullptr) << "the home places the garland";
        garland = &decoration->GetGameObject();
    }
    ASSERT_TRUE(game::GameManagerTimeController::HasTrustedTime());
    EXPECT_EQ(garland->ActiveSelf(),
              game::GameManagerEventController::IsNewYearsOn(game::GameManagerTimeController::CurrentDateTime()));
    EXPECT_GT(garland->GetTransform().ChildCount(), 3);
}

}  // namespace
}  // namespace gametest
