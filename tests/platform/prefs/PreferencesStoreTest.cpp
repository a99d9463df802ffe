// The rules every preferences store follows, checked against the memory store and
// the SQLite store at each point of its life: before saving, saved once, saved
// after every step, and read back by a second store on the same file.

#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

using Step = std::function<void(PreferencesStore&)>;

// Runs steps on a store and hands back the store whose reads the test checks.
class Backend {
public:
    // Needed because AllBackends hands out backends as pointers to this base, and deleting them
    // must also destroy the stores they own.
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    // The returned store belongs to the backend and is valid only while the backend lives. Steps
    // from a second Run would land on top of the first, so the tests use a fresh backend for each
    // list of steps.
    virtual PreferencesStore& Run(const std::vector<Step>& steps) = 0;
};

class MemoryBackend : public Backend {
public:
    const char* Name() const override { return "memory"; }
    PreferencesStore& Run(const std::vector<Step>& steps) override {
        for (const auto& step : steps) step(store_);
        return store_;
    }

private:
    MemoryPreferences store_;
};

// Tells SqliteBackend::Run when to call Save: not at all, once after the last step, or after each
// step.
enum class SaveMode { Never, AtEnd, AfterEveryStep };

// Runs the steps on a SQLite store in a folder of its own, saving as the mode says. With reopen
// set, the reads go to a second store on the same file, so they show what was written and not what
// the first store remembers.
class SqliteBackend : public Backend {
public:
    // Reopening makes sense only with a mode that saves; with Never the second store would find
    // none of the changes.
    SqliteBackend(SaveMode mode, bool reopen) : mode_(mode), reopen_(reopen) {}
    const char* Name() const override {
        // The names for Never and AfterEveryStep don't look at reopen_, so they fit only the
        // combinations that AllBackends builds. A new combination needs a name of its own here, or
        // its failures will be labelled wrongly.
        switch (mode_) {
            case SaveMode::Never:
                return "sqlite, unsaved";
            case SaveMode::AtEnd:
                return reopen_ ? "sqlite, saved and reopened" : "sqlite, saved";
            case SaveMode::AfterEveryStep:
                return "sqlite, saved after every step and reopened";
        }
        return "";
    }
    PreferencesStore& Run(const std::vector<Step>& steps) override {
        SqlitePreferences& writer = Open();
        for (const auto& step : steps) {
            step(writer);
            // Saving between steps puts the old value in the file before the next step replaces
            // it. For an int followed by a string, the save must then remove the stored int as
            // well as add the string.
            if (mode_ == SaveMode::AfterEveryStep) {
                EXPECT_TRUE(writer.Save());
            }
        }
        if (mode_ == SaveMode::AtEnd) {
            // Save must report success even when there is nothing to write, as in the case with no
            // steps.
            EXPECT_TRUE(writer.Save());
        }
        // The writer stays open while the second store reads. Its reference survives the second
        // Open because the vector holds pointers: growing it moves the pointers, not the stores.
        return reopen_ ? Open() : writer;
    }

private:
    SqlitePreferences& Open() {
        stores_.push_back(std::make_unique<SqlitePreferences>(folder_ / "prefs.sqlite"));
        return *stores_.back();
    }

    SaveMode mode_;
    bool reopen_;
    testing::TemporaryFolder folder_;
    // Declared after folder_ so that it is destroyed first: the stores close their file before the
    // folder object goes away.
    std::vector<std::unique_ptr<SqlitePreferences>> stores_;
};

// Builds new backends on each call, so no values carry over from one case to the next, and each
// SQLite backend has its own folder and file.
std::vector<std::unique_ptr<Backend>> AllBackends() {
    std::vector<std::unique_ptr<Backend>> backends;
    backends.push_back(std::make_unique<MemoryBackend>());
    backends.push_back(std::make_unique<SqliteBackend>(SaveMode::Never, false));
    backends.push_back(std::make_unique<SqliteBackend>(SaveMode::AtEnd, false));
    backends.push_back(std::make_unique<SqliteBackend>(SaveMode::AtEnd, true));
    backends.push_back(std::make_unique<SqliteBackend>(SaveMode::AfterEveryStep, true));
    return backends;
}

