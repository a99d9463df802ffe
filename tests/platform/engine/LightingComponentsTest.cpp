// The engine components scene files name for the look of a scene: Light,
// RenderSettings, QualitySettings and Terrain.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/codec/JsonRecord.h"
#include "platform/engine/Light.h"
#include "platform/engine/MathCodec.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Terrain.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform::testing {
namespace {

class LightingComponents : public TestWorld {
protected:
    // Writes a one-object scene holding a component of the given type and fields, loads it, and
    // returns the object.
    // Null (and failed) when the object is not there.
    GameObject* LoadOne(const std::string& type, const std::string& fields, bool enabled = true) {
        // The counter is raised first, so the first load of a test uses lit-1.json, scene name
        // Lit1 and index 101. The lines below read the same value and must stay after this one.
        const std::filesystem::path file = folder_.Path() / ("lit-" + std::to_string(++files_) + ".json");
        // In nlohmann lists, a brace list made up of string-keyed pairs becomes an object and
        // other lists become arrays. The extra braces round the holder and its component therefore
        // make arrays of one element. The fields text is parsed so that it nests as JSON and not
        // as a quoted string; malformed text throws here.
        nlohmann::ordered_json scene = {
            {"name", "Lit"},
            {"objects", {{{"id", 1}, {"name", "Holder"}, {"components", {{{"type", type}, {"enabled", enabled},
                                                                           {"fields", nlohmann::ordered_json::parse(fields)}}}}}}}};
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the scene manager reads the file.
        std::ofstream(file) << scene.dump();
        const std::string name = "Lit" + std::to_string(files_);
        SceneManager::RegisterFile(name, 100 + files_, file.string());
        SceneManager::LoadScene(name);
        // Gives the load some frames to take effect before the object is looked up.
        Step(3);
        GameObject* holder = GameObject::Find("Holder");
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // and null goes back to the caller, which has to check before using it.
        EXPECT_NE(holder, nullptr);
        return holder;
    }

private:
    TemporaryFolder folder_;  // of this test alone: tests run side by side
    // Keeps file names, scene names and indexes distinct when one test loads several scenes.
    int files_ = 0;
};

// Each component: made with values other than its defaults, written as a scene file's fields, loaded
// from that file and written again: the two texts agree, and the checks read the loaded values.
struct RoundTripCase {
    // The type name is written into the scene file and must match the component that setUp adds,
    // since fields and check look that component up on the loaded object and dereference it
    // unchecked.
    const char* type;
    std::function<void(GameObject&)> setUp;               // adds the component, set by hand
    std::function<std::string(GameObject&)> fields;       // the component's fields as a scene file holds them
    std::function<void(GameObject&)> check;               // on the loaded object
};

// Both texts of a round trip come from this one writer, so they can be compared as strings with no
// regard to number format or key order.
template <class T>
std::string Fields(const T& component) { return Json::Write(component); }

// Comparing the written texts covers the fields that check doesn't mention. The checks then guard
// against a field that is lost on both sides, or loaded without taking effect.
TEST_F(LightingComponents, SceneFilesKeepEveryField) {
    const RoundTripCase cases[] = {
        {"Platform.Engine.Light",
         [](GameObject& go) {
             Light& light = go.AddComponent<Light>();
             light.type = LightType::Spot;
             // These fractions have exact float values, which allows plain equality after the trip
             // through text.
             light.color = Color(1, 0.5f, 0.25f, 1);
             light.intensity = 2.5f;
             light.range = 12;
             light.spotAngle = 45;
             light.shadows = LightShadows::Soft;
             light.shadowStrength = 0.75f;
             light.cullingMask = 5;
         },
         [](GameObject& go) { return Fields(*go.GetComponent<Light>()); },
         [](GameObject& go) {
             const Light& light = *go.GetComponent<Light>();
             EXPECT_EQ(light.type, LightType::Spot);
             EXPECT_EQ(light.color, Color(1, 0.5f, 0.25f, 1));
             EXPECT_EQ(light.intensity, 2.5f);
             EXPECT_EQ(light.shadows, LightShadows::Soft);
         }},
        {"Platform.Engine.RenderSettings",
         [](GameObject& go) {
             RenderSettings& settings = go.AddComponent<RenderSettings>();
             settings.ambientLight = Color(0.1f, 0.2f, 0.3f, 1);
             settings.fog = true;
             settings.fogColor = Color(0.7f, 0.7f, 0.8f, 1);
             settings.fogMode = FogMode::Linear;
             settings.fogDensity = 0.05f;
             settings.fogStartDistance = 10;
             settings.fogEndDistance = 60;
         },
         [](GameObject& go) { return Fields(*go.GetComponent<RenderSettings>()); },
         [](GameObject& go) {
             const RenderSettings& settings = *go.GetComponent<RenderSettings>();
             // The model has been destroyed by now, so the active settings must be those from the
             // scene file.
             EXPECT_EQ(RenderSettings::Active(), &settings);
             EXPECT_EQ(settings.fogMode, FogMode::Linear);
             // Linear fog runs from 10 to 60, so at 35 it gives (35 - 10) / (60 - 10) = 0.5.
             EXPECT_FLOAT_EQ(settings.FogAmount(35), 0.5f);
         }},
        {"Platform.Engine.QualitySettings",
         [](GameObject& go) {
             QualitySettings& quality = go.AddComponent<QualitySettings>();
             quality.levels = {QualityLevel{"Low", 0, ShadowQuality::Disable, 20, 0},
                               QualityLevel{"High", 4, ShadowQuality::All, 80, 4}};
             // Picks High, the second entry. The check expects its shadow distance of 80, where
             // Low would give 20. It reads the static accessors, which shows that loading the
             // component also put it into force.
             quality.currentLevel = 1;
         },
         [](GameObject& go) { return Fields(*go.GetComponent<QualitySettings>()); },
         [](GameObject&) {
             EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
             EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
             EXPECT_EQ(QualitySettings::shadowDistance(), 80);
         }},
        {"Platform.Engine.Terrain",
         [](GameObject& go) {
             Terrain& terrain = go.AddComponent<Terrain>();
             TerrainData& data = terrain.terrainData;
             data.size = Vector3(40, 10, 20);
             data.heightmapResolution = 2;
             // Heights are fractions of size.y, stored row by row. GetHeight(1, 0) reads the
             // second value, 0.5, and scales it by 10 to give 5.
             data.heights = {0, 0.5f, 1, 0.25f};
             data.alphamapResolution = 2;
             data.alphamapLayers = 2;
             // The layer weights of a cell lie side by side: 2 x 2 cells with 2 layers make 8
             // values, the first cell being (1, 0).
             data.alphamaps = {1, 0, 0, 1, 0.5f, 0.5f, 0, 1};
             data.layerColors = {Color(0.3f, 0.5f, 0.2f, 1), Color(0.5f, 0.4f, 0.3f, 1)};
             data.detailResolution = 2;
             // One layer of 2 x 2 cells. The block at column 0, row 1, two wide and one high, is
             // the second row: 2, 3.
             data.detailLayers = {{0, 1, 2, 3}};
             terrain.drawTreesAndFoliage = false;
         },
         [](GameObject& go) { return Fields(*go.GetComponent<Terrain>()); },
         [](GameObject& go) {
             const Terrain& terrain = *go.GetComponent<Terrain>();
             EXPECT_EQ(terrain.terrainData.GetHeight(1, 0), 5.0f);
             EXPECT_EQ(terrain.terrainData.GetDetailLayer(0, 1, 2, 1, 0), (std::vector<int>{2, 3}));
             EXPECT_FALSE(terrain.drawTreesAndFoliage);
         }},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Set up on an inactive object, so that nothing of it wakes.
        GameObject& model = GameObject::Create("Model");
        model.SetActive(false);
        c.setUp(model);
        // Taken while the model still exists; the reference is dead after the next line.
        const std::string written = c.fields(model);
        DestroyImmediate(model);
        GameObject* loaded = LoadOne(c.type, written);
        // LoadOne has already recorded the failure, so the loop moves on and the remaining types
        // are still tested.
        if (!loaded) continue;
        EXPECT_EQ(c.fields(*loaded), written);
        c.check(*loaded);
    }
    // Catches problems that were logged during a load without altering the fields compared above.
    EXPECT_TRUE(log.Errors().empty());
}

// No frame is stepped in this test: the list must change within the call that enables, disables,
// deactivates or destroys. Pointers are compared, so the order of the list counts too.
TEST_F(LightingComponents, LightsAreListedWhileOnAndNeverAfterTheyGo) {
    GameObject& sun = GameObject::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    Light& lamp = GameObject::Create("Lamp").AddComponent<Light>();
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{&light, &lamp}));
    light.SetEnabled(false);
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{&lamp}));
    light.SetEnabled(true);
    // Switching off the object takes the light off the list just as disabling the component did,
    // though the component itself stays enabled.
    lamp.GetGameObject().SetActive(false);
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{&light}));
    // The lamp is still inactive, so the list must now be empty. An entry left behind would be a
    // dangling pointer.
    DestroyImmediate(sun);
    EXPECT_TRUE(Light::ActiveLights().empty());
}

