/*
 * Instantiates the JSON support for the framework tests' saved data types and for vectors of their
 * balance rows in this one source, while the header only declares the records.
 */
#include "tests/framework/FrameworkTestRecords.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(frameworktest::WalletData);
HF_JSON_INSTANTIATE(frameworktest::Backpack);
HF_JSON_INSTANTIATE(frameworktest::EmptyState);
HF_JSON_INSTANTIATE(frameworktest::KeyedState);
HF_JSON_INSTANTIATE(std::vector<frameworktest::LootRow>);
HF_JSON_INSTANTIATE(std::vector<frameworktest::RareLootRow>);
HF_JSON_INSTANTIATE(std::vector<frameworktest::PriceRow>);
HF_JSON_INSTANTIATE(std::vector<frameworktest::other::LootRow>);
HF_JSON_INSTANTIATE(std::vector<frameworktest::other::PriceRow>);