// What key "k" should read as after the steps; an empty optional means that
// kind's getter returns the caller's default.
struct KindCase {
    const char* name;
    std::vector<Step> steps;
    bool hasKey;
    // At most one of the three optionals is filled in a case, since a key holds one kind at a
    // time. For the string, empty braces mean no value, while "" means a stored empty string.
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<std::string> stringValue;
};

// This and the helpers below build steps that act on key "k". Values are captured by copy, because
// a step runs long after the helper has returned.
Step SetInt(int v) {
    return [v](PreferencesStore& s) { s.SetInt("k", v); };
}
Step SetFloat(float v) {
    return [v](PreferencesStore& s) { s.SetFloat("k", v); };
}
Step SetString(std::string v) {
    return [v](PreferencesStore& s) { s.SetString("k", v); };
}
Step DeleteKey() {
    return [](PreferencesStore& s) { s.DeleteKey("k"); };
}
Step DeleteAll() {
    return [](PreferencesStore& s) { s.DeleteAll(); };
}

// The replacement cases matter most. After SetInt(7) and SetFloat(7.0f), GetFloat gives 7.0 but
// GetInt must give the caller's default, although the number would convert exactly.
std::vector<KindCase> KindCases() {
    return {
        {"absent", {}, false, {}, {}, {}},
        {"int", {SetInt(42)}, true, 42, {}, {}},
        {"float", {SetFloat(2.5f)}, true, {}, 2.5f, {}},
        {"string", {SetString("hello")}, true, {}, {}, "hello"},
        {"empty string is a value", {SetString("")}, true, {}, {}, ""},
        {"zero int is a value", {SetInt(0)}, true, 0, {}, {}},
        {"int overwritten by int", {SetInt(1), SetInt(2)}, true, 2, {}, {}},
        {"int replaced by string", {SetInt(7), SetString("seven")}, true, {}, {}, "seven"},
        {"int replaced by float", {SetInt(7), SetFloat(7.0f)}, true, {}, 7.0f, {}},
        {"float replaced by int", {SetFloat(1.5f), SetInt(3)}, true, 3, {}, {}},
        {"float replaced by string", {SetFloat(1.5f), SetString("1.5")}, true, {}, {}, "1.5"},
        {"string replaced by int", {SetString("x"), SetInt(-1)}, true, -1, {}, {}},
        {"string replaced by float", {SetString("x"), SetFloat(-0.25f)}, true, {}, -0.25f, {}},
        {"three kinds in turn", {SetInt(1), SetFloat(2.0f), SetString("3")}, true, {}, {}, "3"},
        {"deleted", {SetInt(5), DeleteKey()}, false, {}, {}, {}},
        {"deleted then set as another kind", {SetInt(5), DeleteKey(), SetString("back")}, true, {}, {}, "back"},
        {"delete of an absent key", {DeleteKey()}, false, {}, {}, {}},
        {"delete all", {SetFloat(9.0f), DeleteAll()}, false, {}, {}, {}},
        {"set after delete all", {SetFloat(9.0f), DeleteAll(), SetInt(10)}, true, 10, {}, {}},
        {"int extremes", {SetInt(std::numeric_limits<int>::min())}, true, std::numeric_limits<int>::min(), {}, {}},
    };
}

TEST(PreferencesStoreTest, EachKeyHoldsOneValueOfOneKind) {
    for (const auto& kindCase : KindCases()) {
        for (auto& backend : AllBackends()) {
            SCOPED_TRACE(std::string(kindCase.name) + " / " + backend->Name());
            PreferencesStore& store = backend->Run(kindCase.steps);
            EXPECT_EQ(store.HasKey("k"), kindCase.hasKey);
            // The unusual default separates a stored zero from a missing value: for "zero int is a
            // value" this must read 0 and not -99, while the call without a default gives 0 either
            // way.
            EXPECT_EQ(store.GetInt("k", -99), kindCase.intValue.value_or(-99));
            EXPECT_EQ(store.GetInt("k"), kindCase.intValue.value_or(0));
            EXPECT_EQ(store.GetFloat("k", -9.5f), kindCase.floatValue.value_or(-9.5f));
            EXPECT_EQ(store.GetFloat("k"), kindCase.floatValue.value_or(0.0f));
            // In the same way, a stored empty string must win over "fallback".
            EXPECT_EQ(store.GetString("k", "fallback"), kindCase.stringValue.value_or("fallback"));
            EXPECT_EQ(store.GetString("k"), kindCase.stringValue.value_or(""));
            EXPECT_FALSE(store.HasKey("other"));
        }
    }
}

