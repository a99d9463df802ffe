// Caught errors surfaced one frame later by the error reporter: the caller
// goes on, and the next frame logs each report as an unhandled error.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/locations/scripts/ExceptionExtention.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/TestWorld.h"

namespace locationstest {
namespace {

using game::ExceptionExtention;

class ExceptionExtentionTest : public platform::testing::TestWorld {
protected:
    std::vector<platform::LogEntry> Exceptions() const {
        std::vector<platform::LogEntry> found;
        for (const auto& entry : log.Entries())
            if (entry.level == platform::LogLevel::Exception) found.push_back(entry);
        return found;
    }
};

TEST_F(ExceptionExtentionTest, TwoReportsInOneFrameRaiseTwoErrorsInTheNext) {
    ExpectError("Draw buildingirem:");
    ExpectError("Check inventory database");
    ExceptionExtention::Report("Draw buildingirem:wall_wood_1", std::runtime_error("no template"));
    ExceptionExtention::Report("Check inventory database", std::runtime_error("Inventory database is null"));
    EXPECT_TRUE(Exceptions().empty()) << "the caller goes on: nothing is raised in its frame";

    Step();
    const auto raised = Exceptions();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].message, "_______________________________\nDraw buildingirem:wall_wood_1\nno template");
    EXPECT_EQ(raised[1].message,
              "_______________________________\nCheck inventory database\nInventory database is null");
    Step(3);
    EXPECT_EQ(Exceptions().size(), 2u) << "each report is raised once";
}

TEST_F(ExceptionExtentionTest, OneReporterServesEveryCallerAndOutlivesTheScene) {
    ExpectError("late");
    ExceptionExtention& first = ExceptionExtention::Instance();
    EXPECT_EQ(&ExceptionExtention::Instance(), &first);
    EXPECT_EQ(first.GetGameObject().Name(), "");

    // A report made just before a scene change still reaches the log.
    ExceptionExtention::Report("late", std::runtime_error("scene changing"));
    platform::SceneManager::LoadScene("Resources");
    Step(2);
    ASSERT_EQ(Exceptions().size(), 1u);
    EXPECT_NE(Exceptions()[0].message.find("late\nscene changing"), std::string::npos);
}

TEST_F(ExceptionExtentionTest, AReporterDestroyedBeforeTheNextFrameRaisesNothing) {
    ExceptionExtention::Report("gone", std::runtime_error("with its reporter"));
    platform::DestroyImmediate(ExceptionExtention::Instance().GetGameObject());
    Step(2);
    EXPECT_TRUE(Exceptions().empty());
    // The next report makes a new reporter.
    ExpectError("again");
    ExceptionExtention::Report("again", std::runtime_error("new reporter"));
    Step();
    EXPECT_EQ(Exceptions().size(), 1u);
}

} // namespace
} // namespace locationstest
