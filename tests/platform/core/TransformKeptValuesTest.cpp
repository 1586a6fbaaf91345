// World values are kept between reads; every kind of change to a transform or to
// one above it must be seen by the next read below. Each case reads the leaf of a
// three-level chain (so its values are kept), makes one change, and compares the
// leaf's world values with the product of the local values along the chain.

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"

namespace duel {
namespace {

struct Chain {
    Transform* root;
    Transform* middle;
    Transform* leaf;
    Transform* other;  // a second root to re-parent under
};

Chain MakeChain(World& world) {
    Transform& root = world.CreateGameObject("root")->transform();
    Transform& middle = world.CreateGameObject("middle", &root)->transform();
    Transform& leaf = world.CreateGameObject("leaf", &middle)->transform();
    Transform& other = world.CreateGameObject("other")->transform();
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0)));
    root.SetLocalScale({2, 2, 2});
    middle.SetLocalPosition({0, 1, 0});
    middle.SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(1, 0, 0)));
    leaf.SetLocalPosition({0, 0, 1});
    other.SetLocalPosition({-5, 0, 0});
    other.SetLocalRotation(glm::angleAxis(1.1f, glm::vec3(0, 0, 1)));
    return {&root, &middle, &leaf, &other};
}

// What the leaf's world values are, from the local values up the chain.
glm::mat4 ChainMatrix(const Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1.f), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.f), t.localScale());
    return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}
glm::quat ChainRotation(const Transform& t) {
    return t.parent() ? glm::normalize(ChainRotation(*t.parent()) * t.localRotation())
                      : t.localRotation();
}

void ExpectLeafFollowsChain(const Transform& leaf) {
    const glm::mat4 m = ChainMatrix(leaf);
    EXPECT_EQ(leaf.localToWorldMatrix(), m);
    EXPECT_EQ(leaf.worldToLocalMatrix(), glm::inverse(m));
    EXPECT_EQ(leaf.position(), glm::vec3(m[3]));
    EXPECT_EQ(leaf.rotation(), ChainRotation(leaf));
    EXPECT_EQ(leaf.TransformPoint({1, 0, 0}), glm::vec3(m * glm::vec4(1, 0, 0, 1)));
}

struct Change {
    const char* name;
    std::function<void(Chain&)> apply;
};

class TransformKeptValues : public ::testing::TestWithParam<Change> {};

TEST_P(TransformKeptValues, ReadsBelowSeeTheChange) {
    World world;
    Chain chain = MakeChain(world);
    // Read everything once so that it is kept, along the whole chain.
    ExpectLeafFollowsChain(*chain.leaf);
    const glm::vec3 before = chain.leaf->position();
    const glm::quat turnedBefore = chain.leaf->rotation();
    GetParam().apply(chain);
    ExpectLeafFollowsChain(*chain.leaf);
    // Each change moves or turns the leaf, so a stale value cannot pass as the new one.
    EXPECT_TRUE(chain.leaf->position() != before || chain.leaf->rotation() != turnedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformKeptValues,
    ::testing::Values(
        Change{"RootLocalPosition",
               [](Chain& c) {
                   c.root->SetLocalPosition({4, 0, 0});
               }},
        Change{
            "RootLocalRotation",
            [](Chain& c) { c.root->SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1))); }},
        Change{"RootLocalScale",
               [](Chain& c) {
                   c.root->SetLocalScale({1, 3, 1});
               }},
        Change{"RootWorldPosition",
               [](Chain& c) {
                   c.root->SetPosition({0, -1, 0});
               }},
        Change{"MiddleWorldRotation",
               [](Chain& c) { c.middle->SetRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }},
        Change{"MiddleWorldPose",
               [](Chain& c) {
                   c.middle->SetPositionAndRotation({3, 3, 3},
                                                    glm::angleAxis(-0.5f, glm::vec3(1, 0, 0)));
               }},
        Change{"MiddleRotatedAboutWorldAxes",
               [](Chain& c) { c.middle->Rotate(glm::angleAxis(0.2f, glm::vec3(0, 0, 1)), true); }},
        Change{"MiddleTranslated",
               [](Chain& c) {
                   c.middle->Translate({0, 0, 2});
               }},
        Change{"RootLooksAt",
               [](Chain& c) {
                   c.root->LookAt({10, 0, -4});
               }},
        Change{"LeafLocalPosition",
               [](Chain& c) {
                   c.leaf->SetLocalPosition({0, 2, 0});
               }},
        Change{"MiddleReparentedKeepingWorld",
               [](Chain& c) {
                   c.middle->SetParent(c.other, true);
                   c.other->SetLocalPosition({-6, 1, 0});  // then the new parent moves
               }},
        Change{"MiddleReparentedKeepingLocal",
               [](Chain& c) { c.middle->SetParent(c.other, false); }},
        Change{"MiddleToTheSceneRoot",
               [](Chain& c) {
                   c.middle->SetParent(nullptr, false);
                   c.root->SetLocalPosition({9, 9, 9});  // the old parent no longer counts
                   c.middle->SetLocalPosition({0, 1, 1});
               }}),
    [](const ::testing::TestParamInfo<Change>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace duel
