// The home benches' lamps as shipped: at rest while the bench is idle; while
// it works each lamp waits, brightens linearly to the high value and dims to
// the low one in the working colour; when it stops the lamps come to rest at
// the end of their pulse, and pulse again when it next works. Each station's
// own rounds drive the flag in play (see the workbench play test); here the
// workbench is switched off so the test sets the flag itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/crafting/WorkbenchController.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/locations/scripts/AdditionalBench.h"
#include "game/locations/scripts/CameraFacing.h"
#include "game/locations/scripts/CraftingTableLight.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/ShippedHome.h"

namespace {

constexpr float kFrame = platform::Engine::kDefaultDelta;

class BenchLights : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        if (HasFatalFailure()) return;
        station = gametest::Only<game::WorkbenchController>();
        ASSERT_NE(station, nullptr);
        bench = station->GetGameObject().GetComponent<game::AdditionalBench>();
        ASSERT_NE(bench, nullptr) << "the workbench is a bench";
        lights = station->GetGameObject().GetComponentInChildren<game::CraftingTableLight>();
        ASSERT_NE(lights, nullptr) << "the lamps hang under the workbench";
        ASSERT_EQ(lights->lights.size(), 2u);
        for (const auto& ref : lights->lights) ASSERT_NE(ref.Get(), nullptr);
    }

    platform::Light& Lamp(std::size_t i) { return *lights->lights[i].Get(); }
    bool AtRest(const platform::Light& lamp) const {
        return lamp.intensity == lights->idleIntensity && lamp.color == lights->idleColor;
    }
    void Work(bool working) {
        station->SetEnabled(false);
        bench->working = working;
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return game_->Engine().RunUntil(done, static_cast<int>(seconds / kFrame) + 2);
    }
    // The longest a pulse runs once begun: the wait and both fades.
    float PulseSeconds() const { return lights->waitTime + 2 * lights->fadeTime; }

    game::CraftingTableLight* lights = nullptr;
    game::AdditionalBench* bench = nullptr;
    game::WorkbenchController* station = nullptr;
};

TEST_F(BenchLights, EveryStationAtHomeIsABenchWithLampsAtRest) {
    game_->Engine().StepFrames(30);
    const std::vector<game::CraftingTableLight*> rigs = platform::FindObjectsOfType<game::CraftingTableLight>();
    EXPECT_EQ(rigs.size(), 6u) << "the workbench and the five stations";
    for (const game::CraftingTableLight* rig : rigs) {
        const std::string& name = rig->GetTransform().Parent()->GetGameObject().Name();
        const game::AdditionalBench* owner = rig->GetGameObject().GetComponentInParent<game::AdditionalBench>();
        ASSERT_NE(owner, nullptr) << name;
        EXPECT_FALSE(owner->working) << name;
        EXPECT_FALSE(rig->Pulsing()) << name;
        ASSERT_FALSE(rig->lights.empty()) << name;
        for (const auto& ref : rig->lights) {
            ASSERT_NE(ref.Get(), nullptr) << name;
            EXPECT_EQ(ref.Get()->intensity, rig->idleIntensity) << name;
            EXPECT_EQ(ref.Get()->color, rig->idleColor) << name;
        }
    }
    EXPECT_FALSE(game_->log.Contains("CraftingTableLight"));
}

