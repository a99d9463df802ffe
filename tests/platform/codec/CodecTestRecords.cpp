#include "CodecTestRecords.h"

#include <charconv>

#include "platform/codec/JsonRecord.h"

// Item ids are stored as "item:<n>" texts.
template <>
struct platform::JsonCodec<codec_test::ItemId> {
    static void Write(nlohmann::ordered_json& out, const codec_test::ItemId& id) {
        out = "item:" + std::to_string(id.value);
    }
    static void Read(const nlohmann::ordered_json& in, codec_test::ItemId& id, JsonReadContext& context) {
        const std::string text = in.is_string() ? in.get<std::string>() : std::string();
        if (text.rfind("item:", 0) != 0) context.Fail("expected an item id");
        const std::string digits = text.substr(5);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id.value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            throw platform::FormatError("not a number");
        }
    }
};

HF_JSON_INSTANTIATE(codec_test::BalanceRow);
HF_JSON_INSTANTIATE(std::vector<codec_test::BalanceRow>);
HF_JSON_INSTANTIATE(codec_test::Inner);
HF_JSON_INSTANTIATE(codec_test::Everything);
HF_JSON_INSTANTIATE(codec_test::Table);
HF_JSON_INSTANTIATE(codec_test::CaseTwins);
HF_JSON_INSTANTIATE(codec_test::Slots);
HF_JSON_INSTANTIATE(codec_test::Loot);
HF_JSON_INSTANTIATE(codec_test::Stamp);
HF_JSON_INSTANTIATE(codec_test::BossLoot);
HF_JSON_INSTANTIATE(codec_test::FloatBox);
HF_JSON_INSTANTIATE(codec_test::DoubleBox);
HF_JSON_INSTANTIATE(codec_test::IntBox);
HF_JSON_INSTANTIATE(codec_test::Door);
HF_JSON_INSTANTIATE(codec_test::Lock);
HF_JSON_INSTANTIATE(codec_test::Pickup);
HF_JSON_INSTANTIATE(std::map<std::string, int>);
HF_JSON_INSTANTIATE(int);
HF_JSON_INSTANTIATE(float);
