#include "platform/localization/LocalizationDatabase.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace platform {
namespace {

constexpr const char* kTable = R"({
  "languages": [
    {"name": "English", "code": "en", "enabled": true},
    {"name": "German", "code": "de", "enabled": true},
    {"name": "Klingon", "code": "tlh", "enabled": false}
  ],
  "terms": {
    "Items_Name/Item_1": ["Axe", "Axt", ""],
    "Items_Name/Item_2": ["", "Brot", ""],
    "Items_Desc/Item_1": ["A sharp axe", "", ""],
    "Top": ["Top level", "Oben", ""]
  }
})";

TEST(LocalizationDatabaseTest, LooksTermsUpInTheCurrentOrAGivenLanguage) {
    auto db = LocalizationDatabase::FromJson(kTable);
    db.Bind();
    struct Case {
        const char* term;
        const char* language;
        bool found;
        const char* text;
    } cases[] = {
        {"Items_Name/Item_1", "", true, "Axe"},     {"Items_Name/Item_1", "German", true, "Axt"},
        {"Items_Name/Item_1", "de", true, "Axt"},   {"Items_Name/Item_2", "", false, ""},
        {"Items_Name/Item_2", "German", true, "Brot"}, {"Items_Name/Item_9", "", false, ""},
        {"Items_Name/Item_1", "French", false, ""}, {"Items_Name/Item_1", "Klingon", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " in " + c.language);
        std::string out = "untouched";
        EXPECT_EQ(LocalizationManager::TryGetTranslation(c.term, out, true, 0, true, false, c.language), c.found);
        EXPECT_EQ(out, c.found ? c.text : "untouched");
        EXPECT_EQ(LocalizationManager::GetTranslation(c.term, true, 0, true, false, c.language), c.text);
    }
}

TEST(LocalizationDatabaseTest, ListsLanguagesAndTermsByCategory) {
    auto db = LocalizationDatabase::FromJson(kTable);
    db.Bind();
    EXPECT_EQ(LocalizationManager::GetAllLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguages(false), (std::vector<std::string>{"English", "German", "Klingon"}));
    EXPECT_EQ(LocalizationManager::GetTermsList("Items_Name"),
              (std::vector<std::string>{"Items_Name/Item_1", "Items_Name/Item_2"}));
    EXPECT_EQ(LocalizationManager::GetTermsList().size(), 4u);
}

TEST(LocalizationDatabaseTest, StartsInTheRememberedLanguageElseTheFirstEnabled) {
    struct Case {
        const char* remembered;  // nullptr: no pref
        const char* expected;
    } cases[] = {{nullptr, "English"}, {"German", "German"}, {"de", "German"}, {"Klingon", "English"}, {"Elvish", "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered ? c.remembered : "(none)");
        auto prefs = PlayerPrefs::OpenInMemory();
        PlayerPrefs::ScopedBinding binding(*prefs);
        if (c.remembered) prefs->SetString(LocalizationDatabase::kLanguagePref, c.remembered);
        auto db = LocalizationDatabase::FromJson(kTable);
        db.Bind();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected);
    }

    auto onlyDisabled = LocalizationDatabase::FromJson(R"({"languages":[{"name":"X","code":"x","enabled":false}],"terms":{}})");
    onlyDisabled.Bind();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    std::string out;
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("anything", out));
}

TEST(LocalizationDatabaseTest, SwitchingRaisesTheEventOnceAndRemembersTheChoice) {
    auto prefs = PlayerPrefs::OpenInMemory();
    PlayerPrefs::ScopedBinding binding(*prefs);
    auto db = LocalizationDatabase::FromJson(kTable);
    db.Bind();
    int raised = 0;
    auto connection = LocalizationManager::OnLocalizeEvent.Connect([&] { ++raised; });

    LocalizationManager::SetCurrentLanguage("de");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "German");
    EXPECT_EQ(LocalizationManager::GetTranslation("Top"), "Oben");
    EXPECT_EQ(prefs->GetString(LocalizationDatabase::kLanguagePref), "German");
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(raised, 1);

    LocalizationManager::SetCurrentLanguage("English", /*remember=*/false);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(prefs->GetString(LocalizationDatabase::kLanguagePref), "German");

    try {
        LocalizationManager::SetCurrentLanguage("Elvish");
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unknown language: Elvish");
    }
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
}

TEST(LocalizationDatabaseTest, WithoutABoundDatabaseEveryTermIsMissing) {
    ASSERT_EQ(LocalizationDatabase::Current(), nullptr);
    std::string out;
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("Items_Name/Item_1", out));
    EXPECT_EQ(LocalizationManager::GetTranslation("Items_Name/Item_1"), "");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    EXPECT_THROW(LocalizationManager::SetCurrentLanguage("English"), InvalidOperationError);
}

TEST(LocalizationDatabaseTest, OneDatabaseAtATimeAndTheDestructorUnbinds) {
    {
        auto first = LocalizationDatabase::FromJson(kTable);
        first.Bind();
        auto second = LocalizationDatabase::FromJson(kTable);
        EXPECT_THROW(second.Bind(), InvalidOperationError);
        EXPECT_EQ(LocalizationDatabase::Current(), &first);
    }
    EXPECT_EQ(LocalizationDatabase::Current(), nullptr);
}

TEST(LocalizationDatabaseTest, MalformedTablesNameTheOriginAndTheMember) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{", "tbl: text: "},
        {"[]", "tbl: top level"},
        {R"({"terms":{}})", "tbl: languages: expected an array"},
        {R"({"languages":[{"code":"en"}],"terms":{}})", "tbl: languages[0].name: expected a text"},
        {R"({"languages":[{"name":"A","code":"a"},{"name":"A","code":"b"}],"terms":{}})", "tbl: languages[1].name: duplicate"},
        {R"({"languages":[{"name":"A","code":"a"}]})", "tbl: terms: expected an object"},
        {R"({"languages":[{"name":"A","code":"a"}],"terms":{"G/K":"x"}})", "tbl: terms.G/K: expected an array"},
        {R"({"languages":[{"name":"A","code":"a"}],"terms":{"G/K":["x","y"]}})", "tbl: terms.G/K: more texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            LocalizationDatabase::FromJson(c.text, "tbl");
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.expected, 0), 0u) << error.what();
        }
    }
}

TEST(LocalizationDatabaseTest, ShortTermsAreFilledWithEmptyTextsAndReported) {
    MemoryLogSink sink;
    ScopedLogSink scoped(sink);
    auto db = LocalizationDatabase::FromJson(
        R"({"languages":[{"name":"A","code":"a"},{"name":"B","code":"b"}],"terms":{"G/K":["only a"]}})", "tbl");
    std::string out;
    EXPECT_TRUE(db.TryGetTranslation("G/K", out, "A"));
    EXPECT_FALSE(db.TryGetTranslation("G/K", out, "B"));
    EXPECT_TRUE(sink.Contains("tbl: terms.G/K has 1 texts for 2 languages", LogLevel::Warning));
}

TEST(LocalizationDatabaseTest, TheShippedTableLoadsCleanly) {
    MemoryLogSink sink;
    ScopedLogSink scoped(sink);
    auto db = LocalizationDatabase::LoadFile(std::string(HF_CONTENT_DIR) + "/localization/table.json");
    ASSERT_FALSE(db.Languages().empty());
    EXPECT_EQ(db.Languages().front().name, "English");
    EXPECT_GT(db.TermCount(), 0u);
    EXPECT_TRUE(sink.Entries().empty());
}

}  // namespace
}  // namespace platform
