// The UI shortcuts reach their objects through the property traits: types with
// the conventional members plug in by themselves, others by a specialisation;
// a graphic fades through its colour without touching red, green and blue.

#include <memory>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

// Stand-ins shaped like the UI types.
struct FakeGroup : Object {
    float alpha = 1;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};
struct FakeGraphic : Object {
    Color value{1, 0.5f, 0.25f, 1};
    Color color() const { return value; }
    void SetColor(Color c) { value = c; }
};
struct FakeRect : Object {
    Vector2 position{0, 0};
    Vector2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vector2 p) { position = p; }
};
// Plain fields: hooked in by specialising the traits.
struct FakeImage : Object {
    float fillAmount = 0;
};

}  // namespace
}  // namespace platform::testing

namespace platform {
template <>
struct TweenFillAmount<testing::FakeImage> {
    static float Get(const testing::FakeImage& i) { return i.fillAmount; }
    static void Set(testing::FakeImage& i, float v) { i.fillAmount = v; }
};
}  // namespace platform

namespace platform::testing {
namespace {

static_assert(TweenProperty<TweenAlpha, FakeGroup, float>);
static_assert(!TweenProperty<TweenAlpha, FakeGraphic, float>);
static_assert(TweenProperty<TweenFillAmount, FakeImage, float>);
static_assert(!TweenProperty<TweenFillAmount, FakeRect, float>);

class UiShortcuts : public TestWorld {
protected:
    void Run(int frames) { engine.StepFrames(frames, 0.1f); }
};

TEST_F(UiShortcuts, MoveTheirPropertiesToTheEnd) {
    FakeGroup group;
    FakeGraphic tinted, faded;
    FakeRect rect, slid;
    FakeImage image;
    Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
    Tweens::Color(tinted, Color(0, 0, 0, 0), 1).SetEase(Ease::Linear);
    Tweens::Fade(faded, 0, 1).SetEase(Ease::Linear);
    Tweens::AnchorPos(rect, Vector2(10, 20), 1).SetEase(Ease::Linear);
    Tweens::AnchorPosY(slid, 8, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1, 1).SetEase(Ease::Linear);

    Run(5);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted.value.r, 0.5f, 1e-4f);
    EXPECT_NEAR(faded.value.a, 0.5f, 1e-4f);
    EXPECT_EQ(rect.position, Vector2(5, 10));
    EXPECT_NEAR(image.fillAmount, 0.5f, 1e-4f);

    slid.position.x = 3;  // the other axis is left to others
    Run(5);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(tinted.value, Color(0, 0, 0, 0));
    EXPECT_EQ(faded.value, Color(1, 0.5f, 0.25f, 0));
    EXPECT_EQ(rect.position, Vector2(10, 20));
    EXPECT_EQ(slid.position, Vector2(3, 8));
    EXPECT_FLOAT_EQ(image.fillAmount, 1);
}

TEST_F(UiShortcuts, TargetTheirObject) {
    auto group = std::make_unique<FakeGroup>();
    Tween& fade = Tweens::Fade(*group, 0, 1);
    EXPECT_EQ(fade.Target(), group.get());
    Run(2);
    group.reset();  // the setter must not reach the destroyed object
    Run(2);
    EXPECT_EQ(TweenManager::Current().PlayingCount(), 0);
}

}  // namespace

}  // namespace platform::testing
