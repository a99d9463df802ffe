// The one-pass reading of a controller against the JSON tree reading: the same
// controller from every text it takes, and the tree's answer for every text it
// gives up on.

#include "platform/animation/detail/ControllerReadings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "tests/SourcePaths.h"

namespace platform {
namespace {

using detail::ControllerReadings;

// Bit for bit, so that 0 and -0 differ.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Compares two event arguments, type first. A failed ASSERT in a helper like this leaves the
// helper only, and the calling test goes on.
void ExpectSameArg(const MessageArg& a, const MessageArg& b) {
    // Must come before the values: std::get<float> on b throws if b holds another type.
    ASSERT_EQ(a.index(), b.index());
    // Floats go by their bits because == on the variant would accept 0 for -0 and refuse a NaN
    // equal to itself.
    if (const float* f = std::get_if<float>(&a)) {
        EXPECT_EQ(Bits(*f), Bits(std::get<float>(b)));
    } else {
        EXPECT_TRUE(a == b);
    }
}

// Compares two clips, either of which may be null. The bases are the instance ids of the owning
// controllers, which differ between the two readings, so clip ids are compared as distances: clip
// 12 of controller 10 matches clip 22 of controller 20.
void ExpectSameClip(const AnimationClip* a, const AnimationClip* b, int aBase, int bBase) {
    // Fails if just one is null. After it, the test of a alone covers both.
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    EXPECT_EQ(a->Name(), b->Name());
    EXPECT_EQ(Bits(a->length), Bits(b->length));
    EXPECT_EQ(a->loop, b->loop);
    // Made in the same order after their controller.
    EXPECT_EQ(a->GetInstanceID() - aBase, b->GetInstanceID() - bBase);
    // Sizes are asserted before the loop because it indexes b by a's count.
    ASSERT_EQ(a->events.size(), b->events.size());
    for (std::size_t i = 0; i < a->events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(Bits(a->events[i].time), Bits(b->events[i].time));
        EXPECT_EQ(a->events[i].function, b->events[i].function);
        ExpectSameArg(a->events[i].arg, b->events[i].arg);
    }
}

// Everything a caller can see of a controller.
void ExpectSame(const AnimatorController& a, const AnimatorController& b) {
    // The lists are compared by position, so both readings must also keep the same order. Each
    // size check is an ASSERT that protects the indexing after it.
    EXPECT_EQ(a.Name(), b.Name());
    ASSERT_EQ(a.Parameters().size(), b.Parameters().size());
    for (std::size_t i = 0; i < a.Parameters().size(); ++i) {
        const AnimatorControllerParameter &p = a.Parameters()[i], &q = b.Parameters()[i];
        SCOPED_TRACE("parameter " + p.name);
        EXPECT_EQ(p.name, q.name);
        EXPECT_EQ(p.nameHash, q.nameHash);
        EXPECT_EQ(p.type, q.type);
        EXPECT_EQ(Bits(p.defaultFloat), Bits(q.defaultFloat));
        EXPECT_EQ(p.defaultInt, q.defaultInt);
        EXPECT_EQ(p.defaultBool, q.defaultBool);
        // Looks the hash up in both controllers, which covers the lookup as well as the list it
        // leads to.
        EXPECT_EQ(a.FindParameter(p.nameHash), b.FindParameter(p.nameHash));
    }
    ASSERT_EQ(a.States().size(), b.States().size());
    for (std::size_t i = 0; i < a.States().size(); ++i) {
        const AnimatorState &s = a.States()[i], &t = b.States()[i];
        // Adds the state's name to any failure below it, including those reported from
        // ExpectSameClip.
        SCOPED_TRACE("state " + s.name);
        EXPECT_EQ(s.name, t.name);
        EXPECT_EQ(s.nameHash, t.nameHash);
        EXPECT_EQ(s.fullPathHash, t.fullPathHash);
        EXPECT_EQ(s.tag, t.tag);
        EXPECT_EQ(s.tagHash, t.tagHash);
        EXPECT_EQ(Bits(s.speed), Bits(t.speed));
        // A state can be found by its short name and by its path with the layer, as in "A" and
        // "Base Layer.A", so both hashes are tried.
        EXPECT_EQ(a.FindState(s.nameHash), b.FindState(s.nameHash));
        EXPECT_EQ(a.FindState(s.fullPathHash), b.FindState(s.fullPathHash));
        // Compares the transitions that leave state i, which the flat list further down does not
        // show by itself.
        EXPECT_EQ(a.TransitionsFrom(static_cast<int>(i)), b.TransitionsFrom(static_cast<int>(i)));
        ExpectSameClip(s.clip.get(), t.clip.get(), a.GetInstanceID(), b.GetInstanceID());
    }
    EXPECT_EQ(a.DefaultState(), b.DefaultState());
    EXPECT_EQ(a.AnyStateTransitionCount(), b.AnyStateTransitionCount());
    ASSERT_EQ(a.Transitions().size(), b.Transitions().size());
    for (std::size_t i = 0; i < a.Transitions().size(); ++i) {
        const AnimatorTransition &s = a.Transitions()[i], &t = b.Transitions()[i];
        SCOPED_TRACE("transition " + std::to_string(i));
        EXPECT_EQ(s.from, t.from);
        EXPECT_EQ(s.to, t.to);
        // An EXPECT, so the run goes on after a mismatch; the test for both values below keeps the
        // dereference valid in that case.
        EXPECT_EQ(s.exitTime.has_value(), t.exitTime.has_value());
        if (s.exitTime && t.exitTime) {
            EXPECT_EQ(Bits(*s.exitTime), Bits(*t.exitTime));
        }
        EXPECT_EQ(Bits(s.duration), Bits(t.duration));
        EXPECT_EQ(s.canTransitionToSelf, t.canTransitionToSelf);
        ASSERT_EQ(s.conditions.size(), t.conditions.size());
        for (std::size_t k = 0; k < s.conditions.size(); ++k) {
            // Conditions are compared in order, with the threshold by its bits as for the other
            // floats.
            EXPECT_EQ(s.conditions[k].parameter, t.conditions[k].parameter);
            EXPECT_EQ(s.conditions[k].mode, t.conditions[k].mode);
            EXPECT_EQ(Bits(s.conditions[k].threshold), Bits(t.conditions[k].threshold));
        }
    }
}

// Returns the file's bytes unchanged; binary mode keeps line ends as they are. A file that cannot
// be opened gives an empty string, which Plain turns down, so the caller's ASSERT reports it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ControllerReadings, TheShippedControllersReadInOnePassAsTheirJsonTree) {
    int files = 0;
    // The order of a directory listing is unspecified, which is why each file is named in the
    // trace and no order is relied on.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HF_CONTENT_DIR) + "/resources")) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".controller.json")) continue;
        SCOPED_TRACE(file);
        ++files;
        const std::string text = ReadFile(entry.path());
        // The file name is handed to both readings as the controller's name, since ExpectSame
        // compares names too.
        auto plain = ControllerReadings::Plain(text, file);
        // Null means that Plain gave up. That is a proper answer for odd texts but a failure here,
        // and the next line dereferences the result.
        ASSERT_NE(plain, nullptr) << "the game's files have the plain shape";
        ExpectSame(*plain, *ControllerReadings::Tree(text, file));
    }
    // Without this count the test would pass on a folder that holds no controllers.
    EXPECT_GT(files, 0) << "no controllers found";
}

