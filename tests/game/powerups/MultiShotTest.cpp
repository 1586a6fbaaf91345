// The multi shot in a real fight: one shot, three bullets at half damage, the two extra
// ones fanned about 11.3 degrees below and above a level shot at the same speed.

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/math/Vector.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class MultiShot : public PowerupFight {};

double Degrees(const glm::vec3& a, const glm::vec3& b) {
    const float c = glm::dot(glm::normalize(a), glm::normalize(b));
    return std::acos(std::clamp(static_cast<double>(c), -1.0, 1.0)) * 180.0 / 3.14159265358979;
}

TEST_F(MultiShot, OneShotFiresThreeBulletsAtHalfDamageInAFan) {
    Launch("multiShot");
    ShooterController& player = *Player();
    ShooterController& enemy = *Enemy();
    Toughen(enemy);
    const Shot shot = ShootAtEnemy();
    const auto bullets = Spawned("Bullet", shot.spawns);
    ASSERT_EQ(bullets.size(), 3u);
    std::vector<BulletController*> flying;
    for (const PoolEvent& b : bullets) flying.push_back(b.object->GetComponent<BulletController>());
    BulletController& fired = *flying[0];
    const float speed = glm::length(fired.velocity);
    const glm::vec3 d = fired.velocity / speed;
    ASSERT_LT(std::abs(d.y), 0.05f) << "a level shot (at the head across the street)";
    for (BulletController* b : flying) {
        EXPECT_FLOAT_EQ(b->damageMultiplier, 0.5f * player.GetDamageMultiplier());
        EXPECT_NEAR(glm::length(b->velocity), speed, 1e-3f);
        EXPECT_EQ(b->Shooter(), &player);
        ASSERT_FALSE(b->Opponents().empty());
        EXPECT_EQ(b->Opponents()[0].Get(), &enemy);
    }
    // Below first, then above, each in the vertical plane of the shot.
    const float sides[] = {-1.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        const BulletController& extra = *flying[static_cast<std::size_t>(i) + 1];
        SCOPED_TRACE(i == 0 ? "below" : "above");
        EXPECT_NEAR(Degrees(extra.velocity, fired.velocity), 11.3, 0.5);
        EXPECT_GT(extra.velocity.y * sides[i], fired.velocity.y * sides[i]);
        const glm::vec3 sideways = glm::cross(d, kWorldUp);
        EXPECT_NEAR(glm::dot(glm::normalize(extra.velocity), glm::normalize(sideways)), 0.0f,
                    1e-3f);
    }
    // Only the fired bullet took part in the headshot announcement.
    EXPECT_LE(Seen("Headshot"), 1);
}

}  // namespace
}  // namespace duel::test
