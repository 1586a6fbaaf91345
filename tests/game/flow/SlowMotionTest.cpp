// The slow motion of a decisive shot, run through the level controller's
// "Headshot" event with the SlowMotionController attached: the cameras, the time
// scale, the real-time checks and the shooters around it (real shooters without a
// body or weapon: whether an enemy back in the fight fires at once is not seen here).

#include <gtest/gtest.h>

#include "game/flow/SlowMotionController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Transform.h"
#include "tests/game/combat/ShooterControllerTestAccess.h"
#include "tests/game/flow/AimedShot.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

class SlowMotionTest : public GameManagerTest {
  protected:
    static constexpr float kDuration = GameManager::kHitSlowMotionDuration;
    // The controller looks for an end request once per interval, not on each frame. Fourteen
    // intervals of about 0.339 s make up the 4.75 s.
    static constexpr float kCheck = kDuration / 14.0f;

    void SetUp() override {
        MakeController(false);
        Scene& main = *world.scenes().GetSceneByName("Main");
        // The camera targets, which the level controller finds by tag on its first frame.
        home = world.CreateGameObject("DefaultCameraTarget", main);
        home->SetTag("DefaultCameraTarget");
        home->transform().SetPosition({1, 2, 3});
        follow = world.CreateGameObject("CameraTarget", main);
        follow->SetTag("CameraTarget");
        follow->transform().SetPosition({9, 9, 9});
        Step();
        ASSERT_EQ(gm->DefaultCameraTarget(), home);
        ASSERT_EQ(gm->CameraTarget(), follow);
        fighter = AddBareShooter(*world.CreateGameObject("Fighter", main));
        mainEnemy = AddBareShooter(*world.CreateGameObject("MainEnemy", main));
        gm->SetPlayerShooter(fighter);
        gm->SetEnemyShooter(mainEnemy);
        defaultCam = Camera("Default", true);
        bulletCam = Camera("Bullet", false);
        enemyCam = Camera("Enemy", false);
        gm->SetDefaultVirtualCamera(defaultCam);
        gm->SetBulletVirtualCamera(bulletCam);
        gm->SetEnemyVirtialCamera(enemyCam);
        bullet = MakeShot(nullptr);
        slowMotion = gm->gameObject().AddComponent<SlowMotionController>();
        fighter->SetActive(true);
        mainEnemy->SetActive(true);
    }

    VirtualCamera* Camera(const std::string& name, bool on) {
        GameObject* go = world.CreateGameObject(name, *world.scenes().GetSceneByName("Main"));
        auto* camera = go->AddComponent<VirtualCamera>();
        go->SetActive(on);
        return camera;
    }
    static bool On(const VirtualCamera* camera) { return camera->gameObject().activeSelf(); }

    void Headshot() { bus().Send("Headshot", bullet); }
    // Real seconds between the slow motion's start and end events.
    float RealLength() const {
        return Find("SlowMotionEnd")->realTime - Find("SlowMotionStart")->realTime;
    }

    // A bullet flying at `target` (null: at no one).
    GameObject* MakeShot(ShooterController* target) {
        GameObject* shot = world.CreateGameObject("Bullet", *world.scenes().GetSceneByName("Main"));
        auto* aimed = shot->AddComponent<AimedShot>();
        if (target) aimed->opponents.emplace_back(target);
        return shot;
    }

    ShooterController* fighter = nullptr;
    ShooterController* mainEnemy = nullptr;
    VirtualCamera* defaultCam = nullptr;
    VirtualCamera* bulletCam = nullptr;
    VirtualCamera* enemyCam = nullptr;
    GameObject* home = nullptr;
    GameObject* follow = nullptr;
    GameObject* bullet = nullptr;
    SlowMotionController* slowMotion = nullptr;
};

