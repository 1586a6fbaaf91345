// The slow motion with the questions it asks about the fight answered by the level
// controller's own shooters (plugged in on the controller's first frame): who is
// walking or stumbling when it ends, and whom the followed bullet flies at.

#include <gtest/gtest.h>

#include "game/flow/SlowMotionController.h"
#include "platform/camera/VirtualCamera.h"
#include "tests/game/flow/EncounterFixture.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

// A walking shooter that can also stumble and tell whom a shot of its flies at.
class DuelShooter : public WalkingShooter {
  public:
    bool stumbling = false;
    Ref<GameObject> knownShot;
    Ref<GameObject> shotAt;
    bool Stumbling() const override { return stumbling; }
    GameObject* FirstOpponentOfShot(GameObject& shot) const override {
        return knownShot.Get() == &shot ? shotAt.Get() : nullptr;
    }
};

class SlowMotionShooterHooksTest : public GameManagerTest {
  protected:
    void SetUp() override {
        MakeController(false);
        Scene& main = *world.scenes().GetSceneByName("Main");
        you = world.CreateGameObject("You", main)->AddComponent<DuelShooter>();
        you->isPlayer = true;
        rival = world.CreateGameObject("Rival", main)->AddComponent<DuelShooter>();
        gm->playerShooter = you;
        gm->enemyShooter = rival;
        bulletCam = Camera("BulletCam");
        enemyCam = Camera("EnemyCam");
        gm->bulletVirtualCamera = bulletCam;
        gm->enemyVirtialCamera = enemyCam;
        slowMotion = gm->gameObject().AddComponent<SlowMotionController>();
        Step();  // the controller's first frame plugs its shooters in
        extra = world.CreateGameObject("Extra", main)->AddComponent<DuelShooter>();
        gm->otherEnemyShooters.push_back(extra);
        bullet = world.CreateGameObject("Bullet", main);
    }

    VirtualCamera* Camera(const std::string& name) {
        GameObject* go = world.CreateGameObject(name, *world.scenes().GetSceneByName("Main"));
        go->SetActive(false);
        return go->AddComponent<VirtualCamera>();
    }
    // A headshot's slow motion from start to end, with `during` run on its first frame.
    void SlowMotion(const std::function<void()>& during = {}) {
        events.clear();
        for (DuelShooter* s : {you, rival, extra}) s->active = s->firing = false;
        for (DuelShooter* s : {you, rival, extra}) s->SetActive(true, false);
        bus().Send("Headshot", bullet);
        Step();
        if (during) during();
        ASSERT_NE(RunUntil("SlowMotionEnd", 6.0f), nullptr);
    }

    DuelShooter* you = nullptr;
    DuelShooter* rival = nullptr;
    DuelShooter* extra = nullptr;
    VirtualCamera* bulletCam = nullptr;
    VirtualCamera* enemyCam = nullptr;
    SlowMotionController* slowMotion = nullptr;
    GameObject* bullet = nullptr;
};

TEST_F(SlowMotionShooterHooksTest, WalkingOrStumblingShootersStayOutOfTheFightWhenItEnds) {
    ASSERT_TRUE(slowMotion->shooterHooks.isWalking);
    ASSERT_TRUE(slowMotion->shooterHooks.isStumbling);
    ASSERT_TRUE(slowMotion->shooterHooks.firstOpponentOf);
    struct Case {
        const char* name;
        bool youWalk, rivalWalks, rivalStumbles, extraStumbles;
    };
    for (const Case c : {Case{"all standing", false, false, false, false},
                         Case{"you walk", true, false, false, false},
                         Case{"the rival walks", false, true, false, false},
                         Case{"the rival stumbles, the extra too", false, false, true, true}}) {
        SCOPED_TRACE(c.name);
        you->moving = c.youWalk;
        rival->moving = c.rivalWalks;
        rival->stumbling = c.rivalStumbles;
        extra->stumbling = c.extraStumbles;
        SlowMotion();
        EXPECT_EQ(you->active, !c.youWalk);
        EXPECT_FALSE(you->firing) << "the player is let loose, not made to fire";
        EXPECT_EQ(rival->active, !c.rivalWalks && !c.rivalStumbles);
        EXPECT_EQ(rival->firing, !c.rivalWalks && !c.rivalStumbles)
            << "an enemy back in the fight fires at once";
        EXPECT_EQ(extra->active, !c.extraStumbles);
    }
    // The player's stumbling does not keep it out: only its walk does.
    you->moving = false;
    you->stumbling = true;
    rival->moving = rival->stumbling = extra->stumbling = false;
    SlowMotion();
    EXPECT_TRUE(you->active);
}

