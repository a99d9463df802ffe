// Two data folders given one saved-games folder share it, as two devices
// share the player's saved games: what one writes the other fetches and
// reads, and a device killed while it writes never leaves a torn snapshot.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/SavedGamesStandIn.h"
#include "platform/engine/Engine.h"
#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/cloud/CloudTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

// The desktop profile with every stand-in answering at once.
constexpr const char* kSettings = R"({"ServiceSettingsList": [
  {"IsEnabled": true, "ServiceTypeName": "Services.Time.TimeService, Services",
   "ConcreteSettings": [{"$type": "Services.Time.TimeServiceSettings", "Behaviour": "Local"}]},
  {"IsEnabled": true, "ServiceTypeName": "Services.Cloud.GameServicesService, Services",
   "ConcreteSettings": [{"$type": "Services.Cloud.GameServicesStandInSettings", "SignInLatencyMs": 0,
                         "PingLatencyMs": 0, "SavedGamesLatencyMs": 0, "SavedGamesFolder": "@CLOUD@"}]},
  {"IsEnabled": true, "ServiceTypeName": "Services.Device.AuthenticationService, Services",
   "ConcreteSettings": [{"$type": "Services.Device.AuthenticationServiceSettings"}]},
  {"IsEnabled": true, "ServiceTypeName": "Services.Cloud.CloudService, Services",
   "ConcreteSettings": [{"$type": "Services.Cloud.CloudServiceSettings"}]}
]})";

// A linear congruential generator fills the bytes, so one size and seed give the same payload on
// every run and a mismatch can be repeated. The state is unsigned, so its overflow wraps by
// definition. Seed 7 steps to 3429651764, whose bits 16 to 23 give 0x6C as the first byte.
std::vector<std::byte> Payload(std::size_t size, unsigned seed) {
    std::vector<std::byte> bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        // The lowest eight bits of such a state would repeat every 256 bytes and could hide a
        // block written twice or out of place. Bits 16 to 23 repeat only after 2^24 steps, far
        // beyond the 1 MiB used here.
        b = static_cast<std::byte>(state >> 16);
    }
    return bytes;
}

// One device: an engine on its own data folder and the services of the profile.
class Device {
public:
    // Options runs before any member exists, which is why it is static. The engine is up before
    // the body builds the services on it.
    explicit Device(const std::filesystem::path& dataFolder) : engine_(Options(dataFolder)) {
        ResetDeviceStandIns();
        RegisterServicesTypes(types_);
        const ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
        // Both devices are given one absolute folder beside their data folders.
        std::string settings = kSettings;
        // The folder is a sibling of the data folder, so root/one and root/two both get
        // root/cloud-saves. The forward slashes of generic_string keep backslashes, which would
        // start escapes, out of the JSON text. 7 is the length of the placeholder.
        settings.replace(settings.find("@CLOUD@"), 7, (dataFolder.parent_path() / "cloud-saves").generic_string());
        collection_ = ServiceSettingsReader(types_, settingsTypes).Read(settings);
        manager_ = std::make_unique<ServicesManager>(&collection_, &frames_);
        manager_->BuildServices();
        auto startup = manager_->InitializeServices();
        Until([&] { return startup.IsCompleted(); });
    }
    // The manager goes first, while the engine, the notifier and the collection it was given still
    // exist.
    ~Device() {
        manager_.reset();
        ResetDeviceStandIns();
    }

    CloudService& Cloud() { return *manager_->Get<CloudService>(); }
    platform::SavedGamesStandIn& SavedGames() {
        return dynamic_cast<platform::SavedGamesStandIn&>(*platform::GameServicesPlatform::Instance()->SavedGames());
    }

    template <class T>
    T Await(platform::Task<T> task) {
        Until([&] { return task.IsCompleted(); });
        return task.Result();
    }
    // The limit of 300 frames turns a hang into a failed expectation. The condition is tested
    // before each turn, so a finished task costs no frame, and once more at the end, so it must
    // bear being asked again.
    void Until(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            frames_.Invoke();
            engine_.StepFrames(1);
        }
        EXPECT_TRUE(done());
    }

private:
    static platform::EngineOptions Options(const std::filesystem::path& dataFolder) {
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = dataFolder;
        return options;
    }

    // Members are destroyed in reverse order, so the engine outlives the rest. The manager holds
    // pointers to the collection and the notifier and therefore stays declared after both.
    platform::Engine engine_;
    platform::TypeRegistry types_;
    ServiceSettingsCollection collection_;
    EditorUpdateNotifier frames_;
    std::unique_ptr<ServicesManager> manager_;
};

