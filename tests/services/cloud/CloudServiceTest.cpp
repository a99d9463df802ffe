// The cloud service over a behaviour that answers as the test says.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "services/cloud/CloudService.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

// Each task is returned already completed, so a test can read Result() at once and expect
// callbacks to have run when the service call returns. Tests set the answers before calling the
// service.
class ScriptedCloud : public ICloudBehaviour {
public:
    bool ready = true;
    ValueResult<std::vector<CloudSave>> fetched;
    ValueResult<CloudSaveData> loaded;
    int injected = 0;

    void Inject(ServicesManager&) override { ++injected; }
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(ready); }
    platform::Task<ValueResult<std::vector<CloudSave>>> Fetch() override {
        return platform::Task<ValueResult<std::vector<CloudSave>>>::FromResult(fetched);
    }
    platform::Task<ValueResult<CloudSaveData>> Load(CloudSave) override {
        return platform::Task<ValueResult<CloudSaveData>>::FromResult(loaded);
    }
    // The name is echoed in the answer, which lets a test see that the service passed it through.
    platform::Task<ValueResult<CloudSave>> Save(std::string name, CloudSaveData, bool) override {
        CloudSave save;
        save.Name = name;
        return platform::Task<ValueResult<CloudSave>>::FromResult(Result::Success.With(save));
    }
    platform::Task<Result> Delete(CloudSave) override {
        return platform::Task<Result>::FromResult(Result::Failed.WithError("Missing save"));
    }
    void Disconnect() override {}
    void SaveHookA(const CloudSave&) override {}
    void SaveHookB(const CloudSave&) override {}
};

// Name and Id are both filled because saves compare by these two. Separate calls with one name
// give equal saves: Named("a") has the Id "GPa" each time.
CloudSave Named(const std::string& name) {
    CloudSave save;
    save.Name = name;
    save.Id = "GP" + name;
    return save;
}

class CloudServiceTest : public ServicesTest {
protected:
    CloudServiceTest() {
        auto behaviour = std::make_unique<ScriptedCloud>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // service owns the behaviour, so the pointer is good only while the service keeps it.
        cloud = behaviour.get();
        service.SetBehaviour(std::move(behaviour));
    }
    ScriptedCloud* cloud;
    CloudService service;
};

TEST_F(CloudServiceTest, InitializeGoesStraightToTheBehavioursAnswer) {
    std::vector<ServiceState> states;
    // The listener is connected before Initialize, or the state change would be missed.
    auto watch = service.OnChangeState().Connect([&](ServiceState state) { states.push_back(state); });
    cloud->ready = false;
    EXPECT_FALSE(service.Initialize().Result());
    // Comparing the whole list also shows that no other state is announced before Failed.
    EXPECT_EQ(states, std::vector<ServiceState>{ServiceState::Failed});
    EXPECT_FALSE(service.IsNecessary());
}

// Each answer goes through both forms, the task and the callback, which must treat the caller's
// list alike.
TEST_F(CloudServiceTest, FetchFillsTheCallersListOnlyOnSuccess) {
    struct Case {
        const char* name;
        ValueResult<std::vector<CloudSave>> answer;
        std::vector<CloudSave> expected;
    };
    // The list starts with one save, so being left alone and being emptied give different results.
    // The failing answer carries a save "x" too, which would show up if data were copied without
    // checking for success.
    const std::vector<CloudSave> before = {Named("old")};
    const std::vector<Case> cases = {
        {"saves replace the list", Result::Success.With(std::vector<CloudSave>{Named("a"), Named("b")}), {Named("a"), Named("b")}},
        {"an empty answer empties it", Result::Success.With(std::vector<CloudSave>{}), {}},
        {"a failure leaves it", Result::Failed.With("FetchAllSavedGames time out error", std::vector<CloudSave>{Named("x")}), before},
    };
    for (const auto& c : cases) {
        cloud->fetched = c.answer;
        std::vector<CloudSave> list = before;
        Result result = service.Fetch(list).Result();
        EXPECT_EQ(result.IsSuccess, c.answer.IsSuccess) << c.name;
        EXPECT_EQ(result.Error, c.answer.Error) << c.name;
        EXPECT_EQ(list, c.expected) << c.name;

        // The first call may have changed the list, so it is reset before the callback form is
        // tried.
        list = before;
        std::optional<ValueResult<bool>> reported;
        service.FetchSaves(list, [&](const ValueResult<bool>& r) { reported = r; });
        ASSERT_TRUE(reported.has_value()) << c.name;
        EXPECT_EQ(reported->IsSuccess, c.answer.IsSuccess) << c.name;
        EXPECT_EQ(reported->Error, c.answer.Error) << c.name;
        // Data stays false even when the fetch succeeds; callers read the outcome from IsSuccess.
        EXPECT_FALSE(reported->Data) << c.name;
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

TEST_F(CloudServiceTest, CallbackFormsHandOnTheBehavioursResults) {
    cloud->loaded = Result::Failed.With("ReadBinaryData time out error", CloudSaveData{});
    std::optional<ValueResult<CloudSaveData>> loaded;
    service.LoadData(Named("a"), [&](const ValueResult<CloudSaveData>& r) { loaded = r; });
    // The optional is filled only by the callback, so this check proves the callback ran before
    // the results are read.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Error, "ReadBinaryData time out error");

    std::optional<ValueResult<CloudSave>> saved;
    service.SaveData("CloudKey_main", CloudSaveData::FromString("{}"), false, [&](const ValueResult<CloudSave>& r) { saved = r; });
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Data.Name, "CloudKey_main");

    std::optional<Result> deleted;
    service.DeleteSave(Named("a"), [&](const Result& r) { deleted = r; });
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->Error, "Missing save");

    // Calling an empty std::function would throw, so the test passes here only if the service
    // checks the callback first.
    service.LoadData(Named("a"), nullptr);  // no callback: nothing to call
}

TEST_F(CloudServiceTest, WithoutABehaviourInjectSaysSo) {
    ExpectError("CloudService : Inject: Inject() behaviour is null");
    // The fixture's service already has a behaviour, so a new one without any is needed to reach
    // this error.
    CloudService bare;
    ServicesManager manager(nullptr, &frames);
    bare.Inject(manager);
    // The message must be logged exactly once, and Inject must return normally after it.
    EXPECT_EQ(CountLog("CloudService : Inject: Inject() behaviour is null"), 1);
}

} // namespace
} // namespace services::testing