TEST_F(LightingComponents, QualityLevelsComeFromTheFirstSettingsAndSurviveLaterOnes) {
    // Has to be asked before the first load: with no settings component there is a single built-in
    // level.
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Default"}));
    const std::string levels =
        R"({"levels": [{"name": "Low", "pixelLightCount": 0, "shadows": "Disable", "shadowDistance": 15, "antiAliasing": 0},
                       {"name": "High", "pixelLightCount": 2, "shadows": "All", "shadowDistance": 70, "antiAliasing": 4}],
            "currentLevel": 0})";
    // The returned object isn't needed, because the levels are read through static accessors.
    LoadOne("Platform.Engine.QualitySettings", levels);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 0);

    QualitySettings::SetQualityLevel(1, false);  // antialiasing waits for the expensive changes
    EXPECT_EQ(QualitySettings::CurrentLevel().name, "High");
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    // The level is already 1, yet the call must not be skipped as a repeat: it applies the
    // antialiasing that the previous call held back, moving it from 0 to 4.
    QualitySettings::SetQualityLevel(1, true);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);

    QualitySettings::SetShadowDistance(600);  // overridden until the level changes again
    EXPECT_EQ(QualitySettings::shadowDistance(), 600);

    // A later scene's settings keep the player's level.
    LoadOne("Platform.Engine.QualitySettings", R"({"levels": [{"name": "Other"}], "currentLevel": 0})");
    // The later scene brings one level and asks for index 0. Neither is adopted: the first two
    // levels stay, and so does the chosen index 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::names().size(), 2u);

    // Must be announced before the call. With two levels the valid indexes are 0 and 1, and a
    // refused index leaves the current level alone.
    ExpectError("[QualitySettings] Quality level 7 does not exist; there are 2");
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // The override of 600 has given way by now to High's own distance.
    EXPECT_EQ(QualitySettings::shadowDistance(), 70);
}

