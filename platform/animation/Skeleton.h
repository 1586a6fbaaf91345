#pragma once
// Skeleton: the bones of a rig with their parents and rest offsets, as data, and
// the builder that makes them as game objects. Bodies (templates) may build their
// bones from it or name their own objects the same way; clips only need the names.
//
// File format "duel-skeleton/1", <name>.skeleton.json:
//
//   { "bones": [ { "name": "Hips", "position": [0, 0.95, 0] },
//                { "name": "Spine", "parent": "Hips", "position": [0, 0.12, 0] }, ... ] }
//
// "position" is the rest local position (units) relative to the parent bone, or to
// the object the skeleton is built under for a bone without "parent". A parent must
// come before its children. Rest rotations are identity.

#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

class Transform;
class World;

class Skeleton {
  public:
    struct Bone {
        std::string name;
        int parent = -1;  // index into bones(), -1 for a root bone
        glm::vec3 restPosition{0.f};
    };

    explicit Skeleton(std::string name, std::vector<Bone> bones);

    const std::string& name() const { return name_; }
    const std::vector<Bone>& bones() const { return bones_; }
    int FindBone(std::string_view name) const;
    // The bone's rest position relative to the skeleton's root object.
    glm::vec3 RestModelPosition(int bone) const;

    // Makes one game object per bone (named after it) under `root`, at rest; returns
    // their transforms in bone order. The objects belong to `root`'s object.
    std::vector<Transform*> Build(World& world, Transform& root) const;

    // Parse errors are "<label>: <path>: <what>"; null on any problem.
    static std::shared_ptr<const Skeleton> Parse(std::string_view text, std::string name,
                                                 std::string_view label,
                                                 std::vector<std::string>& errors);
    static std::shared_ptr<const Skeleton> LoadFile(const std::filesystem::path& file,
                                                    std::vector<std::string>& errors);
    static constexpr std::string_view kFileSuffix = ".skeleton.json";

  private:
    std::string name_;
    std::vector<Bone> bones_;
};

}  // namespace duel
