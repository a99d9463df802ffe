// KillTween stops a live tween where it is and always clears the handle.

#include <gtest/gtest.h>

#include "game/core/TweenUtils.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/TestWorld.h"

namespace gametest {
namespace {

class TweenUtilsTest : public platform::testing::TestWorld {
protected:
    float value = 0;
    bool completed = false;

    // Linear from 0 to 10 in one second, so the value is ten times the elapsed time.
    platform::Tween& Start() {
        return platform::Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10, 1)
            .SetEase(platform::Ease::Linear)
            .OnComplete([this] { completed = true; });
    }
};

TEST_F(TweenUtilsTest, KillsWithoutCompletingAndClears) {
    platform::WeakRef<platform::Tween> handle(&Start());
    engine.StepFrames(4, 0.1f);
    game::TweenUtils::KillTween(handle);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Address(), nullptr);
    engine.StepFrames(10, 0.1f);
    // Four steps of 0.1 s bring the value to 4. Ten more would have ended a live tween at 10 and
    // set completed.
    EXPECT_NEAR(value, 4, 1e-4f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenUtilsTest, ClearsAnEndedOrEmptyHandle) {
    platform::WeakRef<platform::Tween> ended(&Start());
    // Eleven steps make 1.1 s, past the one-second duration.
    engine.StepFrames(11, 0.1f);  // ended and destroyed by the tween phase
    game::TweenUtils::KillTween(ended);
    EXPECT_EQ(ended.Address(), nullptr);

    // A handle that never held anything, and of another tween type.
    platform::WeakRef<platform::Sequence> empty;
    game::TweenUtils::KillTween(empty);
    EXPECT_EQ(empty.Address(), nullptr);
}

}  // namespace
}  // namespace gametest
