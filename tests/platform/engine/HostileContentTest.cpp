// Hostile files in a copy of the shipped content pack: scenes, prefabs, the build list, the
// localisation table and the application settings. Every one ends in a clear error naming the
// file and, where the format has them, the row and the field; none crashes or escapes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/AppInfo.h"
#include "platform/codec/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/LazyText.h"
#include "tests/platform/engine/TestComponents.h"
#include "tests/SourcePaths.h"

namespace platform::testing {

namespace {

// A scene whose objects nest `levels` deep through "children".
std::string NestedScene(int levels) {
    // Each level adds an object and an array to the JSON, on top of the outer object and its list:
    // n levels nest 2n + 2 deep. With 129 levels that is 260, which passes the parser's limit of
    // 512 and reaches the object limit of 128; 40000 levels already fail in the parser.
    std::string text = R"({"objects":[)";
    for (int i = 0; i < levels; ++i) text += R"({"name":"n","children":[)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// Prefabs P0 to P`length - 1`, each one's root the next prefab.
std::vector<std::pair<std::string, hftest::LazyText>> PrefabChain(int length) {
    std::vector<std::pair<std::string, hftest::LazyText>> files;
    for (int i = 0; i < length; ++i) {
        // The last prefab gets a name in place of a link, so the chain ends. For length 3, P0
        // points to P1, P1 to P2, and P2 is the object "end".
        const std::string next = i + 1 < length ? R"("prefab":"P)" + std::to_string(i + 1) + "\"" : R"("name":"end")";
        files.emplace_back("resources/P" + std::to_string(i) + ".prefab.json", R"({"id":"r",)" + next + "}");
    }
    // The scene enters the chain at P0. With a length of 200 the levels P0 to P127 use up the
    // limit of 128, so the error names P128. No prefab repeats, which keeps this apart from the
    // check for a prefab containing itself.
    files.emplace_back("scenes/ExampleScene.json", R"({"objects":[{"id":"start","prefab":"P0"}]})");
    return files;
}

// Builds a list of numbers where objects belong: a count of 3 gives {"objects":[1,1,1]}. The
// loader should report the first entry, however long the list is.
std::string ManyNumbers(int count) {
    std::string text = R"({"objects":[)";
    for (int i = 0; i < count; ++i) text += i == 0 ? "1" : ",1";
    return text + "]}";
}

enum class Loader {
    Scene,        // loads the scene "ExampleScene"
    EngineStart,  // the engine's start: the build list and the localisation table
    AppSettings,  // AppInfo::Load of settings/app.json
};

// One test case: the files to put in the pack, the loader to run over them, and the texts that
// must all turn up in a single error line.
struct HostileFile {
    std::string name;
    Loader loader;
    // A text may be given as a function, as the deeply nested scenes are; the fixture calls it
    // when it writes the file.
    std::vector<std::pair<std::string, hftest::LazyText>> files;  // path in the pack, text
    // Parts of one error line: the file, the row and field, what was wrong.
    std::vector<std::string> error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileFile. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const HostileFile& c, std::ostream* out) {
    *out << c.name;
}

// Lines and columns in the expected texts count from 1, so changing a file's text means counting
// again. An overflowing number is reported where it starts: in the second line of
// SceneNumberTooLarge, 1e400 begins at column 20. A syntax error is reported at the end of the
// unexpected token: in AppSettingsNotJson the "x" after the missing comma ends at column 3.
// Ill-formed UTF-8 is reported at the byte that breaks the sequence.
std::vector<HostileFile> Cases() {
    // The name must match the scene that Load() asks for, or the shipped scene would be loaded
    // instead of the hostile one.
    const std::string scene = "scenes/ExampleScene.json";
    // The cases move from broken JSON to valid JSON of the wrong shape, since different checks
    // catch them. Some values sit right at a limit: 4294967296 is 2^32, which would turn into 0 if
    // it were cut to 32 bits, and 100000 opening brackets fail at column 513, the first one beyond
    // 512 levels.
    return {
        {"SceneNotJson", Loader::Scene, {{scene, R"({"objects":[{"id":"a",}]})"}},
         {"Could not parse 'ExampleScene.json' at line 1, column 23 (field 'objects[0]')", "syntax error"}},
        {"SceneEmpty", Loader::Scene, {{scene, ""}}, {"Could not parse 'ExampleScene.json' at line 1, column 1"}},
        {"SceneNumberTooLarge", Loader::Scene, {{scene, "{\"objects\":[\n {\"id\":\"a\",\"layer\":1e400}]}"}},
         {"Could not parse 'ExampleScene.json' at line 2, column 20 (field 'objects[0].layer')", "number overflow"}},
        {"SceneWrongKind", Loader::Scene, {{scene, R"({"objects":[{"id":"a"},{"id":"b","layer":"three"}]})"}},
         {"'ExampleScene.json' has a malformed object at objects[1], field 'layer': expected an integer, found a string"}},
        {"SceneLayerOutOfRange", Loader::Scene, {{scene, R"({"objects":[{"id":"a","layer":4294967296}]})"}},
         {"'ExampleScene.json' has a malformed object at objects[0], field 'layer'", "the number 4294967296"}},
        {"SceneChildrenNotAList", Loader::Scene, {{scene, R"({"objects":[{"id":"a","children":{"id":"b"}}]})"}},
         {"'ExampleScene.json' has a malformed object at objects[0], field 'children': expected an array"}},
        {"SceneChildNotAnObject", Loader::Scene,
         {{scene, R"({"objects":[{"id":"a","children":[{"id":"b","children":[5]}]}]})"}},
         {"'ExampleScene.json' has a malformed object at objects[0].children[0].children[0]: expected an object, "
          "found the number 5"}},
        {"SceneComponentsNotAList", Loader::Scene, {{scene, R"({"objects":[{"id":"a","components":"Door"}]})"}},
         {"at objects[0], field 'components': expected an array"}},
        {"SceneComponentTypeNotText", Loader::Scene,
         {{scene, R"({"objects":[{"id":"a","components":[{"type":7}]}]})"}},
         {"at objects[0].components[0], field 'type': expected a string, found the number 7"}},
        {"SceneEnabledNotABoolean", Loader::Scene,
         {{scene, R"({"objects":[{"id":"a","components":[{"type":"Tests.Engine.Door","enabled":"yes"}]}]})"}},
         {"at objects[0].components[0], field 'enabled': expected true or false"}},
        {"SceneUnknownComponent", Loader::Scene,
         {{scene, R"({"objects":[{"id":"a","components":[{"type":"No.Such.Thing"}]}]})"}},
         {"Unknown component 'No.Such.Thing' in 'ExampleScene.json#a'"}},
        {"SceneBadReference", Loader::Scene,
         {{scene,
           R"({"objects":[{"id":"a","components":[{"type":"Tests.Engine.Door","fields":{"target":{"$ref":"ghost"}}}]}]})"}},
         {"Bad field 'target' of 'Tests.Engine.Door' on object 'a' in 'ExampleScene.json': no object with id 'ghost'"}},
        {"SceneBadUtf8", Loader::Scene, {{scene, "{\"objects\":[{\"id\":\"a\",\"name\":\"\xC3\x28\"}]}"}},
         {"Could not parse 'ExampleScene.json' at line 1, column 32 (field 'objects[0].name')", "ill-formed UTF-8"}},
        {"SceneNestedTooDeepForJson", Loader::Scene, {{scene, [] { return NestedScene(40000); }}},
         {"Could not parse 'ExampleScene.json' at line 1", "nest deeper than 512 levels"}},
        {"SceneObjectsNestedTooDeep", Loader::Scene, {{scene, [] { return NestedScene(SceneFile::kMaxObjectDepth + 1); }}},
         {"'ExampleScene.json' has a malformed object: objects nest deeper than 128 levels"}},
        {"SceneHugeListOfNumbers", Loader::Scene, {{scene, [] { return ManyNumbers(200000); }}},
         {"'ExampleScene.json' has a malformed object at objects[0]: expected an object, found the number 1"}},
        {"SceneNotAScene", Loader::Scene, {{scene, "[1,2]"}}, {"'ExampleScene.json' is not a scene"}},
        {"PrefabContainsItself", Loader::Scene,
         {{"resources/Loop.prefab.json", R"({"id":"r","children":[{"id":"again","prefab":"Loop"}]})"},
          {scene, R"({"objects":[{"id":"start","prefab":"Loop"}]})"}},
         {"Prefab 'Loop' contains itself (object 'again' in 'Loop')"}},
        {"PrefabRootChainTooLong", Loader::Scene, PrefabChain(200),
         {"'ExampleScene.json' has a malformed object", "prefabs nest deeper than 128 levels (prefab 'P128')"}},
        {"PrefabNumberTooLarge", Loader::Scene,
         {{"resources/Bad.prefab.json", R"({"id":"r","layer":-1e999})"},
          {scene, R"({"objects":[{"id":"start","prefab":"Bad"}]})"}},
         {"Bad.prefab.json", "Invalid JSON field 'layer' at line 1, column 19: number overflow"}},
        {"PrefabWrongKind", Loader::Scene,
         {{"resources/Wrong.prefab.json", R"({"id":"r","children":[{"tag":5}]})"},
          {scene, R"({"objects":[{"id":"start","prefab":"Wrong"}]})"}},
         {"'ExampleScene.json' has a malformed object in prefab 'Wrong' at children[0], field 'tag': expected a string"}},
        {"PrefabOverridePathNotText", Loader::Scene,
         {{"resources/Box.prefab.json", R"({"id":"r","name":"Box"})"},
          {scene, R"({"objects":[{"id":"start","prefab":"Box","overrides":{"path":5}}]})"}},
         {"'ExampleScene.json' has a malformed object at objects[0]: type must be string, but is number"}},
        {"BuildListNumberTooLarge", Loader::EngineStart, {{"scenes/build.json", R"({"scenes":[1e400]})"}},
         {"Could not read the build list", "build.json': Invalid JSON field 'scenes[0]' at line 1, column 12"}},
        {"BuildListBadRow", Loader::EngineStart,
         {{"scenes/build.json", R"({"scenes":["InitializationServiceScene",{"path":"x.json"}]})"}},
         {"Could not read the build list", "build.json': scenes[1] must be a scene name"}},
        {"BuildListNotAList", Loader::EngineStart, {{"scenes/build.json", R"({"scenes":"ExampleScene"})"}},
         {"build.json': it needs a \"scenes\" array"}},
        {"LocalizationNumberTooLarge", Loader::EngineStart,
         {{"localization/table.json", R"({"languages":[{"name":"English","code":"en","enabled":1e400}],"terms":{}})"}},
         {"[Localization]", "table.json: text: Invalid JSON field 'languages[0].enabled' at line 1, column 55"}},
        {"LocalizationWrongKind", Loader::EngineStart,
         {{"localization/table.json", R"({"languages":[{"name":"English","code":"en"}],"terms":{"Hello":"Hi"}})"}},
         {"[Localization]", "table.json: terms.Hello: expected an array of texts"}},
        {"LocalizationBadUtf8", Loader::EngineStart,
         {{"localization/table.json", "{\"languages\":[],\"terms\":{\"Hello\":[\"\xFF\"]}}"}},
         {"[Localization]", "table.json: text: Invalid JSON field 'terms.Hello[0]'", "ill-formed UTF-8"}},
        {"LocalizationNestedTooDeep", Loader::EngineStart,
         {{"localization/table.json", std::string(100000, '[')}},
         {"[Localization]", "table.json: text: Invalid JSON at line 1, column 513"}},
        {"AppSettingsNumberTooLarge", Loader::AppSettings, {{"settings/app.json", R"({"versionCode": 1e400})"}},
         {"app.json': Invalid JSON field 'versionCode' at line 1, column 17: number overflow"}},
        {"AppSettingsWrongKind", Loader::AppSettings, {{"settings/app.json", R"({"versionCode": [1]})"}},
         {"app.json': field 'versionCode' must be a non-negative integer"}},
        {"AppSettingsNotJson", Loader::AppSettings, {{"settings/app.json", "{\"version\": \"1.0\"\n\"x\": 1}"}},
         {"app.json': Invalid JSON at line 2, column 3: syntax error"}},
    };
}

// The shipped pack as the loaders see it, without copying its thousand files for
// every case: folders the case writes into are made afresh, everything else is a
// link to the shipped file or folder. The case's own files are left out, so that
// writing them never goes through a link into the shipped content.
void MirrorPack(const std::filesystem::path& shipped, const std::filesystem::path& mirror,
                const std::vector<std::filesystem::path>& written) {
    // Makes a single level, so the parent must exist already; the recursion keeps to this by
    // creating each folder before it goes into it.
    std::filesystem::create_directory(mirror);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const std::filesystem::path name = entry.path().filename();
        // The case's paths below this entry, relative to it. For "scenes/ExampleScene.json" the
        // entry "scenes" collects "ExampleScene.json" and becomes a real folder with links to its
        // other files, while an untouched folder such as "localization" becomes one link.
        std::vector<std::filesystem::path> inside;
        bool isWritten = false;
        for (const auto& path : written) {
            // Compares the first component alone: a path starting with another name belongs to
            // another entry.
            if (path.empty() || *path.begin() != name) continue;
            // Strips that first component. A path that consists of nothing else comes out as ".",
            // which means that the entry is itself one of the case's files.
            const std::filesystem::path rest = path.lexically_relative(name);
            if (rest == ".")
                isWritten = true;
            else
                inside.push_back(rest);
        }
        if (isWritten) continue;
        // A folder that will receive a file must be real, even if the file is new to the pack,
        // because a linked folder would pass the write on to its target.
        if (!inside.empty() && entry.is_directory())
            MirrorPack(entry.path(), mirror / name, inside);
        else
            std::filesystem::create_symlink(entry.path(), mirror / name);
    }
}

// Builds a private pack for each case in the constructor and deletes it in the destructor. The
// test body calls Load() once and then reads the errors collected in log_.
class HostileContent : public ::testing::TestWithParam<HostileFile> {
protected:
    HostileContent() : capture_(log_, true) {
        std::random_device device;
        // Two random numbers keep test processes that run side by side out of each other's
        // folders.
        pack_ = std::filesystem::temp_directory_path() /
                ("hf-hostile-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(pack_);
        std::vector<std::filesystem::path> written;
        // The paths must be known before mirroring, which leaves these files out; the loop further
        // down then writes them as real files.
        for (const auto& file : GetParam().files) written.emplace_back(file.first);
        MirrorPack(HF_CONTENT_DIR, pack_ / "content", written);
        std::filesystem::create_directories(pack_ / "data");
        for (const auto& [path, text] : GetParam().files) {
            const auto file = pack_ / "content" / path;
            // Needed for a file whose folder the mirror doesn't have; for an existing folder it
            // does nothing.
            std::filesystem::create_directories(file.parent_path());
            // Binary mode keeps line ends and ill-formed bytes exactly as the case gives them, and
            // the expected columns depend on that.
            std::ofstream(file, std::ios::binary) << text();
        }
    }
    ~HostileContent() override {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do. remove_all deletes links and not what they point to, so the shipped content
        // stays.
        std::error_code error;
        std::filesystem::remove_all(pack_, error);
    }

    // Runs the case's loader; every failure must come back as a log line or a FormatError.
    void Load() {
        const HostileFile& c = GetParam();
        // These settings are read without an engine. The FormatError is logged here so that the
        // test body can check it like the errors of the other loaders; an exception of another
        // type isn't caught and fails the test.
        if (c.loader == Loader::AppSettings) {
            try {
                AppInfo::Load(pack_ / "content/settings/app.json");
                ADD_FAILURE() << "no error";
            } catch (const FormatError& error) {
                Log::Error(error.what());
            }
            return;
        }
        EngineOptions options;
        options.contentDir = pack_ / "content";
        options.dataDir = pack_ / "data";
        // For the EngineStart cases this line is the whole test: a bad build list or table must be
        // logged without the constructor throwing.
        Engine engine(std::move(options));
        // The scene cases name "Tests.Engine.Door"; unregistered, it would be reported as an
        // unknown component before its bad field was looked at.
        RegisterTestComponents();
        if (c.loader == Loader::Scene) {
            AsyncOperation* op = SceneManager::LoadSceneAsync("ExampleScene");
            // A failed ASSERT leaves Load() alone, not the test, so the body still goes on to look
            // at the log.
            ASSERT_NE(op, nullptr);
            // Even a scene that can't be loaded has to complete its operation, or a caller waiting
            // for isDone would hang.
            EXPECT_TRUE(engine.RunUntil([op] { return op->isDone; }, 10));
        }
        engine.Quit();
    }

    // Must be declared before capture_: members are built in this order and destroyed in reverse,
    // so the sink exists for as long as the capture refers to it.
    MemoryLogSink log_;

private:
    ScopedLogSink capture_;
    std::filesystem::path pack_;
};

TEST_P(HostileContent, EndsInAnErrorNamingFileRowAndField) {
    Load();
    const auto errors = log_.Errors();
    ASSERT_FALSE(errors.empty()) << "no error logged";
    bool found = false;
    for (const auto& entry : errors) {
        // The parts have to occur together in one message; spread over two log lines they don't
        // count. One matching message is enough, and further errors are allowed.
        bool all = true;
        for (const std::string& part : GetParam().error) all = all && entry.message.find(part) != std::string::npos;
        found = found || all;
        // The JSON library starts its own exception texts with this prefix, and it should not show
        // through in a message meant for people. This and the next two checks apply to each logged
        // error, not just to the expected one.
        EXPECT_EQ(entry.message.find("json.exception"), std::string::npos) << entry.message;
        // Keeps a loader from echoing its input, which runs to hundreds of thousands of characters
        // in the largest cases.
        EXPECT_LT(entry.message.size(), 600u) << "an error line stays readable";
        // Quoting a piece of a file with ill-formed text, such as the single byte FF, must not
        // make the log line ill-formed too.
        EXPECT_TRUE(Utf8::IsValid(entry.message)) << entry.message;
    }
    // Lists what was logged instead, so that a changed wording can be seen from the test output.
    if (!found)
        for (const auto& entry : errors) ADD_FAILURE() << "not the expected error: " << entry.message;
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Pack, HostileContent, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileFile>& param) { return param.param.name; });

}  // namespace
}  // namespace platform::testing
