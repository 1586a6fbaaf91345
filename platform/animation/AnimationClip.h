#pragma once
// AnimationClip: keyframed bone poses over time, immutable once loaded and shared
// (std::shared_ptr<const AnimationClip>) by every animator that plays it.
//
// File format "duel-clip/1": one clip per file named <clip name>.clip.json; the
// clip's name is the file name without ".clip.json" (overrides match clips by it).
//
//   {
//     "length": 1.2,                 seconds, > 0
//     "loop": true,                  optional, default false
//     "interpolation": "smooth",     optional: "smooth" (default) or "linear"
//     "bones": {
//       "Hips":  { "position": [[0, 0, 0, 0], [0.6, 0, -0.04, 0], [1.2, 0, 0, 0]],
//                  "rotation": [[0, 0, 0, 0]] },
//       "Spine": { "rotation": [[0, 5, 0, 0], [0.6, -5, 0, 0], [1.2, 5, 0, 0]] }
//     }
//   }
//
// Each key is [time, x, y, z] with times in [0, length], strictly increasing.
// Rotation keys are Euler angles in degrees (z, then x, then y, as Euler() in
// platform/math/Rotation.h) of the bone's rotation away from its rest pose; position
// keys are the offset from its rest local position, in units (used for the hips).
// Angles interpolate as numbers, so write -10 rather than 350. A bone part without
// keys stays at rest; a bone the clip does not name is put at rest while it plays.
//
// "smooth" runs each component through its keys with slopes from the neighbouring
// keys (flat at the first and last key, except that a looping clip with keys at 0
// and at its length carries the slope across the seam); "linear" runs in straight
// lines from key to key. Between keys the values follow an AnimationCurve.
//
// Time beyond the length wraps for a looping clip and holds the last pose otherwise.

#include "platform/animation/BoneTrack.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop, std::vector<BoneTrack> tracks);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    // The track of `bone`, or null.
    const BoneTrack* FindTrack(std::string_view bone) const;

    // `time` (seconds from the clip's start, any value) as a time within the clip.
    float ClipTime(float time) const;
    // The pose of track `index` at `time` seconds from the clip's start.
    BonePose Sample(std::size_t index, float time) const {
        return tracks_[index].Evaluate(ClipTime(time));
    }

    // Parses a clip file's text. `label` starts every error message. Returns null
    // and appends one message per problem ("<label>: <path>: <what>") on failure.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view text, std::string name,
                                                      std::string_view label,
                                                      std::vector<std::string>& errors);
    // Reads <name>.clip.json.
    static std::shared_ptr<const AnimationClip> LoadFile(const std::filesystem::path& file,
                                                         std::vector<std::string>& errors);
    static constexpr std::string_view kFileSuffix = ".clip.json";

  private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<BoneTrack> tracks_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
// Replacement clips by the name of the clip they stand in for.
using ClipOverrides = std::map<std::string, AnimationClipPtr, std::less<>>;

}  // namespace duel
