// Clip lengths from file headers, and the errors for files that are not sounds.

#include <cstdint>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/SourcePaths.h"

namespace platform::testing {

namespace {

void Put(std::vector<std::byte>& out, const std::string& text) {
    for (char c : text) out.push_back(static_cast<std::byte>(c));
}

void PutLe(std::vector<std::byte>& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xff));
}

// An Ogg stream: the identification page, and a last page at granule samples.
std::vector<std::byte> Ogg(int channels, std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::byte> out;
    Put(out, "OggS");
    out.resize(26);
    out.push_back(std::byte{1});   // one segment
    out.push_back(std::byte{30});  // of 30 bytes
    out.push_back(std::byte{1});
    Put(out, "vorbis");
    PutLe(out, 0, 4);
    out.push_back(static_cast<std::byte>(channels));
    PutLe(out, rate, 4);
    out.resize(out.size() + 14);
    Put(out, "OggS");
    out.push_back(std::byte{0});
    out.push_back(std::byte{4});
    PutLe(out, samples, 8);
    out.resize(out.size() + 20);
    return out;
}

class AudioPack : public TestWorld {
protected:
    AudioPack() : TestWorld(std::string(HF_TEST_DATA_DIR) + "/audio") {}
};

}  // namespace

TEST_F(AudioPack, WavLoadsWithItsLengthFromTheHeader) {
    AudioClip* beep = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->Name(), "Beep");
    EXPECT_EQ(beep->Frequency(), 8000);
    EXPECT_EQ(beep->Channels(), 1);
    EXPECT_EQ(beep->Samples(), 4000);
    EXPECT_FLOAT_EQ(beep->Length(), 0.5f);
}

TEST(AudioClipHeaders, OggLengthComesFromTheLastGranule) {
    auto bytes = Ogg(2, 44100, 88200);
    auto clip = AudioClip::FromOgg("Theme", bytes);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
}

namespace {
struct BadSound {
    const char* name;
    std::vector<std::byte> bytes;
    bool ogg;
    const char* message;
};
class BadSounds : public ::testing::TestWithParam<BadSound> {};

std::vector<std::byte> Bytes(const std::string& text) {
    std::vector<std::byte> out;
    Put(out, text);
    return out;
}

std::vector<std::byte> WavWithout(const char* missing) {
    std::vector<std::byte> out;
    Put(out, "RIFF");
    PutLe(out, 0, 4);
    Put(out, "WAVE");
    if (std::string(missing) != "fmt ") {
        Put(out, "fmt ");
        PutLe(out, 16, 4);
        PutLe(out, 1, 2);
        PutLe(out, 1, 2);
        PutLe(out, 8000, 4);
        PutLe(out, 16000, 4);
        PutLe(out, 2, 2);
        PutLe(out, 16, 2);
    }
    return out;
}
}  // namespace

TEST_P(BadSounds, NameWhatIsWrong) {
    const BadSound& c = GetParam();
    try {
        if (c.ogg) {
            AudioClip::FromOgg("x", c.bytes);
        } else {
            AudioClip::FromWav("x", c.bytes);
        }
        FAIL() << "read without an error";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSounds,
    ::testing::Values(BadSound{"NotRiff", Bytes("ID3 something long enough"), false, "not a RIFF/WAVE file"},
                      BadSound{"NoFormat", WavWithout("fmt "), false, "no 'fmt ' chunk"},
                      BadSound{"NoData", WavWithout("data"), false, "no 'data' chunk"},
                      BadSound{"NotOgg", Bytes("RIFF and then some bytes here ok"), true, "not an Ogg file"},
                      BadSound{"NotVorbis", [] {
                                   auto b = Ogg(1, 8000, 8000);
                                   b[28] = std::byte{'X'};
                                   return b;
                               }(),
                               true, "no Vorbis identification header"}),
    [](const ::testing::TestParamInfo<BadSound>& param) { return std::string(param.param.name); });

}  // namespace platform::testing
