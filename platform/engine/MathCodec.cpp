#include "platform/engine/MathCodec.h"

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/codec/JsonRecord.h"
#include "platform/engine/math/ColorUtility.h"

namespace platform {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Reads the named members (object form) or the first values of an array, each
// into its float; an array needs at least `required` numbers.
template <std::size_t N>
void ReadFloats(const OrderedJson& in, const std::array<std::string_view, N>& names, const std::array<float*, N>& into,
                std::size_t required, std::string_view form, JsonReadContext& context) {
    if (in.is_array()) {
        if (in.size() < required || in.size() > N)
            context.Fail("expected " + std::string(form) + ", found an array of " + std::to_string(in.size()));
        for (std::size_t i = 0; i < in.size(); ++i) {
            JsonReadContext::Scope scope(context, i);
            detail::ReadJsonFloat(in[i], *into[i], context);
        }
        return;
    }
    if (!in.is_object()) detail::FailJsonKind(in, form, context);
    for (std::size_t i = 0; i < N; ++i) {
        auto member = in.find(std::string(names[i]));
        if (member == in.end()) continue;
        JsonReadContext::Scope scope(context, names[i]);
        detail::ReadJsonFloat(*member, *into[i], context);
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        bool known = false;
        for (auto name : names) known = known || it.key() == name;
        if (!known) context.NoteUnknownMember(it.key());
    }
}

template <std::size_t N>
void WriteFloats(OrderedJson& out, const std::array<std::string_view, N>& names, const std::array<float, N>& values) {
    out = OrderedJson::object();
    for (std::size_t i = 0; i < N; ++i) detail::WriteJsonFloat(out[std::string(names[i])], values[i]);
}

constexpr std::array<std::string_view, 2> kXY{"x", "y"};
constexpr std::array<std::string_view, 3> kXYZ{"x", "y", "z"};
constexpr std::array<std::string_view, 4> kXYZW{"x", "y", "z", "w"};
constexpr std::array<std::string_view, 4> kRGBA{"r", "g", "b", "a"};
constexpr std::array<std::string_view, 4> kRect{"x", "y", "width", "height"};

}  // namespace

void JsonCodec<Vector2>::Write(OrderedJson& out, const Vector2& v) {
    WriteFloats(out, kXY, std::array<float, 2>{v.x, v.y});
}
void JsonCodec<Vector2>::Read(const OrderedJson& in, Vector2& v, JsonReadContext& context) {
    Vector2 read = v;
    ReadFloats(in, kXY, std::array<float*, 2>{&read.x, &read.y}, 2, "a Vector2 ({\"x\",\"y\"} or [x, y])", context);
    v = read;
}

void JsonCodec<Vector3>::Write(OrderedJson& out, const Vector3& v) {
    WriteFloats(out, kXYZ, std::array<float, 3>{v.x, v.y, v.z});
}
void JsonCodec<Vector3>::Read(const OrderedJson& in, Vector3& v, JsonReadContext& context) {
    Vector3 read = v;
    ReadFloats(in, kXYZ, std::array<float*, 3>{&read.x, &read.y, &read.z}, 3,
               "a Vector3 ({\"x\",\"y\",\"z\"} or [x, y, z])", context);
    v = read;
}

void JsonCodec<Vector4>::Write(OrderedJson& out, const Vector4& v) {
    WriteFloats(out, kXYZW, std::array<float, 4>{v.x, v.y, v.z, v.w});
}
void JsonCodec<Vector4>::Read(const OrderedJson& in, Vector4& v, JsonReadContext& context) {
    Vector4 read = v;
    ReadFloats(in, kXYZW, std::array<float*, 4>{&read.x, &read.y, &read.z, &read.w}, 4,
               "a Vector4 ({\"x\",\"y\",\"z\",\"w\"} or [x, y, z, w])", context);
    v = read;
}

void JsonCodec<Quaternion>::Write(OrderedJson& out, const Quaternion& q) {
    WriteFloats(out, kXYZW, std::array<float, 4>{q.x, q.y, q.z, q.w});
}
void JsonCodec<Quaternion>::Read(const OrderedJson& in, Quaternion& q, JsonReadContext& context) {
    constexpr std::string_view form =
        "a rotation ({\"x\",\"y\",\"z\",\"w\"}, [x, y, z, w] or Euler degrees {\"x\",\"y\",\"z\"}, [x, y, z])";
    bool euler = (in.is_object() && !in.contains("w")) || (in.is_array() && in.size() == 3);
    if (euler) {
        Vector3 angles = in.is_object() ? q.EulerAngles() : Vector3::Zero();
        ReadFloats(in, kXYZ, std::array<float*, 3>{&angles.x, &angles.y, &angles.z}, 3, form, context);
        q = Quaternion::Euler(angles);
        return;
    }
    Quaternion read = q;
    ReadFloats(in, kXYZW, std::array<float*, 4>{&read.x, &read.y, &read.z, &read.w}, 4, form, context);
    q = read;
}

void JsonCodec<Color>::Write(OrderedJson& out, const Color& c) {
    WriteFloats(out, kRGBA, std::array<float, 4>{c.r, c.g, c.b, c.a});
}
void JsonCodec<Color>::Read(const OrderedJson& in, Color& c, JsonReadContext& context) {
    if (in.is_string()) {
        Color parsed = c;
        if (!ColorUtility::TryParseHtmlString(in.get<std::string>(), parsed))
            context.Fail("'" + in.get<std::string>() + "' is not an HTML colour");
        c = parsed;
        return;
    }
    Color read = c;
    ReadFloats(in, kRGBA, std::array<float*, 4>{&read.r, &read.g, &read.b, &read.a}, 3,
               "a Color ({\"r\",\"g\",\"b\",\"a\"}, [r, g, b, a] or HTML text)", context);
    c = read;
}

void JsonCodec<Bounds>::Write(OrderedJson& out, const Bounds& b) {
    out = OrderedJson::object();
    JsonCodec<Vector3>::Write(out["center"], b.Center());
    JsonCodec<Vector3>::Write(out["size"], b.Size());
}
void JsonCodec<Bounds>::Read(const OrderedJson& in, Bounds& b, JsonReadContext& context) {
    if (!in.is_object()) detail::FailJsonKind(in, "Bounds ({\"center\": Vector3, \"size\": Vector3})", context);
    Vector3 center = b.Center();
    Vector3 size = b.Size();
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (it.key() != "center" && it.key() != "size") {
            context.NoteUnknownMember(it.key());
            continue;
        }
        JsonReadContext::Scope scope(context, it.key());
        JsonCodec<Vector3>::Read(*it, it.key() == "center" ? center : size, context);
    }
    b = Bounds(center, size);
}

void JsonCodec<Rect>::Write(OrderedJson& out, const Rect& r) {
    WriteFloats(out, kRect, std::array<float, 4>{r.x, r.y, r.width, r.height});
}
void JsonCodec<Rect>::Read(const OrderedJson& in, Rect& r, JsonReadContext& context) {
    Rect read = r;
    ReadFloats(in, kRect, std::array<float*, 4>{&read.x, &read.y, &read.width, &read.height}, 4,
               "a Rect ({\"x\",\"y\",\"width\",\"height\"} or [x, y, width, height])", context);
    r = read;
}

}  // namespace platform
