/*
 * Checks the static lookups of the localization manager and the databases behind them. The fixture
 * fills an English and a German database in memory, and MakeManager puts both behind a manager in
 * the test world. From then on the static calls ask that manager's current database first and its
 * default second. Tests that need a manager call MakeManager before their first lookup; the others
 * work on a database alone or show what the static calls give when no manager exists.
 */
#include "ui/general/localization/LocalizationManager.h"

#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Guid.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/UiTypes.h"

namespace game::general {
namespace {

class LocalizationTest : public platform::testing::TestWorld {
protected:
    // "Greeting" is in both databases with different texts and "OnlyDefault" in the English one
    // alone, so the text a lookup returns tells which database answered.
    LocalizationTest() {
        english.SetLanguageIdentifier("en-US");
        english.SetString("Greeting", "Hello");
        english.SetString("OnlyDefault", "Fallback");
        german.SetLanguageIdentifier("de-DE");
        german.SetString("Greeting", "Hallo");
    }

    LocalizationManager& MakeManager() {
        platform::GameObject& object = platform::GameObject::Create("_Managers");
        // The object stays inactive while the manager is added and its fields are filled, so the
        // manager wakes at SetActive(true) with its databases in place. Woken earlier, it would
        // find no list to remove NO_KEY from.
        object.SetActive(false);
        auto& manager = object.AddComponent<LocalizationManager>();
        manager.defaultDatabase = &english;
        // The empty reference between the two databases must be passed over: Languages gives two
        // entries, not three, and the German database behind it is still found.
        manager.databases = {&english, platform::WeakRef<LocalizationDatabase>(), &german};
        object.SetActive(true);
        return manager;
    }

    LocalizationDatabase english;
    LocalizationDatabase german;
};

TEST_F(LocalizationTest, DatabasesKeepNonEmptyKeysAndAnEmptyTextRemovesOne) {
    LocalizationDatabase fresh;
    EXPECT_TRUE(fresh.ContainsString("NO_KEY"));
    EXPECT_EQ(fresh.LanguageIdentifier(), "en-US");
    fresh.SetString("", "x");
    EXPECT_FALSE(fresh.ContainsString(""));
    EXPECT_EQ(fresh.GetString("", "nf"), "nf");
    fresh.SetString("Door", "Open");
    // Storing an empty text takes the key out, so the lookup below gives the caller's "nf" and not
    // an empty string.
    fresh.SetString("Door", "");
    EXPECT_FALSE(fresh.ContainsString("Door"));
    EXPECT_EQ(fresh.GetString("Door", "nf"), "nf");

    fresh.serializedJson = "{}";
    EXPECT_TRUE(fresh.Load()) << "the default text with an empty list";
    EXPECT_TRUE(fresh.ContainsString("NO_KEY"));

    platform::Asset icon("Icon");
    fresh.SetObject("Icon", &icon);
    EXPECT_EQ(fresh.GetObject<platform::Asset>("Icon", nullptr), &icon);
    fresh.SetObject("Icon", nullptr);
    EXPECT_FALSE(fresh.ContainsObject("Icon"));
}

TEST_F(LocalizationTest, LookupsTryTheCurrentDatabaseThenTheDefault) {
    MakeManager();
    EXPECT_FALSE(english.ContainsString("NO_KEY")) << "removed from every listed database when the manager wakes";
    EXPECT_FALSE(german.ContainsString("NO_KEY"));
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"en-US", "de-DE"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "en-US");
    EXPECT_EQ(LocalizedString("NO_KEY").message(), "");

    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"de-DE", "Greeting", "Hallo"},
        {"de-DE", "OnlyDefault", "Fallback"},  // only the default holds it
        {"de-DE", "Missing", "nf"},
        {"en-US", "Greeting", "Hello"},
    };
    for (const Case& c : cases) {
        LocalizationManager::SetLanguage(c.language);
        EXPECT_EQ(LocalizationManager::GetString(c.key, "nf"), c.expected) << c.language << " " << c.key;
    }

    // An unknown language does not keep the previous one. The loop above ended on en-US, yet
    // afterwards there is no current database and the current language is empty.
    LocalizationManager::SetLanguage("fr-FR");
    EXPECT_TRUE(log.Contains("Couldn't find localization database with language identifier \"fr-FR\"",
                             platform::LogLevel::Warning));
    EXPECT_EQ(LocalizationManager::CurrentDatabase(), nullptr);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    EXPECT_EQ(LocalizationManager::GetString("Greeting", "nf"), "Hello") << "the default database still answers";
}

TEST_F(LocalizationTest, NewKeysAreGuidsStoredInTheDefaultAndCurrentDatabases) {
    MakeManager();
    LocalizationManager::SetLanguage("de-DE");
    // The current database (German) and the default (English) differ here, so the new text has to
    // reach both. The key is a GUID in its hyphenated form: 32 hex digits and 4 hyphens make 36
    // characters.
    const std::string key = LocalizationManager::CreateNewLocalizedString("Neu");
    platform::Guid parsed;
    EXPECT_TRUE(platform::Guid::TryParse(key, parsed));
    EXPECT_EQ(key.size(), 36u);
    EXPECT_EQ(english.GetString(key, ""), "Neu");
    EXPECT_EQ(german.GetString(key, ""), "Neu");
    LocalizedString text(key);
    text.SetMessage("Anders");
    EXPECT_EQ(text.message(), "Anders");
}

TEST_F(LocalizationTest, WithoutAManagerNoDatabaseIsUsed) {
    ExpectError("Trying to set default database, but no manager instance was found");
    // With no manager to hold it, the database is not kept: the call logs an error, and the
    // lookups below give the caller's fallback or nothing.
    LocalizationManager::SetDefaultDatabase(&english);
    EXPECT_EQ(LocalizationManager::DefaultDatabase(), nullptr);
    EXPECT_EQ(LocalizationManager::GetString("Greeting", "nf"), "nf");
    EXPECT_TRUE(LocalizationManager::Databases().empty());
    EXPECT_EQ(LocalizedObject("Greeting").val(), nullptr);
}

TEST_F(LocalizationTest, TheShippedDefaultDatabaseLoadsFromItsJson) {
    RegisterUiComponents();
    auto* shipped = platform::Resources::Load<LocalizationDatabase>("Localization/LocalizationDatabase_en-US");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->LanguageIdentifier(), "en-US");
    EXPECT_TRUE(shipped->ContainsString("NO_KEY"));
}

}  // namespace
}  // namespace game::general
