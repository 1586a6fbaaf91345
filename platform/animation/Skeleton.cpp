/*
 * Turns a skeleton file into a flat bone list, and that list into a tree of game objects. LoadFile
 * reads the text and hands it to Parse, which collects faults bone by bone and makes a Skeleton
 * only when there are none. The upward walk in RestModelPosition and the single forward pass in
 * Build both lean on the order Parse enforces: a parent's index is lower than its child's.
 */
#include "platform/animation/Skeleton.h"

#include "platform/animation/AnimationJson.h"
#include "platform/core/World.h"

#include <fmt/format.h>

namespace duel {

using animation_json::Index;
using animation_json::Json;
using animation_json::Key;
using animation_json::Reader;

Skeleton::Skeleton(std::string name, std::vector<Bone> bones)
    : name_(std::move(name)), bones_(std::move(bones)) {}

int Skeleton::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

glm::vec3 Skeleton::RestModelPosition(int bone) const {
    glm::vec3 p{0.f};
    // Plain addition is enough because rest rotations are identity. With Hips at y 0.95 and Spine
    // 0.12 above it, Spine gives 0.12 + 0.95 = 1.07. A negative index gives zero; an index past
    // the end is not checked.
    for (int b = bone; b >= 0; b = bones_[static_cast<std::size_t>(b)].parent) {
        p += bones_[static_cast<std::size_t>(b)].restPosition;
    }
    return p;
}

std::vector<Transform*> Skeleton::Build(World& world, Transform& root) const {
    std::vector<Transform*> made;
    made.reserve(bones_.size());
    for (const Bone& bone : bones_) {
        // `made` holds just the bones before this one, so a parent index must be lower than the
        // bone's own. The constructor takes a list built in code as it is.
        Transform* parent = bone.parent < 0 ? &root : made[static_cast<std::size_t>(bone.parent)];
        Transform& t = world.CreateGameObject(bone.name, parent)->transform();
        t.SetLocalPosition(bone.restPosition);
        made.push_back(&t);
    }
    return made;
}

std::shared_ptr<const Skeleton> Skeleton::Parse(std::string_view text, std::string name,
                                                std::string_view label,
                                                std::vector<std::string>& errors) {
    Reader r(label, errors);
    Json root;
    if (!r.Parse(text, root) || !r.ExpectObject(root, "")) return nullptr;
    r.CheckKeys(root, "", {"bones"});
    if (!root.contains("bones")) {
        r.Fail("", "missing \"bones\"");
        return nullptr;
    }
    if (!r.ExpectArray(root["bones"], "bones")) return nullptr;
    std::vector<Bone> bones;
    for (std::size_t i = 0; i < root["bones"].size(); ++i) {
        const Json& b = root["bones"][i];
        const std::string path = Index("bones", i);
        if (!r.ExpectObject(b, path)) continue;
        r.CheckKeys(b, path, {"name", "parent", "position"});
        Bone bone;
        bone.name = b.contains("name") ? r.Text(b["name"], Key(path, "name")) : std::string();
        if (!b.contains("name")) r.Fail(path, "missing \"name\"");
        for (const Bone& other : bones) {
            if (!bone.name.empty() && other.name == bone.name)
                r.Fail(path, fmt::format("bone \"{}\" appears twice", bone.name));
        }
        if (b.contains("parent")) {
            const std::string parent = r.Text(b["parent"], Key(path, "parent"));
            // The bone itself is not in the list yet, so one that names itself or a later bone
            // finds no match and is refused. An empty parent text raises no fault here.
            for (std::size_t p = 0; p < bones.size(); ++p) {
                if (bones[p].name == parent) bone.parent = static_cast<int>(p);
            }
            if (bone.parent < 0 && !parent.empty()) {
                r.Fail(Key(path, "parent"),
                       fmt::format("\"{}\" is not a bone listed before this one", parent));
            }
        }
        if (b.contains("position")) {
            const Json& p = b["position"];
            if (!p.is_array() || p.size() != 3) {
                r.Fail(Key(path, "position"), fmt::format("expected [x, y, z], got {}", p.dump()));
            } else {
                const std::string pp = Key(path, "position");
                bone.restPosition = {r.Number(p[0], pp), r.Number(p[1], pp), r.Number(p[2], pp)};
            }
        }
        // A bone with faults is still added, so that children naming it do not raise a second,
        // misleading fault; the failed() test below drops the whole result.
        bones.push_back(std::move(bone));
    }
    if (bones.empty()) r.Fail("bones", "needs at least one bone");
    if (r.failed()) return nullptr;
    return std::make_shared<const Skeleton>(std::move(name), std::move(bones));
}

std::shared_ptr<const Skeleton> Skeleton::LoadFile(const std::filesystem::path& file,
                                                   std::vector<std::string>& errors) {
    std::string fileName, text;
    if (!animation_json::ReadNamedFile(file, kFileSuffix, "skeleton", fileName, text, errors))
        return nullptr;
    return Parse(text, std::move(fileName), file.string(), errors);
}

}  // namespace duel