class TwoDevicesTest : public ::testing::Test {
protected:
    void TearDown() override { ResetDeviceStandIns(); }
    platform::testing::TemporaryFolder root;
};

TEST_F(TwoDevicesTest, ASaveFromOneDeviceIsReadByTheOtherByteForByte) {
    const auto payload = Payload(300 * 1024, 7);
    {
        // The block destroys this device before the second is built, so nothing of it is still
        // running when the other reads.
        Device first(root / "one");
        ASSERT_EQ(first.Cloud().State(), ServiceState::Success);
        auto saved = first.Await(first.Cloud().Save("CloudKey_main_1.0_1", CloudSaveData::FromBytes(payload), false));
        ASSERT_TRUE(saved.IsSuccess) << saved.Error;
    }
    EXPECT_TRUE(std::filesystem::is_directory(root / "cloud-saves"));

    Device second(root / "two");
    std::vector<CloudSave> saves;
    ASSERT_TRUE(second.Await(second.Cloud().Fetch(saves)).IsSuccess);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Name, "CloudKey_main_1.0_1");
    auto loaded = second.Await(second.Cloud().Load(saves[0]));
    ASSERT_TRUE(loaded.IsSuccess) << loaded.Error;
    EXPECT_EQ(loaded.Data.DataBytes, payload);
}

TEST_F(TwoDevicesTest, ADeviceKilledDuringItsCommitNeverLeavesATornSnapshot) {
    const auto earlier = Payload(200 * 1024, 1);
    // The sizes differ on purpose: only this payload is long enough to reach the 256 KiB mark of
    // the write observer. The different seeds let the loaded bytes tell which save they came from.
    const auto later = Payload(1024 * 1024, 2);
    {
        Device first(root / "one");
        ASSERT_TRUE(first.Await(first.Cloud().Save("CloudKey_main_1.0_1", CloudSaveData::FromBytes(earlier), false))
                        .IsSuccess);
    }
    struct Case {
        const char* name;
        bool duringTheWrite;  // else right after the commit answered
        std::size_t expectedSnapshots;
    };
    // The order matters, as both cases work on the same folder. The first must leave just the
    // earlier snapshot behind; the second then adds one under the same name, making two.
    const std::vector<Case> cases = {
        {"killed while the bytes are written", true, 1},
        {"killed once the commit answered", false, 2},
    };
    for (const auto& c : cases) {
        const auto killed = gametest::RunChildAndKill([&](int reportFd) {
            Device device(root / "one");
            if (c.duringTheWrite) {
                device.SavedGames().Folder()->SetWriteObserver([reportFd](std::size_t written) {
                    // Smaller counts pass, so the kill comes when a good part of the 1 MiB is
                    // written but the save has not yet answered.
                    if (written < 256 * 1024) return;
                    char report = 'W';
                    gametest::ReportAndAwaitKill(reportFd, report);
                });
            }
            auto saved = device.Await(device.Cloud().Save("CloudKey_main_1.0_1", CloudSaveData::FromBytes(later), false));
            // A save that fails reports its own letter, so the parent's check cannot take it for a
            // finished commit.
            char report = saved.IsSuccess ? 'C' : 'E';
            gametest::ReportAndAwaitKill(reportFd, report);
        });
        ASSERT_TRUE(killed.killed) << c.name;
        ASSERT_EQ(killed.report, c.duringTheWrite ? 'W' : 'C') << c.name;

        Device second(root / "two");
        std::vector<CloudSave> saves;
        ASSERT_TRUE(second.Await(second.Cloud().Fetch(saves)).IsSuccess) << c.name;
        ASSERT_EQ(saves.size(), c.expectedSnapshots) << c.name;
        // Oldest first, so the checks below do not depend on the order in which Fetch lists the
        // snapshots.
        std::sort(saves.begin(), saves.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
        auto first = second.Await(second.Cloud().Load(saves[0]));
        EXPECT_EQ(first.Data.DataBytes, earlier) << c.name;
        if (saves.size() > 1) {
            auto newest = second.Await(second.Cloud().Load(saves[1]));
            EXPECT_EQ(newest.Data.DataBytes, later) << c.name;
        }
    }
}

} // namespace
} // namespace services::testing