TEST_F(SlowMotionTest, AHeadshotSlowsTheFightForItsDurationInRealTime) {
    Headshot();
    // At once: the bullet camera follows the shot and the fight stops.
    EXPECT_EQ(Count("SlowMotionStart"), 1);
    EXPECT_TRUE(On(bulletCam));
    EXPECT_FALSE(On(defaultCam));
    EXPECT_EQ(bulletCam->lookAt.Get(), &bullet->transform());
    EXPECT_FALSE(fighter->Active());
    EXPECT_FALSE(mainEnemy->Active());

    // The drop takes 4.75 x 0.005 s of game time, which itself slows down: a few frames.
    Step();
    EXPECT_LT(gm->CurrentTimeScale(), 1.0f);
    EXPECT_GT(gm->CurrentTimeScale(), 0.055f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(gm->CurrentTimeScale(), 0.055f);
    Step();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.055f);

    ASSERT_NE(RunUntil("SlowMotionEnd", 6.0f), nullptr);
    // Fourteen checks of real time, however slow the game clock runs.
    // (each wait ends on a frame, so each check may come up to a frame late).
    EXPECT_GE(RealLength(), kDuration - 1e-3f);
    EXPECT_LE(RealLength(), 14 * (kCheck + kFrame));
    const float gameLength = Find("SlowMotionEnd")->gameTime - Find("SlowMotionStart")->gameTime;
    EXPECT_LT(gameLength, 0.5f);

    EXPECT_TRUE(On(defaultCam));
    EXPECT_FALSE(On(bulletCam));
    EXPECT_FALSE(On(enemyCam));
    EXPECT_TRUE(fighter->Active());
    EXPECT_TRUE(mainEnemy->Active()) << "enemies resume the fight";
    EXPECT_EQ(follow->transform().position(), home->transform().position());
    EXPECT_FALSE(gm->EndSlowMotionRequested());

    // The time scale climbs back over 4.75 x 0.1 s of game time.
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(gm->CurrentTimeScale(), 1.0f);
    EXPECT_EQ(Count("SlowMotionStart"), 1);
    EXPECT_EQ(Count("SlowMotionEnd"), 1);
}

TEST_F(SlowMotionTest, EndSlowMotionEndsItAtTheNextCheck) {
    Headshot();
    RunFor(1.0f);  // within the third check interval (checks every 0.339 s)
    Send("EndSlowMotion");
    EXPECT_EQ(Count("SlowMotionEnd"), 0) << "not at once";
    ASSERT_NE(RunUntil("SlowMotionEnd", 1.0f), nullptr);
    EXPECT_GE(RealLength(), 3 * kCheck - 1e-3f);
    EXPECT_LE(RealLength(), 3 * (kCheck + kFrame));
    EXPECT_TRUE(On(defaultCam));
    EXPECT_FALSE(gm->EndSlowMotionRequested());
    EXPECT_EQ(Count("SlowMotionEnd"), 1);
}

TEST_F(SlowMotionTest, AVanishedBulletShowsTheEnemyOnlyWhenItFlewAtTheMainEnemy) {
    enum class Fate { Flies, Despawned, Destroyed };
    struct Case {
        const char* name;
        bool aimedAtMainEnemy;
        Fate fate;
        bool enemyCamera;
    };
    const Case cases[] = {
        {"despawned in the main enemy", true, Fate::Despawned, true},
        {"destroyed in the main enemy", true, Fate::Destroyed, true},
        {"still flying at the main enemy", true, Fate::Flies, false},
        {"despawned, aimed at another enemy", false, Fate::Despawned, false},
    };
    Scene& main = *world.scenes().GetSceneByName("Main");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bullet =
            MakeShot(c.aimedAtMainEnemy ? mainEnemy
                                        : AddBareShooter(*world.CreateGameObject("Other", main)));
        events.clear();
        Headshot();
        if (c.fate == Fate::Despawned) bullet->SetActive(false);
        if (c.fate == Fate::Destroyed) world.Destroy(bullet);
        RunFor(2 * kCheck);
        EXPECT_EQ(On(enemyCam), c.enemyCamera);
        EXPECT_EQ(On(bulletCam), !c.enemyCamera);
        ASSERT_NE(RunUntil("SlowMotionEnd", 6.0f), nullptr);
        EXPECT_FALSE(On(enemyCam));
        EXPECT_FALSE(On(bulletCam));
        EXPECT_TRUE(On(defaultCam));
    }
}