// Texts of the plain shape in less usual spellings.
TEST(ControllerReadings, OddButPlainTextsReadAsTheirJsonTree) {
    // Ordinary literals are joined to the raw ones where a real tab, line end or UTF-8 byte is
    // needed, because a raw string would keep the backslash as text. In the numbers case 16777217
    // is 2^24 + 1, which a float cannot hold and rounds to 16777216. That case also lists its
    // events out of time order with two at time 3, so both readings must agree on the order they
    // end in.
    const char* cases[] = {
        // Members in any order: transitions before the states they name.
        R"({"transitions": [{"conditions": [{"threshold": 2.5, "mode": "Greater", "parameter": "F"}],
                             "to": "Base Layer.B", "from": "A", "duration": 0.25}],
            "defaultState": "B", "states": [{"clip": {"length": 1}, "name": "A"}, {"name": "B", "speed": -2}],
            "parameters": [{"default": 3, "type": "Float", "name": "F"}]})",
        // Escapes, UTF-8, an empty tag, a clip named empty or after its state, names in any case.
        R"({"parameters": [{"name": "Go\"\\\/\n", "type": "trigger", "default": true},)" "\n\t"
        R"({"name": "B", "type": "bool", "default": false}],)" "\r\n"
        R"("states": [{"name": "Stra)" "\xc3\x9f" R"(e", "tag": "", "clip": {"name": ""}},)"
        R"( {"name": "Run", "tag": "move", "clip": {"loop": true, "length": 0.5}}],)"
        R"("transitions": [{"from": "Any", "to": "Run", "canTransitionToSelf": true, "conditions": [)"
        R"({"parameter": "Go\"\\/\n", "mode": "if"}, {"parameter": "B", "mode": "IfNot"}]}]} )" "\n",
        // Numbers: whole ones become floats as whole numbers, -0 is 0 but -0.0 is not.
        R"({"parameters": [{"name": "I", "type": "Int", "default": -7}, {"name": "Z", "type": "Float", "default": -0},
                           {"name": "N", "type": "Float", "default": -0.0},
                           {"name": "E", "type": "Float", "default": 2E+1}],
            "states": [{"name": "A", "speed": 1e-3, "clip": {"length": 16777217,
                "events": [{"time": 3, "function": "Late", "arg": -7.5}, {"function": "First", "arg": null},
                           {"time": 3, "function": "Tie", "arg": "text"}, {"time": 0.1, "function": "I", "arg": 7},
                           {"time": 0.2, "function": "B", "arg": false}]}}],
            "transitions": [{"from": "A", "to": "A", "exitTime": 0.9, "conditions": [],
                             "duration": 0}, {"from": "Any", "to": "A", "exitTime": 0,
                             "conditions": [{"parameter": "I", "mode": "NotEqual", "threshold": -1}]}]})",
        R"({"parameters": [], "states": [{"name": "Only"}], "transitions": []})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto plain = ControllerReadings::Plain(text, "Odd");
        // Stops before the dereference. These texts are meant to be taken in one pass, so giving
        // up is an error even though the tree could read them.
        ASSERT_NE(plain, nullptr);
        ExpectSame(*plain, *ControllerReadings::Tree(text, "Odd"));
    }
}

