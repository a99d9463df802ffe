// The fixed-key JSON forms of the motion and localized clip records: the
// cross-fade left out, a missing key failing only its member, and a motion
// without a clip.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/serialization/DirectConverters.h"
#include "ui/general/serialization/JsonSerializer.h"

namespace convertertest {
namespace {

using game::audio::LocalizedAudioClipInfo;
using game::general::JsonSerializer;
using game::general::MotionInfo;
using game::general::ObjectReferenceList;

// The clip lives in the fixture, so a test can compare the reference it reads back with the clip's
// own address.
class DirectConverters : public platform::testing::TestWorld {
protected:
    platform::AnimationClip wave{"Wave", 1.0f, false};
};

TEST_F(DirectConverters, MotionKeepsClipAndSpeedButNotTheCrossFade) {
    MotionInfo motion;
    motion.motion = &wave;
    motion.speed = 2;
    motion.crossFade = true;
    motion.crossFadeTime = 1.5f;
    ObjectReferenceList list;
    // The clip goes into the list and the JSON holds its index there, 0. The speed is written as
    // 2.0 although it was set from a whole number.
    const auto json = JsonSerializer::Serialize(motion, &list);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, R"({"motion":0,"speed":2.0})");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), &wave);

    MotionInfo read;
    // Set beforehand to show that a read does not keep the target's old cross-fade: the JSON has
    // no such key, and the record ends with the default values, false and 0.3.
    read.crossFade = true;
    ASSERT_TRUE(JsonSerializer::DeserializeTo(read, *json, &list));
    EXPECT_EQ(read.motion.Get(), &wave);
    EXPECT_FLOAT_EQ(read.speed, 2);
    EXPECT_FALSE(read.crossFade);
    EXPECT_FLOAT_EQ(read.crossFadeTime, 0.3f);
}

// The converter is called directly first, where the other three members are still filled after the
// failure, and then through the serializer, where the same data changes nothing in the caller's
// record.
TEST_F(DirectConverters, AMissingPitchFailsThatMemberAloneAndTheCallerKeepsItsRecord) {
    const auto data = nlohmann::ordered_json::parse(R"({"audioClip":{"key":"Sounds/Door"},"volume":0.5,"loop":true})");
    LocalizedAudioClipInfo info = game::general::Tessary_General_LocalizedAudioClipInfo_DirectConverter::CreateInstance();
    const auto result = game::general::Tessary_General_LocalizedAudioClipInfo_DirectConverter::DoDeserialize(data, info);
    EXPECT_FALSE(result.Succeeded);
    ASSERT_EQ(result.Messages.size(), 1u);
    EXPECT_NE(result.Messages[0].find("'pitch'"), std::string::npos) << result.Messages[0];
    // The pitch is 0 here, while a default-constructed record has 1, as the kept record below
    // shows. A caller that went on after the failure would therefore not get the usual pitch.
    EXPECT_FLOAT_EQ(info.pitch, 0);
    EXPECT_EQ(info.audioClip.Key(), "Sounds/Door");
    EXPECT_FLOAT_EQ(info.volume, 0.5f);
    EXPECT_TRUE(info.loop);

    // Through the serializer the read fails as a whole: the caller's record stays as it was.
    ExpectError("Couldn't deserialize type value");
    LocalizedAudioClipInfo kept;
    kept.volume = 0.25f;
    // The data holds a volume of 0.5, so the 0.25 that remains shows that even the members that
    // could be read were not copied to the caller.
    EXPECT_FALSE(JsonSerializer::DeserializeTo(kept, data.dump()));
    EXPECT_FLOAT_EQ(kept.volume, 0.25f);
    EXPECT_FLOAT_EQ(kept.pitch, 1);
    EXPECT_TRUE(log.Contains("member 'pitch' is missing"));

    // Written, the four keys come in their order.
    const auto json = JsonSerializer::Serialize(info);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, R"({"audioClip":{"key":"Sounds/Door"},"volume":0.5,"pitch":0.0,"loop":true})");
}

TEST_F(DirectConverters, AMotionWithoutAClipWritesANoneReferenceAndReadsBackNone) {
    MotionInfo motion;
    // No list is passed: a reference to nothing is written as null and needs no index.
    const auto json = JsonSerializer::Serialize(motion);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, R"({"motion":null,"speed":1.0})");
    MotionInfo read;
    // Starts with a clip, so the empty reference afterwards must come from the null that was read
    // and not from a fresh record.
    read.motion = &wave;
    ASSERT_TRUE(JsonSerializer::DeserializeTo(read, *json));
    EXPECT_EQ(read.motion.Get(), nullptr);
}

}  // namespace
}  // namespace convertertest