TEST_F(SlowMotionTest, WalkingOrStumblingShootersStayOutOfTheFight) {
    Scene& main = *world.scenes().GetSceneByName("Main");
    ShooterController* extra = AddBareShooter(*world.CreateGameObject("Extra", main));
    gm->SetOtherEnemyShooters({extra});
    struct Case {
        const char* name;
        bool playerWalks, playerStumbles, enemyWalks, enemyStumbles, extraStumbles;
    };
    for (const Case c :
         {Case{"all standing", false, false, false, false, false},
          Case{"the player walks", true, false, false, false, false},
          Case{"the player's stumble does not keep it out", false, true, false, false, false},
          Case{"the enemy walks", false, false, true, false, false},
          Case{"the enemy stumbles, the extra too", false, false, false, true, true}}) {
        SCOPED_TRACE(c.name);
        for (ShooterController* s : {fighter, mainEnemy, extra}) s->SetActive(true, false);
        events.clear();
        Headshot();
        if (c.playerWalks) fighter->SetMoving(true);
        if (c.enemyWalks) mainEnemy->SetMoving(true);
        ShooterControllerTestAccess::SetStumbling(*fighter, c.playerStumbles);
        ShooterControllerTestAccess::SetStumbling(*mainEnemy, c.enemyStumbles);
        ShooterControllerTestAccess::SetStumbling(*extra, c.extraStumbles);
        ASSERT_NE(RunUntil("SlowMotionEnd", 6.0f), nullptr);
        EXPECT_EQ(fighter->Active(), !c.playerWalks);
        EXPECT_EQ(mainEnemy->Active(), !c.enemyWalks && !c.enemyStumbles);
        EXPECT_EQ(extra->Active(), !c.extraStumbles);
        for (ShooterController* s : {fighter, mainEnemy, extra}) {
            if (s->Moving()) s->SetMoving(false);
            ShooterControllerTestAccess::SetStumbling(*s, false);
        }
    }
}

TEST_F(SlowMotionTest, TwoOverlappingSlowMotionsEachRunTheirOwnSequence) {
    Headshot();
    RunFor(1.0f);
    Send("ExplosiveHit");
    EXPECT_EQ(Count("SlowMotionStart"), 2);
    ASSERT_NE(RunUntil("SlowMotionEnd", 6.0f), nullptr);
    // The first one's end brings the default camera back while the second runs on.
    EXPECT_EQ(Count("SlowMotionEnd"), 1);
    EXPECT_TRUE(On(defaultCam));
    // The second one began 1.0 s after the first and so ends about 1.0 s after it. 1.5 s covers
    // that and the late frames.
    RunFor(1.5f);
    EXPECT_EQ(Count("SlowMotionEnd"), 2);
    float secondEnd = 0.0f;
    // Both ends are in the record by now. The loop overwrites the time at each match and so keeps
    // the last one.
    for (const RecordedEvent& e : events) {
        if (e.name == "SlowMotionEnd") secondEnd = e.realTime;
    }
    // Measured from the first start, the second end is due at 1.0 + 4.75 = 5.75 s. A second
    // headshot that merely joined the running sequence would end near 4.75 s.
    EXPECT_GE(secondEnd - Find("SlowMotionStart")->realTime, 1.0f + kDuration - 1e-3f);
}

TEST_F(SlowMotionTest, WithoutTheControllerEnabledAHeadshotDoesNothing) {
    slowMotion->SetEnabled(false);
    Headshot();
    RunFor(0.5f);
    EXPECT_EQ(Count("SlowMotionStart"), 0);
    EXPECT_TRUE(On(defaultCam));
    EXPECT_FLOAT_EQ(gm->CurrentTimeScale(), 1.0f);
}

}  // namespace
}  // namespace duel::testing
