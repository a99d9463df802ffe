#pragma once
// Type identities for plain values kept as saved data on their own: a model may
// be an IDataHandler<std::int32_t>, stored under "Int32" (a type without a
// namespace is stored under its bare name).

#include <cstdint>

#include "platform/runtime/TypeInfo.h"

// Found through the tag's namespace, as a built-in type has none of its own.
namespace platform::detail {
HF_TYPE(std::int32_t, "Int32", HF_NO_BASES, .module = "Framework")
} // namespace platform::detail
