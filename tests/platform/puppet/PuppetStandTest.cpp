// An active body standing, dying and coming back, in real physics.

#include "tests/platform/puppet/PuppetScene.h"

#include <algorithm>

namespace duel {
namespace {

using test::PuppetScene;

TEST(PuppetStand, HoldsItsPoseForTenSeconds) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    const float standingHead = PuppetScene::BodyAt(body, "Head").y;
    const float standingSpan = standingHead - PuppetScene::BodyAt(body, "Hips").y;
    float lowestHead = standingHead, shortestSpan = standingSpan;
    for (int frame = 0; frame < 600; ++frame) {
        scene.world.Step(PuppetScene::kFrame);
        const float head = PuppetScene::BodyAt(body, "Head").y;
        lowestHead = std::min(lowestHead, head);
        shortestSpan = std::min(shortestSpan, head - PuppetScene::BodyAt(body, "Hips").y);
    }
    EXPECT_GT(lowestHead, 0.9f * standingHead);
    EXPECT_GT(shortestSpan, 0.8f * standingSpan);
    const glm::vec3 hips = PuppetScene::BodyAt(body, "Hips");
    EXPECT_LT(glm::length(glm::vec2(hips.x, hips.z)), 0.1f) << "the body wandered off";
}

}  // namespace
}  // namespace duel