TEST_F(BenchLights, AWorkingBenchPulsesLinearlyInItsColourAndRestsWhenItStops) {
    Work(true);
    game_->Engine().Step();
    EXPECT_TRUE(lights->Pulsing());
    // Nothing moves during the wait.
    game_->Engine().StepFrames(static_cast<int>(lights->waitTime / kFrame) - 2);
    EXPECT_TRUE(AtRest(Lamp(0)));

    // The rise: even steps of (high - start) x frame / fade, in the working colour.
    const float start = Lamp(0).intensity;
    std::vector<float> rise;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Lamp(0).intensity != start && rise.size() < 64) rise.push_back(Lamp(0).intensity);
            return Lamp(0).intensity == lights->highIntensity;
        },
        lights->waitTime + lights->fadeTime));
    ASSERT_GE(rise.size(), 4u);
    const float step = (lights->highIntensity - start) * kFrame / lights->fadeTime;
    for (std::size_t i = 1; i + 1 < rise.size(); ++i) EXPECT_NEAR(rise[i] - rise[i - 1], step, 1e-3f) << "step " << i;
    EXPECT_EQ(Lamp(0).color, lights->workingColor);
    EXPECT_EQ(Lamp(1).color, lights->workingColor) << "both lamps pulse";
    ASSERT_TRUE(RunUntil([&] { return Lamp(0).intensity == lights->lowIntensity; }, lights->fadeTime));

    // Stopped: each lamp finishes its pulse, then rests.
    Work(false);
    ASSERT_TRUE(RunUntil([&] { return !lights->Pulsing(); }, PulseSeconds()));
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(AtRest(Lamp(i))) << "lamp " << i;

    // The next work lights them again.
    Work(true);
    ASSERT_TRUE(RunUntil([&] { return Lamp(0).intensity == lights->highIntensity; }, PulseSeconds()));
    EXPECT_TRUE(lights->Pulsing());
}

TEST_F(BenchLights, ALampRemovedMidPulseLeavesTheOtherPulsing) {
    Work(true);
    ASSERT_TRUE(RunUntil([&] { return Lamp(0).intensity > lights->idleIntensity; }, PulseSeconds()));
    platform::Destroy(Lamp(0).GetGameObject());
    game_->Engine().Step();
    EXPECT_EQ(lights->lights[0].Get(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Lamp(1).intensity == lights->lowIntensity; }, PulseSeconds()));
    EXPECT_TRUE(lights->Pulsing());
    Work(false);
    ASSERT_TRUE(RunUntil([&] { return !lights->Pulsing(); }, PulseSeconds()));
    EXPECT_TRUE(AtRest(Lamp(1)));
}

TEST_F(BenchLights, EachBenchWorksExactlyWhileItsStationCrafts) {
    // Set by hand, the flag is put back by the station on its next frame.
    const std::vector<game::AdditionalBench*> benches = platform::FindObjectsOfType<game::AdditionalBench>();
    ASSERT_EQ(benches.size(), 6u);
    for (game::AdditionalBench* each : benches) each->working = true;
    game_->Engine().Step();
    for (const game::AdditionalBench* each : benches) {
        const platform::GameObject& object = each->GetGameObject();
        const auto* workbench = object.GetComponent<game::WorkbenchController>();
        const auto* layout = object.GetComponent<game::CraftingLayout>();
        ASSERT_TRUE(workbench || layout) << object.Name();
        EXPECT_EQ(each->working, workbench ? workbench->IsCrafting() : layout->IsCrafting()) << object.Name();
    }
}

// The lamps' glow cards turn with the camera: their front along the camera's
// back (or its front, reversed), their up the camera's rotation of the axis.
TEST_F(BenchLights, TheGlowCardsFaceAlongTheCameraWithTheirChosenUp) {
    using Axis = game::CameraFacingAxis;
    using platform::Vector3;
    const std::vector<game::CameraFacing*> glows = platform::FindObjectsOfType<game::CameraFacing>();
    ASSERT_EQ(glows.size(), 7u) << "one glow card on each lamp";
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    struct Case {
        bool reverse;
        Axis axis;
        Vector3 front, up;  // in the camera's frame
    };
    const std::vector<Case> cases = {
        {false, Axis::up, {0, 0, -1}, {0, 1, 0}},
        {true, Axis::up, {0, 0, 1}, {0, 1, 0}},
        {false, Axis::right, {0, 0, -1}, {1, 0, 0}},
        {true, Axis::down, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        for (game::CameraFacing* glow : glows) {
            glow->reverseFace = c.reverse;
            glow->axis = c.axis;
        }
        game_->Engine().StepFrames(2);
        const platform::Quaternion view = camera->GetTransform().Rotation();
        for (const game::CameraFacing* glow : glows) {
            const platform::Transform& card = glow->GetTransform();
            EXPECT_NEAR(Vector3::Dot(card.Forward(), view * c.front), 1.0f, 1e-3f) << "reverse " << c.reverse;
            EXPECT_NEAR(Vector3::Dot(card.Up(), view * c.up), 1.0f, 1e-3f) << "reverse " << c.reverse;
        }
    }
}

} // namespace
