// The saved-version reset on the shipped home location and the build label on
// its location HUD.

#include <gtest/gtest.h>

#include <memory>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/version/BuildVersionLabel.h"
#include "game/core/version/LocationSaveVersionReset.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"

namespace coretest {
namespace {

class ShippedVersion : public gametest::ShippedHome {

};

TEST_F(ShippedVersion, TheHudShowsTheVersionAndItsCode) {
    auto* label = platform::FindObjectOfType<game::BuildVersionLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text.Get()->GetText(), "Beta v.0.1.0:1") << "content/settings/app.json";

    platform::AppInfo info = platform::Application::info();
    info.version = "1.4.2";
    info.versionCode = 57;
    platform::Application::SetInfo(info);
    EXPECT_EQ(game::BuildVersionLabel::LabelText(), "Beta v.1.4.2:57");
}

TEST_F(ShippedVersion, ALocationsRecordsAreResetOnceAfterAnUpdateFromAListedVersion) {
    auto* reset = platform::FindObjectOfType<game::LocationSaveVersionReset>();
    ASSERT_NE(reset, nullptr);
    ASSERT_EQ(reset->GetGameObject().Name(), "HomeLocation_SaveVersion");
    const std::string records = "LocationSaveHomeLocation";
    const std::string marker = "HomeLocation_SaveVersion_lastVersion";
    platform::AppInfo info = platform::Application::info();
    info.version = "1.4.2";
    platform::Application::SetInfo(info);

    struct Case {
        const char* name;
        const char* marker;  // null: none stored
        std::vector<std::string> list;
        bool reset;
    };
    const Case cases[] = {
        {"no marker (0.1.423) before 0.2.0", nullptr, {"0.2.0"}, true},
        {"0.3.1 is newer than 0.2.0", "0.3.1", {"0.2.0"}, false},
        {"1.2 is older than 1.2.0", "1.2", {"1.2.0"}, true},
        {"trimmed, the first true entry decides", " 0.5 ", {"0.1", " 0.5.0 "}, true},
        {"the running version never resets", "1.4.2", {"2.0", "1.4.2"}, false},
        {"an entry that is no version matches nothing", "0.3", {"x.1"}, false},
        {"no list", "0.3", {}, false},
    };
    for (const Case& c : cases) {
        game::PrefsStore::SetString(records, "[saved records]");
        if (c.marker)
            game::PrefsStore::SetString(marker, c.marker);
        else
            game::PrefsStore::DeleteKey(marker);
        reset->resetVersions = c.list;
        reset->SetEnabled(false);
        reset->SetEnabled(true);
        EXPECT_EQ(!game::PrefsStore::HasKey(records), c.reset) << c.name;
        EXPECT_EQ(game::PrefsStore::GetString(marker, "absent"), c.reset ? "1.4.2" : (c.marker ? c.marker : "absent"))
            << c.name;
    }
    game_->log.Clear();  // the version that is no version logs its error
}

}  // namespace
}  // namespace coretest
