// The constants as their readers get them: through the controller's
// ReadConstantsModel, the table over the defaults, the later of two rows, a
// missing key read as the type's default (logged) and the silent try.
#include <gtest/gtest.h>

#include "game/crafting/ConstantsController.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/engine/TestWorld.h"

namespace craftingtest {
namespace {

class ConstantsControllerTest : public platform::testing::TestWorld {
protected:
    ConstantsControllerTest() {
        model.SetDefaults({{"Both", "1"}, {"DefaultOnly", "2"}});
        model.InjectBalance({{"Both", "10"}, {"Twice", "3"}, {"Twice", "4"}, {"Delay", "4.5"}, {"Switch", "TRUE"}});
        model.Initialize();
        controller.SetModel(&model);
    }
    game::ConstantsModel model;
    platform::GameObject& object = platform::GameObject::Create("Constants");
    game::ConstantsController& controller = object.AddComponent<game::ConstantsController>();
};

TEST_F(ConstantsControllerTest, ReadsTheTableOverTheDefaults) {
    const game::IConstantsReader& reader = *controller.ReadConstantsModel();
    struct Case {
        const char* key;
        std::int32_t expected;
    };
    for (const Case& c : std::vector<Case>{{"Both", 10}, {"DefaultOnly", 2}, {"Twice", 4}})
        EXPECT_EQ(reader.ReadConfigValue<std::int32_t>(c.key), c.expected) << c.key;
    EXPECT_FLOAT_EQ(reader.ReadConfigValue<float>("Delay"), 4.5f);
    EXPECT_TRUE(reader.ReadConfigValue<bool>("Switch"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ConstantsControllerTest, AMissingKeyReadsAsTheDefaultAndOnlyTheReadLogs) {
    ExpectError("Can't find Missing constant");
    const game::IConstantsReader& reader = *controller.ReadConstantsModel();
    std::int32_t value = 7;
    EXPECT_FALSE(reader.TryReadConfigValue("Missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(log.Errors().empty()) << "the try is silent";
    EXPECT_EQ(reader.ReadConfigValue<std::int32_t>("Missing"), 0);
    EXPECT_EQ(reader.ReadConfigValue<std::string>("Missing"), "");
    EXPECT_EQ(log.Errors().size(), 2u);
}

// The scene's defaults reach the model the controller is bound to, and still
// only fill the table's gaps.
TEST_F(ConstantsControllerTest, TheScenesDefaultsReachItsModelWhenItIsBound) {
    game::ConstantsModel bound;
    bound.InjectBalance({{"Both", "10"}});
    bound.Initialize();
    game::ConstantsController& other = platform::GameObject::Create("Other").AddComponent<game::ConstantsController>();
    other.defaults = {{"Both", "1"}, {"SceneOnly", "5"}};
    other.SetModel(&bound);
    other.Inject();
    EXPECT_EQ(other.ReadConstantsModel()->ReadConfigValue<std::int32_t>("SceneOnly"), 5);
    EXPECT_EQ(other.ReadConstantsModel()->ReadConfigValue<std::int32_t>("Both"), 10);
}

} // namespace
} // namespace craftingtest
