/*
 * Decodes vectors, rotations, colours and animation curves from JSON. Vectors, rotations and array
 * colours pass through ReadFloats, which checks the array's length before it reads a number; a
 * curve goes key by key through ReadKey, which hands tangents to ReadTangent. Faults are reported
 * to the DecodeContext at the path of the element concerned, and reading goes on past a bad
 * element so that one load can report several. A value with any fault gives nothing, never a
 * partly filled result.
 */
#include "platform/assets/MathCodecs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/math/Rotation.h"

namespace duel {
namespace {

// An array of exactly `n` numbers (or between minN and n), as floats.
bool ReadFloats(const nlohmann::json& value, std::size_t minN, std::size_t n, float* out,
                DecodeContext& ctx, const char* what) {
    // The length is checked before anything is written, because `out` has room for just n floats.
    // When fewer than n are given, the slots past the array's end keep what the caller put there.
    const bool sizeOk = value.is_array() && value.size() >= minN && value.size() <= n;
    if (!sizeOk) {
        ctx.Error(std::string("expected ") + what + ", got " + JsonText(value));
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Puts the index on the context's path while this element is read, so a bad second number
        // is reported at ".../1" and not at the whole array.
        DecodeContext::PathScope scope(ctx, i);
        if (auto f = FieldCodec<float>::Read(value[i], ctx))
            out[i] = *f;
        else
            ok = false;
    }
    return ok;
}

// JSON has no literal for infinity, so a step tangent is written as text. Any other text falls
// through both tests to the error at the end.
std::optional<float> ReadTangent(const nlohmann::json& value, DecodeContext& ctx) {
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    if (value.is_number()) return FieldCodec<float>::Read(value, ctx);
    ctx.Error("expected a number, \"inf\" or \"-inf\", got " + JsonText(value));
    return std::nullopt;
}

std::optional<Keyframe> ReadKey(const nlohmann::json& value, DecodeContext& ctx) {
    Keyframe key;
    if (value.is_array()) {
        // Tangents come as a pair in the array form, so three items are refused. The object form
        // may give just one; the other then keeps Keyframe's default.
        if (value.size() != 2 && value.size() != 4) {
            ctx.Error("expected a key [time, value] or [time, value, inTangent, outTangent], got " +
                      JsonText(value));
            return std::nullopt;
        }
        float* slots[] = {&key.time, &key.value};
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            DecodeContext::PathScope scope(ctx, i);
            // Items 0 and 1 must be plain numbers; "inf" is accepted only for items 2 and 3, the
            // tangents.
            auto f = i < 2 ? FieldCodec<float>::Read(value[i], ctx) : ReadTangent(value[i], ctx);
            if (!f) {
                ok = false;
                continue;
            }
            if (i < 2)
                *slots[i] = *f;
            else if (i == 2)
                key.inTangent = *f;
            else
                key.outTangent = *f;
        }
        return ok ? std::optional<Keyframe>(key) : std::nullopt;
    }
    if (!value.is_object()) {
        ctx.Error("expected a key (an array or an object), got " + JsonText(value));
        return std::nullopt;
    }
    bool ok = true;
    // Missing fields are reported at the key's own path, before the loop steps into its members.
    // For {"time": 1, "valu": 2} this reports the missing "value", and the loop below then reports
    // the unknown "valu".
    for (const char* required : {"time", "value"}) {
        if (!value.contains(required)) {
            ctx.Error(std::string("a key needs \"") + required + "\"");
            ok = false;
        }
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        DecodeContext::PathScope scope(ctx, it.key());
        std::optional<float> f;
        if (it.key() == "time" || it.key() == "value")
            f = FieldCodec<float>::Read(*it, ctx);
        else if (it.key() == "inTangent" || it.key() == "outTangent")
            f = ReadTangent(*it, ctx);
        else {
            ctx.Error("unknown key field \"" + it.key() +
                      "\" (expected time, value, inTangent, outTangent)");
            ok = false;
            continue;
        }
        // The codec has already reported this fault, so the key is only marked as failed.
        if (!f) {
            ok = false;
            continue;
        }
        if (it.key() == "time")
            key.time = *f;
        else if (it.key() == "value")
            key.value = *f;
        else if (it.key() == "inTangent")
            key.inTangent = *f;
        else
            key.outTangent = *f;
    }
    return ok ? std::optional<Keyframe>(key) : std::nullopt;
}

}  // namespace

std::optional<glm::vec2> FieldCodec<glm::vec2>::Read(const nlohmann::json& value,
                                                     DecodeContext& ctx) {
    glm::vec2 v{0.f};
    if (!ReadFloats(value, 2, 2, &v.x, ctx, "[x, y]")) return std::nullopt;
    return v;
}

std::optional<glm::vec3> FieldCodec<glm::vec3>::Read(const nlohmann::json& value,
                                                     DecodeContext& ctx) {
    float f[3] = {};
    if (!ReadFloats(value, 3, 3, f, ctx, "[x, y, z]")) return std::nullopt;
    return glm::vec3(f[0], f[1], f[2]);
}

std::optional<glm::vec4> FieldCodec<glm::vec4>::Read(const nlohmann::json& value,
                                                     DecodeContext& ctx) {
    float f[4] = {};
    if (!ReadFloats(value, 4, 4, f, ctx, "[x, y, z, w]")) return std::nullopt;
    return glm::vec4(f[0], f[1], f[2], f[3]);
}

std::optional<glm::quat> FieldCodec<glm::quat>::Read(const nlohmann::json& value,
                                                     DecodeContext& ctx) {
    float f[3] = {};
    if (!ReadFloats(value, 3, 3, f, ctx, "Euler angles in degrees [x, y, z]")) return std::nullopt;
    // Takes three angles, so a quaternion written as four numbers fails the length check above.
    return Euler(f[0], f[1], f[2]);
}

std::optional<Color> FieldCodec<Color>::Read(const nlohmann::json& value, DecodeContext& ctx) {
    if (value.is_string()) {
        if (auto c = Color::FromHex(value.get_ref<const std::string&>())) return c;
        ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonText(value));
        return std::nullopt;
    }
    // Alpha starts at 1 because the array may leave it out: [0.2, 0.4, 0.6] gives an opaque
    // colour.
    float f[4] = {0.f, 0.f, 0.f, 1.f};
    if (!ReadFloats(value, 3, 4, f, ctx, "a colour \"#RRGGBB[AA]\" or [r, g, b, a]"))
        return std::nullopt;
    return Color{f[0], f[1], f[2], f[3]};
}

std::optional<AnimationCurve> FieldCodec<AnimationCurve>::Read(const nlohmann::json& value,
                                                               DecodeContext& ctx) {
    if (!value.is_array()) {
        ctx.Error("expected a curve (an array of keys), got " + JsonText(value));
        return std::nullopt;
    }
    // Keys are handed over in the order of the file. An empty array is no fault here and gives a
    // curve built from no keys.
    std::vector<Keyframe> keys;
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        DecodeContext::PathScope scope(ctx, i);
        if (auto k = ReadKey(value[i], ctx))
            keys.push_back(*k);
        else
            ok = false;
    }
    if (!ok) return std::nullopt;
    return AnimationCurve(std::move(keys));
}

}  // namespace duel
