// The same ragdoll scene gives bit-identical bodies on every run.

#include "tests/platform/puppet/PuppetScene.h"

#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"

#include <cstdint>
#include <cstring>

namespace duel {
namespace {

using test::PuppetScene;

// Runs a scripted scene and boils it down to one number, so that two runs can be compared bit for
// bit. RunDuel builds its own scene, and after each step passes every muscle's position and then
// the gun's through Mix, which folds the raw bits of x, y and z into the running hash. The order
// of mixing counts, so it has to be the same in both runs.
std::uint64_t Mix(std::uint64_t hash, const glm::vec3& v) {
    for (int i = 0; i < 3; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &v[i], sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    return hash;
}

// Two bodies facing each other, one holding a gun; one dies half way; 1,000 fixed steps.
std::uint64_t RunDuel() {
    PuppetScene scene;
    CharacterPuppet& a = scene.SpawnBody({0, 0, -2});
    CharacterPuppet& b =
        scene.SpawnBody({0, 0, 2}, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    PuppetProp& gun = *scene.Spawn("props/pistol", {1, 1, 0})->GetComponent<PuppetProp>();
    a.RightHandPropMuscle()->SetProp(&gun);
    std::uint64_t hash = 1469598103934665603ull;
    for (int step = 0; step < 1000; ++step) {
        // Both changes come before the step they belong to: b is dead from step 300 (6 seconds
        // in), and the gun is let go at step 600 (12 seconds in).
        if (step == 300) b.PuppetRig()->SetState(PuppetState::Dead);
        if (step == 600) a.RightHandPropMuscle()->ClearProp();
        scene.world.Step(0.02f);
        for (const CharacterPuppet* body : {&a, &b}) {
            for (const PuppetMuscle* m : body->PuppetRig()->muscles())
                hash = Mix(hash, m->rigidbody()->position());
        }
        hash = Mix(hash, gun.rigidbody()->position());
    }
    return hash;
}

TEST(PuppetDeterminism, TwoRunsOfTheSameSceneAreBitIdentical) {
    const std::uint64_t first = RunDuel();
    EXPECT_EQ(first, RunDuel());
}

}  // namespace
}  // namespace duel
