#pragma once
// JSON forms of the engine's value types in component fields of scene and
// prefab files, in the forms the transform uses:
//   Vector2 {"x","y"} or [x, y]; Vector3 {"x","y","z"} or [x, y, z];
//   Vector4 {"x","y","z","w"} or [x, y, z, w];
//   Quaternion {"x","y","z","w"} or [x, y, z, w]; without "w" ({"x","y","z"} or
//     [x, y, z]) the values are Euler angles in degrees;
//   Color {"r","g","b","a"} or [r, g, b(, a)] or HTML text ("#FF8000", "red");
//   Bounds {"center": Vector3, "size": Vector3};
//   Rect {"x","y","width","height"} or [x, y, width, height].
// In the object forms a missing member keeps the field's value (a colour's
// alpha stays as it was). Anything else fails the field with a message naming
// the form that was expected. Writing gives the object forms, floats in their
// shortest text. ComponentRegistration.h includes this header, so that every
// registered component can hold these types.

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/Json.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace platform {

#define HF_MATH_JSON_CODEC(Type)                                                          \
    template <>                                                                           \
    struct JsonCodec<Type> {                                                              \
        static void Write(nlohmann::ordered_json& out, const Type& value);                \
        static void Read(const nlohmann::ordered_json& in, Type& value, JsonReadContext& context); \
    };

HF_MATH_JSON_CODEC(Vector2)
HF_MATH_JSON_CODEC(Vector3)
HF_MATH_JSON_CODEC(Vector4)
HF_MATH_JSON_CODEC(Quaternion)
HF_MATH_JSON_CODEC(Color)
HF_MATH_JSON_CODEC(Bounds)
HF_MATH_JSON_CODEC(Rect)

#undef HF_MATH_JSON_CODEC

}  // namespace platform
