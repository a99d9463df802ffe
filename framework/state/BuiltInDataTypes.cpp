/*
 * Applies the JSON instantiation macro to the plain integer type that the header names "Int32".
 */
#include "framework/state/BuiltInDataTypes.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::int32_t);
