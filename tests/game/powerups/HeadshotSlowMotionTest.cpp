// A headshot fired with a powerup that swaps the shot's bullet for its own: the shot
// announces the headshot with the bullet it fired, and the powerup then sends that one
// back to the pool. The slow motion and the shooter's last bullet follow the bullet
// that flies; the view cuts to the enemy only once that one has ended in it.

#include "game/flow/GameManager.h"
#include "platform/camera/VirtualCamera.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class HeadshotSlowMotion : public PowerupFight {
  protected:
    static bool On(const VirtualCamera* camera) {
        return camera && camera->gameObject().activeSelf();
    }
};

TEST_F(HeadshotSlowMotion, FollowsTheBulletThePowerupFires) {
    struct Case {
        const char* powerup;
        const char* bullet;  // the replacement's object name
    };
    for (const Case& c : {Case{"fireShot", "FireBullet"}, Case{"frozenShot", "IceBullet"},
                          Case{"bigBullet", "BigBullet"}}) {
        SCOPED_TRACE(c.powerup);
        Launch(c.powerup);
        if (HasFatalFailure()) return;
        Toughen(*Enemy());
        auto* gm = world().FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        const VirtualCamera* bulletCam = gm->BulletVirtualCamera();
        const VirtualCamera* enemyCam = gm->EnemyVirtialCamera();
        ASSERT_NE(bulletCam, nullptr);
        ASSERT_NE(enemyCam, nullptr);

        const Shot shot = ShootAtEnemy();
        ASSERT_EQ(Seen("Headshot"), 1);
        ASSERT_EQ(Seen("SlowMotionStart"), 1);
        const PoolEvent* fired = FiredBullet(shot);
        ASSERT_NE(fired, nullptr) << "the fired bullet went back to the pool";
        EXPECT_FALSE(fired->object->activeSelf());
        const auto made = Spawned(c.bullet, shot.spawns);
        ASSERT_EQ(made.size(), 1u);
        auto* flying = made[0].object->GetComponent<BulletController>();
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(Player()->LastBulletShot(), flying);
        EXPECT_TRUE(On(bulletCam));
        EXPECT_EQ(bulletCam->lookAt.Get(), &flying->transform());

        // Frame by frame through the slow motion (it checks every 0.34 s of real time, about
        // 20 frames): the slowed bullet is still far from the enemy after a second, and
        // then it ends (as a hit in the enemy would end it).
        constexpr int kFramesInFlight = 60;
        constexpr int kFramesPerCheck = 21;
        int framesAfter = 0;
        bool enemyShown = false;
        for (int f = 0; f < 600 && Seen("SlowMotionEnd") == 0 && !enemyShown; ++f) {
            if (f == kFramesInFlight) flying->Despawn();
            Frame();
            if (f < kFramesInFlight) {
                ASSERT_TRUE(flying->gameObject().activeSelf()) << "frame " << f;
                EXPECT_TRUE(On(bulletCam)) << "frame " << f;
                EXPECT_FALSE(On(enemyCam)) << "frame " << f;
                EXPECT_EQ(bulletCam->lookAt.Get(), &flying->transform()) << "frame " << f;
            } else {
                ++framesAfter;
                enemyShown = On(enemyCam) && !On(bulletCam);
            }
        }
        EXPECT_TRUE(enemyShown) << "the view goes to the enemy the bullet ended in";
        EXPECT_LE(framesAfter, kFramesPerCheck) << "at the next check";
        EXPECT_EQ(Seen("SlowMotionEnd"), 0);
        Close();
    }
}

}  // namespace
}  // namespace duel::test
