// The free-space gate over a probe the test sets: too little space fails and
// the retry waits for the popup's MarkChecked; a probe that cannot answer is
// logged and fails (so the popup shows) instead of hanging in
// Initialization; a figure whose bytes overflow is refused.

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/device/FreeSpaceProbe.h"
#include "services/device/CheckSpaceService.h"
#include "services/device/CheckSpaceServiceSettings.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

// Tests the storage gate by setting the bytes a fixed probe reports and counting how often it is
// asked. Start builds a gate from a number of mebibytes; its first Initialize has to finish within
// the call, while one after a failure stays open until MarkChecked and a frame. The last tests
// cover settings that give no usable byte count, and the real desktop probe.
constexpr std::int64_t kMiB = 1 << 20;

class CheckSpaceServiceTest : public GateTest {
protected:
    // Shared with the scope, so a test can change the figure or the error while the gate is using
    // the probe. It starts at 0 bytes.
    std::shared_ptr<platform::FixedFreeSpaceProbe> probe = std::make_shared<platform::FixedFreeSpaceProbe>(0);
    platform::ScopedFreeSpaceProbe scoped{probe};
};

struct SpaceCase {
    const char* name;
    std::int64_t freeBytes;
    bool markFirst;  // MarkChecked before the first check
    ServiceState state;
};

TEST_F(CheckSpaceServiceTest, TheFirstCheckRunsAtOnce) {
    // The limit is inclusive: 500 MiB is 524,288,000 bytes, which passes, while 524,287,999 fails.
    const SpaceCase cases[] = {
        {"499 of 500 MiB", 499 * kMiB, false, ServiceState::Failed},
        {"exactly enough", 500 * kMiB, false, ServiceState::Success},
        {"one byte short", 500 * kMiB - 1, false, ServiceState::Failed},
        {"a mark before the first check changes nothing", 600 * kMiB, true, ServiceState::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(SpaceEntry("500"));
        probe->bytes = c.freeBytes;
        // The probe outlives each Start, so its count goes back to zero for every row.
        probe->asked = 0;
        auto& gate = Get<CheckSpaceService>();
        EXPECT_EQ(gate.RequiredBytes(), 500 * kMiB);
        if (c.markFirst) gate.MarkChecked();
        auto init = gate.Initialize();
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(init.Result(), c.state == ServiceState::Success);
        EXPECT_EQ(gate.State(), c.state);
        EXPECT_EQ(probe->asked, 1);
        // Nothing is left pending after the first check, not even in the row that marked early.
        EXPECT_FALSE(gate.CheckPending());
    }
}

TEST_F(CheckSpaceServiceTest, AfterAFailureTheRetryWaitsForMarkChecked) {
    Start(SpaceEntry("500"));
    probe->bytes = 499 * kMiB;
    auto& gate = Get<CheckSpaceService>();
    // Uses up the check that runs without a mark; it fails for want of one mebibyte.
    ASSERT_FALSE(gate.Initialize().Result());
    auto retry = gate.Initialize();
    Frames(5);
    EXPECT_FALSE(retry.IsCompleted());
    EXPECT_EQ(probe->asked, 1) << "no check until the player asks";
    EXPECT_EQ(gate.State(), ServiceState::Failed) << "the popup stays up";
    // Raised before the mark, so the check that the mark releases reads the new figure.
    probe->bytes = 600 * kMiB;
    gate.MarkChecked();
    Frame();
    ASSERT_TRUE(retry.IsCompleted());
    EXPECT_TRUE(retry.Result());
    EXPECT_EQ(gate.State(), ServiceState::Success);
    EXPECT_EQ(CountLog("[CheckSpaceService] The start-up waits for free storage"), 1);
}

TEST_F(CheckSpaceServiceTest, AProbeErrorIsLoggedAndFails) {
    ExpectError("[CheckSpaceService] no volume");
    Start(SpaceEntry("200"));
    probe->error = "no volume";
    auto& gate = Get<CheckSpaceService>();
    auto init = gate.Initialize();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.Result());
    EXPECT_EQ(gate.State(), ServiceState::Failed);
    EXPECT_FALSE(gate.CheckPending()) << "the retry waits for the popup, it does not spin";
    // The error has to go as well, so that the second check gets a figure; 300 MiB then covers the
    // 200 required.
    probe->error.reset();
    probe->bytes = 300 * kMiB;
    auto retry = gate.Initialize();
    gate.MarkChecked();
    Frame();
    EXPECT_TRUE(retry.Result());
}

TEST_F(CheckSpaceServiceTest, SettingsThatCannotBeUsed) {
    ExpectError("do not fit a 64-bit count of bytes");
    // One mebibyte above the limit is refused and leaves a requirement of 0 bytes. The next start
    // uses the limit itself, which must still convert exactly.
    Start(SpaceEntry(std::to_string(CheckSpaceServiceSettings::kMaxMebibytes + 1)));
    EXPECT_EQ(Get<CheckSpaceService>().RequiredBytes(), 0);

    Start(SpaceEntry(std::to_string(CheckSpaceServiceSettings::kMaxMebibytes)));
    EXPECT_EQ(Get<CheckSpaceService>().RequiredBytes(), CheckSpaceServiceSettings::kMaxMebibytes << 20);

    ExpectError("Can't find CheckSpaceServiceSettings");
    Start(R"({"ServiceTypeName": "Services.Device.CheckSpaceService, Services"})");
    EXPECT_EQ(Get<CheckSpaceService>().RequiredBytes(), 0);

    std::string error;
    // Read is called directly here: a negative number and a number written as text each give a
    // null pointer.
    EXPECT_EQ(CheckSpaceServiceSettings::Read(nlohmann::json{{"RequiredMebibytes", -1}}, error), nullptr);
    EXPECT_EQ(CheckSpaceServiceSettings::Read(nlohmann::json{{"RequiredMebibytes", "200"}}, error), nullptr);
}

TEST(FreeSpaceProbe, TheDesktopProbeReadsTheVolumeOrSaysWhy) {
    platform::StatvfsFreeSpaceProbe probe;
    // The figure depends on the machine, so only its sign is checked.
    EXPECT_GT(probe.AvailableBytes(""), 0);
    // A missing folder must throw; an answer of 0 would look like a full volume.
    EXPECT_THROW(probe.AvailableBytes("/no/such/folder/anywhere"), platform::InvalidOperationError);
}

} // namespace
} // namespace services::testing
