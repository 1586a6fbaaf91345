/*
 * Turns clip JSON into an immutable AnimationClip and answers track and time lookups on it.
 * LoadFile() reads the text and hands it to Parse(), which settles the clip-wide settings first,
 * then reads each bone's keys with ReadKeys() and makes one curve per axis with BuildCurves().
 * Problems go through one Reader into the caller's error list, so a single run can report several
 * of them. Once the Reader has failed, the result is null, not a partial clip.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/AnimationJson.h"
#include "platform/math/Scalar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace duel {

using animation_json::Index;
using animation_json::Json;
using animation_json::Key;
using animation_json::Reader;

namespace {

// One [time, x, y, z] row of the file, before it is split into a curve per axis.
struct RawKey {
    float time;
    std::array<float, 3> value;
};

// Keys into three curves. Slopes: "linear" takes each span's own slope on both of
// its ends; "smooth" takes the slope between the neighbouring keys (Catmull-Rom
// style), flat at the ends unless the clip loops seamlessly.
void BuildCurves(const std::vector<RawKey>& keys, bool smooth, bool wrapEnds, float length,
                 std::array<AnimationCurve*, 3> curves) {
    const std::size_t n = keys.size();
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<Keyframe> frames(n);
        for (std::size_t i = 0; i < n; ++i) {
            frames[i].time = keys[i].time;
            frames[i].value = keys[i].value[c];
        }
        // Needs b to be a later key than a. ReadKeys() accepts only strictly increasing times, so
        // the divisor is not zero.
        auto slope = [&](std::size_t a, std::size_t b) {
            return (frames[b].value - frames[a].value) / (frames[b].time - frames[a].time);
        };
        for (std::size_t i = 0; i < n; ++i) {
            if (!smooth) {
                // Keys at 0, 1 and 3 seconds with values 0, 2 and 4 give the middle key an
                // incoming slope of 2 and an outgoing slope of 1, a visible corner.
                frames[i].inTangent = i > 0 ? slope(i - 1, i) : 0.f;
                frames[i].outTangent = i + 1 < n ? slope(i, i + 1) : 0.f;
            } else if (i > 0 && i + 1 < n) {
                // One slope on both sides avoids that corner: the same middle key gets (4 - 0) /
                // (3 - 0), about 1.33.
                frames[i].inTangent = frames[i].outTangent = slope(i - 1, i + 1);
            }
        }
        // Needs a key between the two ends. With only two, frames[1] is the last key and frames[n
        // - 2] the first, so neither is a neighbour across the seam.
        if (smooth && wrapEnds && n >= 3) {
            // The key before the seam is keys[n-2] (at length - d), the one after is keys[1].
            const float span = frames[1].time + (length - frames[n - 2].time);
            // For a clip of length 2 with keys at 0, 0.5, 1.5 and 2, span is 0.5 + 0.5 = 1. Values
            // 1 at 0.5 and 3 at 1.5 give a slope of -2, shared by both end keys so the motion does
            // not jerk when the loop restarts.
            const float s = (frames[1].value - frames[n - 2].value) / span;
            frames[0].inTangent = frames[0].outTangent = s;
            frames[n - 1].inTangent = frames[n - 1].outTangent = s;
        }
        *curves[c] = AnimationCurve(std::move(frames));
    }
}

// Appends the rows of one key list to out, which must start empty because the order check looks at
// its last element. A bad key makes the result false but does not end the loop, so later keys are
// still reported.
bool ReadKeys(Reader& r, const Json& value, const std::string& path, float length,
              std::vector<RawKey>& out) {
    if (!r.ExpectArray(value, path)) return false;
    if (value.empty()) {
        r.Fail(path, "needs at least one key");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string keyPath = Index(path, i);
        const Json& k = value[i];
        if (!k.is_array() || k.size() != 4) {
            r.Fail(keyPath, fmt::format("expected [time, x, y, z], got {}", k.dump()));
            ok = false;
            // A malformed row is not stored, so the next key is compared with the last well-formed
            // one.
            continue;
        }
        RawKey key{r.Number(k[0], keyPath),
                   {r.Number(k[1], keyPath), r.Number(k[2], keyPath), r.Number(k[3], keyPath)}};
        // Both ends are allowed: a seamless loop needs a key at exactly 0 and another at exactly
        // length.
        if (key.time < 0.f || key.time > length) {
            r.Fail(keyPath,
                   fmt::format("time {} lies outside the clip (0 to {})", key.time, length));
            ok = false;
        } else if (!out.empty() && key.time <= out.back().time) {
            r.Fail(keyPath, fmt::format("time {} does not come after the previous key's {}",
                                        key.time, out.back().time));
            ok = false;
        }
        // Stored even when its time was refused, so the next key is measured against its direct
        // predecessor.
        out.push_back(key);
    }
    return ok;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop,
                             std::vector<BoneTrack> tracks)
    : name_(std::move(name)), length_(length), loop_(loop), tracks_(std::move(tracks)) {}

// The pointer leads into the clip's own tracks, so it must not outlive the clip. Null means the
// clip has no track for that bone.
const BoneTrack* AnimationClip::FindTrack(std::string_view bone) const {
    for (const auto& t : tracks_) {
        if (t.bone == bone) return &t;
    }
    return nullptr;
}

// At time 5 in a clip of length 2, a looping clip gives 1 and any other holds its end at 2. The
// wrap needs a length above 0, which Parse() ensures.
float AnimationClip::ClipTime(float time) const {
    if (loop_) return Repeat(time, length_);
    return Clamp(time, 0.f, length_);
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text, std::string name,
                                                          std::string_view label,
                                                          std::vector<std::string>& errors) {
    Reader r(label, errors);
    Json root;
    if (!r.Parse(text, root) || !r.ExpectObject(root, "")) return nullptr;
    r.CheckKeys(root, "", {"length", "loop", "interpolation", "bones"});

    float length = 0.f;
    if (!root.contains("length")) {
        r.Fail("", "missing \"length\"");
    } else {
        length = r.Number(root["length"], "length");
        // Written as a negation so that NaN is refused as well, since comparing it with 0 is
        // false.
        if (!(length > 0.f)) r.Fail("length", fmt::format("must be above 0, got {}", length));
    }
    const bool loop = root.contains("loop") ? r.Bool(root["loop"], "loop") : false;
    bool smooth = true;
    if (root.contains("interpolation")) {
        const std::string mode = r.Text(root["interpolation"], "interpolation");
        if (mode == "linear") {
            smooth = false;
        } else if (mode != "smooth" && !mode.empty()) {
            r.Fail("interpolation",
                   fmt::format("expected \"smooth\" or \"linear\", got \"{}\"", mode));
        }
    }
    // Stops before the bones because key times are checked against length; a bad length would add
    // a misleading error for the keys too.
    if (r.failed()) return nullptr;

    std::vector<BoneTrack> tracks;
    if (!root.contains("bones")) {
        r.Fail("", "missing \"bones\"");
    } else if (r.ExpectObject(root["bones"], "bones")) {
        for (const auto& bone : root["bones"].items()) {
            const std::string path = Key("bones", bone.key());
            // Skips only this bone, so faults in the others are still reported.
            if (!r.ExpectObject(bone.value(), path)) continue;
            r.CheckKeys(bone.value(), path, {"rotation", "position"});
            BoneTrack track;
            track.bone = bone.key();
            // Reads one part of the bone into three curves. False means either that the part is
            // absent, which is allowed, or that its keys are bad, in which case the whole clip is
            // dropped below.
            auto read = [&](const char* part, std::array<AnimationCurve*, 3> curves) {
                if (!bone.value().contains(part)) return false;
                std::vector<RawKey> keys;
                // An empty list is refused here, which makes front() and back() valid in the seam
                // test.
                if (!ReadKeys(r, bone.value()[part], Key(path, part), length, keys)) return false;
                // A loop is seamless when its keys cover both ends of the clip.
                const bool seamless =
                    loop && keys.front().time == 0.f && keys.back().time == length;
                BuildCurves(keys, smooth, seamless, length, curves);
                return true;
            };
            track.hasRotation =
                read("rotation", {&track.rotationX, &track.rotationY, &track.rotationZ});
            track.hasPosition =
                read("position", {&track.positionX, &track.positionY, &track.positionZ});
            // Asks the JSON, not hasRotation and hasPosition, so a part that is present with bad
            // keys is not also reported as missing.
            if (!bone.value().contains("rotation") && !bone.value().contains("position")) {
                r.Fail(path, "needs \"rotation\" or \"position\" keys");
            }
            tracks.push_back(std::move(track));
        }
    }
    if (r.failed()) return nullptr;
    return std::make_shared<const AnimationClip>(std::move(name), length, loop, std::move(tracks));
}

std::shared_ptr<const AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file,
                                                             std::vector<std::string>& errors) {
    std::string fileName, text;
    if (!animation_json::ReadNamedFile(file, kFileSuffix, "clip", fileName, text, errors))
        return nullptr;
    // The name read from the file becomes the clip's name, while the full path labels the errors.
    return Parse(text, std::move(fileName), file.string(), errors);
}

}  // namespace duel