TEST_F(LightingComponents, TerrainMapsReadAndWriteBlocksAndRefuseBadOnes) {
    Terrain& terrain = GameObject::Create("Ground").AddComponent<Terrain>();
    TerrainData& data = terrain.terrainData;
    data.size = Vector3(10, 4, 10);
    // Three samples across 10 units lie 5 apart, so sample (1, 1) sits at x = 5, z = 5, the point
    // probed below.
    data.heightmapResolution = 3;
    EXPECT_EQ(terrain.SampleHeight({5, 0, 5}), 0.0f) << "no heights stored: flat";
    // Writes into a map that has no stored heights yet. The value is a fraction of size.y, so 0.5
    // becomes 0.5 x 4 = 2 units.
    data.SetHeights(1, 1, 1, 1, {0.5f});
    EXPECT_EQ(data.GetHeight(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(terrain.SampleHeight({5, 0, 5}), 2.0f);
    // Halfway between sample 0, which is flat, and sample 1 at height 2: the heights are
    // interpolated, giving 1.
    EXPECT_FLOAT_EQ(terrain.SampleHeight({2.5f, 0, 5}), 1.0f);

    // Moving every cell's weight from layer 0 to layer 1 and back, as a paint key does.
    data.alphamapResolution = 2;
    data.alphamapLayers = 2;
    // With no weights stored, each cell counts as fully covered by layer 0. The block comes back
    // as 2 x 2 cells of 2 layers, hence 8 values.
    std::vector<float> weights = data.GetAlphamaps(0, 0, 2, 2);
    EXPECT_EQ(weights, (std::vector<float>{1, 0, 1, 0, 1, 0, 1, 0}));
    // The stride of 2 is the layer count, so each swap stays inside one cell and its weights still
    // add up to 1.
    for (std::size_t i = 0; i < weights.size(); i += 2) std::swap(weights[i], weights[i + 1]);
    data.SetAlphamaps(0, 0, 2, 2, weights);
    // A block of one cell at the far corner, which shows that the offset is honoured and that the
    // swapped pair was stored.
    EXPECT_EQ(data.GetAlphamaps(1, 1, 1, 1), (std::vector<float>{0, 1}));

    // Clearing a detail layer over the whole map.
    data.detailResolution = 2;
    data.detailLayers = {{3, 3, 3, 3}};
    data.SetDetailLayer(0, 0, 2, 2, 0, std::vector<int>(4, 0));
    EXPECT_EQ(data.GetDetailLayer(0, 0, 2, 2, 0), std::vector<int>(4, 0));

    struct Bad {
        std::function<void()> call;
        const char* message;
    };
    // Covers a block that runs past the edge (2 + 2 > 3), too few values, a layer index equal to
    // the count and a negative origin. For alphamaps a block of one cell needs 2 values, one per
    // layer.
    const Bad bad[] = {
        {[&] { data.GetHeights(2, 2, 2, 2); }, "Terrain heights: block (2, 2) of 2 x 2 is outside the 3 x 3 map"},
        {[&] { data.SetHeights(0, 0, 2, 1, {0.5f}); }, "Terrain heights: 1 values given for a block of 2"},
        {[&] { data.SetAlphamaps(0, 0, 1, 1, {1}); }, "Terrain alphamaps: 1 values given for a block of 2"},
        {[&] { data.GetDetailLayer(0, 0, 1, 1, 1); }, "Terrain details: layer 1 does not exist; there are 1"},
        {[&] { data.SetDetailLayer(-1, 0, 1, 1, 0, {1}); }, "Terrain details: block (-1, 0) of 1 x 1 is outside the 2 x 2 map"},
    };
    for (const Bad& b : bad) {
        try {
            b.call();
            // Reached when the call returns normally. It records a failure without leaving the
            // loop, so the other calls are still tried.
            ADD_FAILURE() << "no error for: " << b.message;
        } catch (const ArgumentError& error) {
            // The text is matched exactly, so changing the wording or numbers of a message means
            // changing this table as well. Exceptions of other types aren't caught here and fail
            // the test.
            EXPECT_STREQ(error.what(), b.message);
        }
    }
    EXPECT_EQ(data.GetHeight(1, 1), 2.0f) << "a refused write changes nothing";
}

TEST_F(LightingComponents, FogGrowsWithDistanceInEachMode) {
    RenderSettings& settings = GameObject::Create("Look").AddComponent<RenderSettings>();
    EXPECT_EQ(settings.FogAmount(100), 0.0f) << "fog off";
    settings.fog = true;
    struct Case {
        FogMode mode;
        float distance, amount;
    };
    settings.fogDensity = 0.1f;
    settings.fogStartDistance = 10;
    settings.fogEndDistance = 30;
    // Linear fog from 10 to 30 is clamped to 0 before the start and to 1 past the end, and at 20
    // gives (20 - 10) / 20 = 0.5. Density 0.1 at distance 10 makes an exponent of 1, whose square
    // is also 1, so both exponential modes expect the same 0.632.
    const Case cases[] = {{FogMode::Linear, 5, 0},          {FogMode::Linear, 20, 0.5f},
                          {FogMode::Linear, 40, 1},         {FogMode::Exponential, 10, 1 - std::exp(-1.0f)},
                          {FogMode::ExponentialSquared, 10, 1 - std::exp(-1.0f)}, {FogMode::ExponentialSquared, 0, 0}};
    for (const Case& c : cases) {
        settings.fogMode = c.mode;
        // The exponential values are rounded floats, so a small tolerance replaces equality. The
        // mode and distance in the message tell which row failed.
        EXPECT_NEAR(settings.FogAmount(c.distance), c.amount, 1e-5f) << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

}  // namespace
}  // namespace platform::testing
