/*
 * Places each primitive of a mesh at the transform of the bone it names. Drawing and bounds both
 * go through ForEachPlaced, which first brings a per-primitive table of bones up to date and then
 * reads each bone's current matrix. Name lookups thus run only when the mesh, root or bone list
 * changes, while movement is picked up on every call.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace duel {

namespace {

// The root is tested before its descendants, so a primitive can name the root bone itself. A null
// root finds nothing.
Transform* FindUnder(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject().name() == name) return root;
    return root->FindDeep(name);
}

}  // namespace

void SkinnedMeshRenderer::Awake() {
    // A bone list that is already filled in is kept.
    if (bones.empty() && rootBone) RebindBones();
}

void SkinnedMeshRenderer::RebindBones() {
    bones.clear();
    if (!sharedMesh) return;
    std::vector<std::string> names;
    sharedMesh->CollectBoneNames(names);
    bones.reserve(names.size());
    // A name that isn't found still adds a null entry, keeping the list parallel to the collected
    // names.
    for (const std::string& name : names) bones.emplace_back(FindUnder(rootBone.Get(), name));
}

void SkinnedMeshRenderer::RefreshBoneCache() const {
    const std::size_t primitiveCount = sharedMesh ? sharedMesh->primitives.size() : 0;
    // The cache is keyed on the mesh pointer, primitive count and transform ids. Names are not
    // compared, so a rename alone does not trigger a new lookup.
    bool same = cachedMesh_ == sharedMesh && cachedPrimitiveCount_ == primitiveCount &&
                cachedRoot_ == rootBone.id() && cachedBoneIds_.size() == bones.size();
    for (std::size_t i = 0; same && i < bones.size(); ++i)
        same = cachedBoneIds_[i] == bones[i].id();
    if (same) return;

    // The key is stored even if some bones turn out to be missing, so their warning appears once
    // per rebuild rather than on every call.
    cachedMesh_ = sharedMesh;
    cachedPrimitiveCount_ = primitiveCount;
    cachedRoot_ = rootBone.id();
    cachedBoneIds_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) cachedBoneIds_[i] = bones[i].id();
    primitiveBones_.assign(primitiveCount, Ref<Transform>());
    for (std::size_t p = 0; p < primitiveCount; ++p) {
        const std::string& name = sharedMesh->primitives[p].bone;
        Transform* found = nullptr;
        if (name.empty()) {
            found = &transform();
        } else {
            // Listed bones win over a search below the root, and the first match is taken; null or
            // destroyed entries are skipped.
            for (const Ref<Transform>& b : bones) {
                if (b && b->gameObject().name() == name) {
                    found = b.Get();
                    break;
                }
            }
            if (!found) found = FindUnder(rootBone.Get(), name);
            if (!found) {
                log::Warning(
                    "SkinnedMeshRenderer on '{}': no bone '{}' for mesh '{}'; its shape is not "
                    "drawn",
                    gameObject().name(), name, sharedMesh->name);
            }
        }
        // A missing bone is stored as null, so index p still matches the mesh's primitive p.
        primitiveBones_[p] = Ref<Transform>(found);
    }
}

template <class F>
void SkinnedMeshRenderer::ForEachPlaced(F&& visit) const {
    if (!sharedMesh) return;
    RefreshBoneCache();
    for (std::size_t p = 0; p < primitiveBones_.size(); ++p) {
        Transform* bone = primitiveBones_[p].Get();  // null too once the bone is destroyed
        if (bone) visit(PlacePrimitive(sharedMesh->primitives[p], bone->localToWorldMatrix()));
    }
}

int SkinnedMeshRenderer::AppendWorldPrimitives(std::vector<WorldPrimitive>& out) const {
    const std::size_t before = out.size();
    ForEachPlaced([&](const WorldPrimitive& w) { out.push_back(w); });
    return static_cast<int>(out.size() - before);
}

Bounds SkinnedMeshRenderer::bounds() const {
    Bounds b{transform().position(), glm::vec3(0.0f)};
    // The first box replaces the starting point instead of growing it. With the object at x = 0
    // and one unit box at x = 10, the result spans 9.5 to 10.5, not 0 to 10.5.
    bool first = true;
    ForEachPlaced([&](const WorldPrimitive& w) {
        const Bounds one = WorldBounds(w);
        if (first) {
            b = one;
            first = false;
        } else {
            b.Encapsulate(one);
        }
    });
    return b;
}

}  // namespace duel