TEST_F(SlowMotionShooterHooksTest,
       ABulletThatVanishesInTheMainEnemyItFliesAtLeavesTheViewOnThatEnemy) {
    // The shot is the player's, at the main enemy; no one else knows it.
    you->knownShot = bullet;
    you->shotAt = &rival->gameObject();
    EXPECT_EQ(slowMotion->shooterHooks.firstOpponentOf(*bullet), &rival->gameObject());
    GameObject* stranger =
        world.CreateGameObject("Stranger", *world.scenes().GetSceneByName("Main"));
    EXPECT_EQ(slowMotion->shooterHooks.firstOpponentOf(*stranger), nullptr);

    bool enemyCamSeen = false;
    SlowMotion([&] {
        EXPECT_TRUE(bulletCam->gameObject().activeSelf());
        bullet->SetActive(false);  // despawned in the enemy
        for (int i = 0; i < 30; ++i) {
            Step();
            enemyCamSeen = enemyCamSeen || enemyCam->gameObject().activeSelf();
        }
        EXPECT_FALSE(bulletCam->gameObject().activeSelf());
    });
    EXPECT_TRUE(enemyCamSeen);

    // A bullet at an extra enemy keeps the bullet camera when it vanishes.
    bullet->SetActive(true);
    you->shotAt = &extra->gameObject();
    SlowMotion([&] {
        bullet->SetActive(false);
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_TRUE(bulletCam->gameObject().activeSelf());
        EXPECT_FALSE(enemyCam->gameObject().activeSelf());
    });
}

TEST_F(SlowMotionShooterHooksTest, TheProgramsOwnAnswersAreKept) {
    GameObject* controllerObject =
        world.CreateGameObject("SlowMotionHost", *world.scenes().GetSceneByName("Main"));
    auto* own = controllerObject->AddComponent<SlowMotionController>();
    own->gameManager = gm;
    int asked = 0;
    own->shooterHooks.isStumbling = [&asked](const GameManagerShooter&) {
        ++asked;
        return false;
    };
    gm->PlugShootersInto(*own);
    EXPECT_TRUE(own->shooterHooks.isWalking) << "the missing ones are filled in";
    EXPECT_TRUE(own->shooterHooks.firstOpponentOf);
    own->shooterHooks.isStumbling(*rival);
    EXPECT_EQ(asked, 1);
    rival->stumbling = true;
    EXPECT_FALSE(own->shooterHooks.isStumbling(*rival))
        << "the program's answer, not the shooter's";
}

TEST_F(SlowMotionShooterHooksTest, AShooterThatIsNotPartOfTheWalkNeverWalks) {
    // The plain stand-ins of the fixture have no walk of their own.
    const SlowMotionHooks hooks = gm->ShooterSlowMotionHooks();
    EXPECT_FALSE(hooks.isWalking(*player));
    EXPECT_FALSE(hooks.isStumbling(*player));
    you->moving = true;
    EXPECT_TRUE(hooks.isWalking(*you));
    // Once the level controller is gone, no shot has an opponent any more.
    you->knownShot = bullet;
    you->shotAt = &rival->gameObject();
    ASSERT_EQ(hooks.firstOpponentOf(*bullet), &rival->gameObject());
    world.DestroyImmediate(&gm->gameObject());
    EXPECT_EQ(hooks.firstOpponentOf(*bullet), nullptr);
}

}  // namespace
}  // namespace duel::testing
