/*
 * Checks the two-way mapping between service classes and outside names, first as filled from a
 * baked config and then from the names the registry declares. The fixture fills the type registry
 * before each test body, the test hands registry and config pointer to Load, and the library is
 * then asked by name and by class. What Load made of each entry is read back from the log, so the
 * exact message texts are part of what is tested here.
 */
#include <gtest/gtest.h>

#include "services/ServicesTypes.h"
#include "services/core/FinallyInitializedService.h"
#include "services/core/OutsideClassNameLibrary.h"
#include "services/core/ServiceStatusInfo.h"
#include "services/time/TimeService.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

class OutsideClassNameLibraryTest : public ServicesTest {
protected:
    OutsideClassNameLibraryTest() { RegisterServicesTypes(types); }
    platform::TypeRegistry types;
    OutsideClassNameLibrary library;
};

TEST_F(OutsideClassNameLibraryTest, BakedConfigMapsBothWaysAndReportsBadEntries) {
    ExpectError("[OutsideClassNameLibrary] Entry [");
    OutsideClassNameLibraryConfig config;
    // Each entry takes a path of its own: [0] maps plainly, [1] repeats the name for another
    // class, [2] has no name, and [3] names a class the registry does not know.
    config.Configs = std::vector<OutsideClassNameEntry>{
        {"Services.Time.TimeService, Services", "x"},
        {"Services.Core.FinallyInitializedService, Services", "x"},
        {"Services.Core.FinallyInitializedService, Services", ""},
        {"Services.Gone, Services", "gone"},
    };
    library.Load(types, &config);

    const platform::TypeInfo* type = nullptr;
    ASSERT_TRUE(library.TryGetType("x", type));
    EXPECT_EQ(type, &platform::TypeOf<FinallyInitializedService>());  // the later entry wins the name
    EXPECT_EQ(library.GetName(platform::TypeOf<TimeService>()), "x");  // the earlier class keeps it
    EXPECT_TRUE(log.Contains("[OutsideClassNameLibrary] Entry [1]: duplicate OutsideName 'x' — was "
                             "'Services.Time.TimeService', now 'Services.Core.FinallyInitializedService'. Overwriting.",
                             platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[OutsideClassNameLibrary] Entry [2]: null/empty OutsideName "
                             "(AQN='Services.Core.FinallyInitializedService, Services') — skipped.",
                             platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[OutsideClassNameLibrary] Entry [3] 'gone': Type.GetType returned null for "
                             "AQN='Services.Gone, Services'",
                             platform::LogLevel::Error));
    // A duplicate counts as loaded: [0] and [1] make the 2, while [2] and [3] are the failures.
    EXPECT_TRUE(log.Contains("[OutsideClassNameLibrary] Loaded 2/4 entries from baked config (2 failed — see errors "
                             "above)."));
    // Caught by hand because the message is compared too; FAIL covers the case where nothing is
    // thrown.
    try {
        library.GetType("nothing");
        FAIL() << "expected ArgumentError";
    } catch (const platform::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Type nothing not found");
    }
    // This class has a declared stable name, as the last test shows, but a loaded config that does
    // not list it leaves it unknown.
    std::string name;
    EXPECT_FALSE(library.TryGetName(platform::TypeOf<ServiceStatusInfo>(), name));
    EXPECT_THROW(library.GetName(platform::TypeOf<ServiceStatusInfo>()), platform::KeyNotFoundError);
}

TEST_F(OutsideClassNameLibraryTest, EmptyOrAbsentConfigs) {
    OutsideClassNameLibraryConfig empty;
    library.Load(types, &empty);
    EXPECT_TRUE(log.Contains("[OutsideClassNameLibrary] Loaded 0/0 entries from baked config."));
    OutsideClassNameLibraryConfig absent;
    // An absent list is warned about, whereas the empty one above gets the ordinary 0/0 summary.
    absent.Configs.reset();
    library.Load(types, &absent);
    EXPECT_TRUE(log.Contains("[OutsideClassNameLibrary] Config asset has a null Configs array — nothing to load.",
                             platform::LogLevel::Warning));
}

// Without a baked config, the registry's declared stable names serve.
TEST_F(OutsideClassNameLibraryTest, StableNamesServeWithoutAConfig) {
    library.Load(types, nullptr);
    EXPECT_TRUE(log.Contains("No baked OutsideClassNameLibraryConfig", platform::LogLevel::Warning));
    EXPECT_EQ(&library.GetType("Initialization Check Service"), &platform::TypeOf<ServiceStatusInfo>());
    EXPECT_EQ(library.GetName(platform::TypeOf<ServiceStatusInfo>()), "Initialization Check Service");
}

} // namespace
} // namespace services::testing
