// Asking for a review: which behaviour the settings give, which link of the
// running platform is chosen, and what the rate popup gets back.

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/runtime/Errors.h"
#include "services/device/ReviewService.h"
#include "services/device/ReviewSettings.h"
#include "tests/services/device/EngineServicesTestSupport.h"

namespace services::testing {
namespace {

// Runs no frames, so it suits only calls that finish at once. The check is an EXPECT because a
// gtest ASSERT cannot be used in a function that returns a value.
template <class T>
T Done(platform::Task<T> task) {
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
}

// The links are JSON objects already joined by commas, and they are placed in the list as given.
std::string ReviewEntry(const std::string& links) {
    return R"({"ServiceTypeName": "Services.Device.ReviewService, Services", "ConcreteSettings": [
        {"$type": "Services.Device.ReviewSettings", "Links": [)" + links + "]}]}";
}

class ReviewServiceTest : public EngineServicesTest {
protected:
    ReviewServiceTest() : info_(platform::Application::info()) {}
    platform::AppInfo info_;
    // The list of opened addresses belongs to the process and keeps growing, so a test remembers
    // its length and looks only at what was added after that.
    std::size_t opened_ = platform::Application::OpenedURLs().size();
    std::vector<std::string> NewlyOpened() const {
        const auto& all = platform::Application::OpenedURLs();
        return {all.begin() + static_cast<std::ptrdiff_t>(opened_), all.end()};
    }
};

TEST_F(ReviewServiceTest, TheLinkOfTheRunningPlatformAndApplicationIsOpened) {
    const std::string pageA = R"({"Platform": "LinuxPlayer", "AppIdentifier": "com.other.game", "Link": "https://a.example.org"})";
    const std::string pageB = R"({"Platform": "LinuxPlayer", "AppIdentifier": "com.hollowfield.game", "Link": "https://b.example.org"})";
    const std::string phone = R"({"Platform": "Android", "AppIdentifier": "com.hollowfield.game", "Link": "https://store.example.org"})";
    const std::string empty = R"({"Platform": "LinuxPlayer", "AppIdentifier": "com.hollowfield.game", "Link": ""})";
    struct Case {
        const char* name;
        std::string links;
        bool storeLink;
        bool success;
        // Not a second success flag: opening a link succeeds with false, while the default that
        // only logs succeeds with true.
        bool value;
        const char* opened;  // null: nothing
        const char* error;
    };
    // In the second case the Android link drops out first, as the tests run as LinuxPlayer. Of the
    // two left, the second names the running application and wins over the earlier one.
    const Case cases[] = {
        {"no link for the platform: the default logs", phone, false, true, true, nullptr, ""},
        {"two links: the running application's wins", pageA + "," + pageB + "," + phone, true, true, false,
         "https://b.example.org", ""},
        {"two links, none of the application: the first", pageA + "," + pageA, true, true, false,
         "https://a.example.org", ""},
        {"one link of another application is still taken", pageA, true, true, false, "https://a.example.org", ""},
        {"an empty link fails and names the platform", empty, true, false, false, nullptr,
         "Link for platform LinuxPlayer not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(ReviewEntry(c.links));
        // Counted anew for each case, so an address opened by the case before is not taken for
        // this one's.
        opened_ = platform::Application::OpenedURLs().size();
        auto& service = Get<ReviewService>();
        EXPECT_EQ(dynamic_cast<StoreLinkReviewBehaviour*>(&service.Behaviour()) != nullptr, c.storeLink);
        // Initialisation and the request succeed even with an empty link; that error appears only
        // when the review is shown.
        EXPECT_TRUE(Done(service.Initialize()));
        EXPECT_EQ(service.State(), ServiceState::Success);
        const auto request = Done(service.RequestReview());
        EXPECT_TRUE(request.IsSuccess && request.Data);
        const ValueResult<bool> shown = Done(service.ShowReview());
        EXPECT_EQ(shown.IsSuccess, c.success);
        EXPECT_EQ(shown.Data, c.value);
        EXPECT_EQ(shown.Error, c.error);
        EXPECT_EQ(NewlyOpened(), c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        if (!c.storeLink) {
            EXPECT_TRUE(log.Contains("Review popup showed"));
        }
    }
}

TEST_F(ReviewServiceTest, BeforeInjectionTheServiceHasNoBehaviourAndBadLinksAreNamed) {
    ReviewService service;
    // A try block and not EXPECT_THROW, because the exact text is checked too, with its double
    // space.
    try {
        service.Behaviour();
        ADD_FAILURE() << "no error";
    } catch (const platform::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Not Initialized  Api");
    }
    // Must precede Start, which reads the settings and logs the error.
    ExpectError("unknown platform 'Toaster'");
    Start(ReviewEntry(R"({"Platform": "Toaster", "Link": "https://a.example.org"})"));
    // One unknown platform discards the whole ReviewSettings object, not just the link that names
    // it.
    EXPECT_EQ(collection_->GetSettings<ReviewSettings>(), nullptr);
}

}  // namespace
}  // namespace services::testing
