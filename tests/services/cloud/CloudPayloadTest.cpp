// The payload's byte format: the compressed layering, read back, and plain
// JSON accepted.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "services/cloud/CompressedJsonCloudSerializer.h"
#include "services/cloud/GameSnapshot.h"
#include "tests/services/cloud/CloudSyncWorld.h"

namespace services::testing {
namespace {

std::string Text(std::span<const std::byte> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
std::vector<std::byte> Bytes(std::string_view text) {
    const auto* begin = reinterpret_cast<const std::byte*>(text.data());
    return std::vector<std::byte>(begin, begin + text.size());
}
// One compressed layer undone: Base64 text of a zlib stream.
std::string Unpack(std::string_view text) {
    const auto inflated = platform::Zlib::Decompress(platform::Base64::Decode(text));
    EXPECT_TRUE(inflated.has_value());
    return inflated ? Text(*inflated) : std::string();
}

TEST(CloudPayload, TwoTypesInTheCompressedLayeringReadBack) {
    const CompressedJsonCloudSerializer serializer(1);
    CloudSnapshot snapshot;
    snapshot.SubSnapshots["Progress"] = serializer.Serialize(ProgressData{7, "north"});
    snapshot.SubSnapshots["Bag"] = serializer.Serialize(BagData{{3, 1}});
    const std::vector<std::byte> payload = serializer.Serialize(snapshot);

    // Outer layer: the snapshot's JSON, each value the Base64 of its bytes.
    const nlohmann::json outer = nlohmann::json::parse(Unpack(Text(payload)));
    ASSERT_TRUE(outer.contains("SubSnapshots"));
    const auto& table = outer["SubSnapshots"];
    ASSERT_EQ(table.size(), 2u);
    // Inner layer: each value's bytes are the Base64 text of the zlib of the JSON.
    EXPECT_EQ(Unpack(Text(platform::Base64::Decode(table["Progress"].get<std::string>()))),
              R"({"level":7,"name":"north"})");
    EXPECT_EQ(Unpack(Text(platform::Base64::Decode(table["Bag"].get<std::string>()))), R"({"items":[3,1]})");

    const auto read = serializer.Deserialize<CloudSnapshot>(payload);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->SubSnapshots, snapshot.SubSnapshots);
    EXPECT_EQ(*serializer.Deserialize<ProgressData>(read->SubSnapshots["Progress"]), (ProgressData{7, "north"}));
}

// A small payload that inflates past the bound is refused once it gets there, naming why.
TEST(CloudPayload, APayloadThatInflatesPastTheBoundIsRefused) {
    const CompressedJsonCloudSerializer serializer;
    const std::vector<std::byte> zeros(CompressedJsonCloudSerializer::kMaxInflatedBytes + 1);
    const std::string bomb = platform::Base64::Encode(platform::Zlib::Compress(zeros, 1));
    ASSERT_LT(bomb.size(), std::size_t{1} << 20);
    try {
        serializer.Deserialize<ProgressData>(Bytes(bomb));
        ADD_FAILURE() << "the payload was read";
    } catch (const platform::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("inflates past 67108864 bytes"), std::string::npos) << error.what();
    }
}

TEST(CloudPayload, PlainJsonIsAcceptedAndNullIsWrittenAsNull) {
    const CompressedJsonCloudSerializer serializer(1);
    EXPECT_EQ(*serializer.Deserialize<ProgressData>(Bytes(R"({"level":3,"name":"plain"})")),
              (ProgressData{3, "plain"}));
    EXPECT_EQ(Unpack(Text(serializer.Serialize(nullptr, framework::DataTypeOf<ProgressData>()))), "null");
    EXPECT_EQ(Text(PlainJsonBytes(nullptr, framework::DataTypeOf<ProgressData>())), "null");
    EXPECT_THROW(serializer.Deserialize<ProgressData>(Bytes("not json")), platform::FormatError);
}

} // namespace
} // namespace services::testing