// Writing and reading both build their keys here, so value 3 is stored and looked up under "float
// 3".
std::string FloatKey(std::size_t i) {
    std::string key = "float ";
    key += std::to_string(i);
    return key;
}

// Values whose bits a careless round trip (through double text, REAL columns
// or decimal printing) would change.
TEST(PreferencesStoreTest, FloatsComeBackBitForBit) {
    const std::vector<float> awkward = {
        0.1f,
        1.0f / 3.0f,
        1e-38f,
        std::numeric_limits<float>::denorm_min(),
        std::bit_cast<float>(std::uint32_t{0x007FFFFF}),  // largest denormal
        -0.0f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        16777217.0f,                                      // rounds to 2^24 as a float; must stay 2^24
        std::bit_cast<float>(std::uint32_t{0x7FC00001}),  // NaN with a payload
        std::bit_cast<float>(std::uint32_t{0xFFC12345}),  // negative NaN with a payload
    };
    for (auto& backend : AllBackends()) {
        SCOPED_TRACE(backend->Name());
        std::vector<Step> steps;
        for (std::size_t i = 0; i < awkward.size(); ++i)
            steps.push_back([&awkward, i](PreferencesStore& s) { s.SetFloat(FloatKey(i), awkward[i]); });
        // The steps refer to the local list and run here, while it is still alive. The index is
        // copied into each step because the loop variable has moved on by then.
        PreferencesStore& store = backend->Run(steps);
        for (std::size_t i = 0; i < awkward.size(); ++i) {
            SCOPED_TRACE("value " + std::to_string(i));
            // The default is not in the list, so a key that was lost shows up as a mismatch.
            float read = store.GetFloat(FloatKey(i), 12345.0f);
            // Bits are compared because float equality would hide errors and invent others: -0.0
            // equals 0.0, and a NaN does not equal itself.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(awkward[i]));
        }
    }
}

// Keys and values reach SQLite as bound parameters, so text that would break
// spliced SQL is stored like any other, and bytes are kept exactly.
TEST(PreferencesStoreTest, AnyTextIsAKeyOrAValue) {
    // Strings with a zero byte need an explicit length. Without it "a\0b" would be cut to "a" and
    // clash with the next key, and a store that cuts keys at the zero byte would mix the two up in
    // the same way.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"'; DROP TABLE ints; --", "still here"},
        {"\"quoted\" key", "'single' and \"double\""},
        {"", "empty key"},
        {std::string("a\0b", 3), std::string("nul\0inside", 10)},
        {"a", "not the same key as a\\0b"},
        {"ключ 🔑", "значение ✓"},
        {"long", std::string(100000, 'x')},
        {"%s %d ?1 :name @var $x", "placeholder look-alikes"},
    };
    for (auto& backend : AllBackends()) {
        SCOPED_TRACE(backend->Name());
        std::vector<Step> steps;
        for (const auto& [key, value] : pairs)
            steps.push_back([key, value](PreferencesStore& s) { s.SetString(key, value); });
        // Written last as an int, so reading it back shows that int values outlived the key that
        // contains DROP TABLE text.
        steps.push_back([](PreferencesStore& s) { s.SetInt("count", 3); });
        PreferencesStore& store = backend->Run(steps);
        // A missing key would read as "<absent>", which is not among the values.
        for (const auto& [key, value] : pairs) EXPECT_EQ(store.GetString(key, "<absent>"), value) << key;
        EXPECT_EQ(store.GetInt("count"), 3);
    }
}

// Runs on the memory store alone and follows one store through its states: new, changed, saved,
// emptied and saved again.
TEST(PreferencesStoreTest, UnsavedChangesAreTrackedUntilSave) {
    MemoryPreferences store;
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.DeleteKey("never set");
    // The flag follows real changes, not calls: a delete that finds no key must leave it clear.
    EXPECT_FALSE(store.HasUnsavedChanges()) << "deleting an absent key changes nothing";
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.DeleteAll();
    // The store was just saved with "a" in it, so clearing it differs from the saved state and has
    // to be saved too; otherwise "a" could come back from a store that keeps its data in a file.
    EXPECT_TRUE(store.HasUnsavedChanges()) << "emptying the store is a change even with nothing set after it";
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasKey("a"));
}

}  // namespace
}  // namespace platform