// What a reading gives: the controller, or the message of what it threw.
struct Outcome {
    // Stays null when the reading threw.
    std::unique_ptr<AnimatorController> controller;
    // Stays empty when the reading returned, so comparing two of these also tells success from
    // failure.
    std::string error;
};

// Runs read and turns a thrown std::exception into its message, so that two readings can be
// compared whether they succeed or fail. An exception of another type passes through and fails the
// test.
template <class Read>
Outcome Attempt(Read&& read) {
    // Declared outside the try so that the handler can fill it. If read throws, the assignment to
    // controller never happens.
    Outcome outcome;
    try {
        outcome.controller = read();
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// The one-pass reading gives up, making no object, and FromJson answers as the
// tree does: the same error, or the same controller where the tree reads it.
TEST(ControllerReadings, EveryOtherTextIsLeftToTheJsonTree) {
    // The smallest states list that makes a valid controller. Spliced into a case, it leaves the
    // other part of the text as the reason for giving up.
    const std::string a = R"("states": [{"name": "A"}])";
    // Strings and not char pointers, since many cases are put together with +. Some sit right at a
    // limit: 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, and 2147483648 is one
    // more than the largest 32-bit int. The bytes \xc3 alone and \xed\xa0\x80 are not valid UTF-8:
    // a lead byte without its continuation, and an encoded surrogate.
    const std::string cases[] = {
        // Not JSON.
        "",
        "{",
        "[]",
        "{" + a + "} x",
        "{" + a + ",}",
        R"({"states": [{"name": "A"},]})",
        R"({"states": [{"name": "A", "speed": 01}]})",
        R"({"states": [{"name": "A", "speed": 1.}]})",
        R"({"states": [{"name": "A", "speed": .5}]})",
        R"({"states": [{"name": "A", "speed": +1}]})",
        R"({"states": [{"name": "A", "speed": 1e999}]})",
        "{\"states\": [{\"name\": \"A\tB\"}]}",
        "{\"states\": [{\"name\": \"\xc3\"}]}",
        "{\"states\": [{\"name\": \"\xed\xa0\x80\"}]}",
        R"({"states": [{"name": "A\q"}]})",
        R"({"states": [{"name": "A", "tag": tru}]})",
        // JSON the tree reads, but not in the plain spelling.
        "\xef\xbb\xbf{" + a + "}",
        R"({"states": [{"name": "\u00e9"}]})",
        R"({"states": [{"n\u0061me": "A"}]})",
        "{" + a + R"(, "states": [{"name": "B"}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "length": 2}}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"function": "F", "note": 1}]}}]})",
        R"({"parameters": [{"name": "I", "type": "Int", "default": 4294967297}], )" + a + "}",
        R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"function": "F", "arg": 2147483648}]}}]})",
        // Controllers the tree turns down.
        R"({"states": []})",
        R"({"parameters": []})",
        "{" + a + R"(, "colour": 1})",
        R"({"states": [{"name": "A", "colour": 1}]})",
        R"({"states": [{"name": ""}]})",
        R"({"states": [{"name": "A", "tag": 1}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A"}, {"name": "Base Layer.A"}]})",
        "{" + a + R"(, "defaultState": "B"})",
        R"({"parameters": [{"name": "P", "type": "Vector"}], )" + a + "}",
        R"({"parameters": [{"type": "Bool"}], )" + a + "}",
        R"({"parameters": [{"name": "P", "type": "Int", "default": 1.0}], )" + a + "}",
        R"({"parameters": [{"name": "P", "type": "Float", "default": true}], )" + a + "}",
        R"({"parameters": [{"name": "P", "type": "Bool", "default": 0}], )" + a + "}",
        R"({"parameters": [{"name": "P", "type": "Bool"}, {"name": "P", "type": "Int"}], )" + a + "}",
        R"({"states": [{"name": "A", "clip": {"length": -1}}]})",
        R"({"states": [{"name": "A", "clip": {"loop": 1}}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 2, "function": "F"}]}}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": -1, "function": "F"}]}}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 0}]}}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"function": "F", "arg": [1]}]}}]})",
        "{" + a + R"(, "transitions": [{"from": "A", "to": "A"}]})",
        "{" + a + R"(, "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
        "{" + a + R"(, "transitions": [{"from": "Z", "to": "A", "exitTime": 1}]})",
        "{" + a + R"(, "transitions": [{"to": "A", "exitTime": 1}]})",
        "{" + a + R"(, "transitions": [{"from": "A", "to": "A", "exitTime": 1, "duration": -0.5}]})",
        "{" + a + R"(, "transitions": [{"from": "A", "to": "A", "exitTime": 1, "canTransitionToSelf": 1}]})",
        "{" + a +
            R"(, "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
        R"({"parameters": [{"name": "F", "type": "Float"}], )" + a +
            R"(, "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]})",
        R"({"parameters": [{"name": "F", "type": "Float"}], )" + a +
            R"(, "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "F", "mode": "Above"}]}]})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A throwaway clip, made to read the current instance id. No other object may be created
        // between here and the second throwaway clip, or the count is off.
        const int before = AnimationClip().GetInstanceID();
        EXPECT_TRUE(ControllerReadings::Plain(text, "Odd") == nullptr) << "taken in one pass";
        // If the first clip got 40, this one must get 41. An object that Plain made and dropped
        // would have taken 41 and pushed this one to 42.
        EXPECT_EQ(AnimationClip().GetInstanceID(), before + 1) << "made objects it then threw away";

        // FromJson is the entry callers use, so this shows that it falls back when the one-pass
        // reading gives up.
        const Outcome read = Attempt([&] { return AnimatorController::FromJson(text, "Odd"); });
        const Outcome tree = Attempt([&] { return ControllerReadings::Tree(text, "Odd"); });
        // Also holds when both succeed, as both messages are then empty.
        EXPECT_EQ(read.error, tree.error);
        // For the texts the tree turns down both are null. One null and one controller stops the
        // test before the dereference below.
        ASSERT_EQ(read.controller == nullptr, tree.controller == nullptr);
        if (read.controller) ExpectSame(*read.controller, *tree.controller);
    }
}

}  // namespace
}  // namespace platform
