// The swing tutorial of the first level: when it runs instead of the fight, how
// time and the ring follow the distance between the player's gun and the target,
// which shot ends it, and what it leaves behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/SwingTutorialRules.h"
#include "game/flow/TutorialView.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "tests/game/combat/ShooterControllerTestAccess.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

// Covers the swing tutorial on two levels: the plain rules that turn a distance into a time scale,
// a ring look and a hit, and the level controller that applies them frame by frame. The fixture
// gives a bare shooter a gun prop and builds a view with a target and a ring. Tests send
// "PlayGame", place the gun with GunAt and report shots through the test access. Outcomes are read
// from a shared running flag, the show and hide counters, the time scale and the ring's size and
// colour. The onboarding switches are static, so a test that needs another combination must set
// them itself.
bool SameColor(const Color& a, const Color& b) {
    constexpr float kEps = 1e-5f;
    return std::abs(a.r - b.r) < kEps && std::abs(a.g - b.g) < kEps && std::abs(a.b - b.b) < kEps &&
           std::abs(a.a - b.a) < kEps;
}

class SwingTutorialTest : public GameManagerTest {
  protected:
    void SetUp() override {
        ABTestManager::ReworkOnboarding = true;
        MakeController(false);
        Scene& main = *world.scenes().GetSceneByName("Main");
        // A player that points a gun (a prop on a child object) and reports its shots.
        swinger = AddBareShooter(*world.CreateGameObject("Swinger", main));
        // The prop sits on a child object, so the tests can move the gun without moving the
        // shooter.
        auto* prop =
            world.CreateGameObject("Gun", &swinger->transform())->AddComponent<PuppetProp>();
        ShooterControllerTestAccess::HoldWeaponProp(*swinger, prop);
        gun = &prop->transform();
        gm->SetPlayerShooter(swinger);
        // The controller writes the running state into the fixture's variable, which Running()
        // reads back.
        gm->BindIsTutorialRunning(SharedRef<bool>(tutorialRunning));

        GameObject* viewObject = world.CreateGameObject("TutorialView", main);
        view = viewObject->AddComponent<TutorialView>();
        target = &world.CreateGameObject("AimTarget", &viewObject->transform())->transform();
        target->SetPosition({0, 1, 0});
        ring = world.CreateGameObject("Ring", &target->gameObject().transform())
                   ->AddComponent<MeshRenderer>();
        view->swingTutorialAimTarget = target;
        view->swingTutorialAimTargetRing = ring;
        shown = view->onShowSwingingTutorial.AddListener([this] { ++shows; });
        hidden = view->onHideSwingingTutorial.AddListener([this] { ++hides; });
        gm->SetTutorialView(view);
        Step();
    }

    // The gun `d` units from the target, then one frame.
    void GunAt(float d) {
        // The offset lies along one axis, so the distance is exactly d wherever the target stands.
        // The frame that follows lets the controller react before the caller checks anything.
        gun->SetPosition(target->position() + glm::vec3(d, 0, 0));
        Step();
    }
    bool Running() const { return tutorialRunning.Value(); }

    SharedVar<bool> tutorialRunning{"IsTutorialRunning", false};
    ShooterController* swinger = nullptr;
    Transform* gun = nullptr;
    TutorialView* view = nullptr;
    Transform* target = nullptr;
    MeshRenderer* ring = nullptr;
    int shows = 0;
    int hides = 0;
    Connection shown;
    Connection hidden;
};

TEST(SwingTutorialRules, TimeAndTheRingFollowTheGunsDistanceFromTheTarget) {
    const SwingTutorialSettings settings;
    struct Case {
        float distance;
        float timeScale;  // with a default time scale of 1
        float ringScale;
        float yellowness;  // 0 white, 1 yellow
        bool shotHits;
    };
    // Time runs linearly from 0.01 at distance 0.2 to the default at 1.0: at 0.6 the gun is
    // halfway, giving 0.01 + 0.99 * 0.5 = 0.505. The ring uses a wider range, from 0.75 at 0.2 to
    // 1.5 at 2.0: at 1.1 it is halfway, giving 1.125. Outside these ranges the values stay at
    // their ends.
    const std::vector<Case> cases = {
        {3.0f, 1.0f, 1.5f, 0.0f, false},
        {2.0f, 1.0f, 1.5f, 0.0f, false},
        {1.1f, 1.0f, 1.125f, 0.0f, false},
        {1.0f, 1.0f, 1.0833333f, 0.0f, false},
        {0.6f, 0.505f, 0.9166667f, 0.5f, false},
        {0.5f, 0.38125f, 0.875f, 0.625f, false},
        {0.4999f, 0.3811263f, 0.8749583f, 0.6251250f, true},
        {0.2f, 0.01f, 0.75f, 1.0f, true},
        {0.0f, 0.01f, 0.75f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(SwingTutorialTimeScale(settings, 1.0f, c.distance), c.timeScale, 1e-5f);
        const SwingTutorialRingLook ring = SwingTutorialRing(settings, c.distance);
        EXPECT_NEAR(ring.scale, c.ringScale, 1e-5f);
        // The colour shares the time scale's range, not the ring size's: at 0.5 time is 0.375 of
        // the way up, so yellowness is 1 - 0.375 = 0.625.
        EXPECT_TRUE(SameColor(ring.color, Lerp(Color::White(), Color::Yellow(), c.yellowness)));
        // The limit itself misses: 0.5 is no hit, 0.4999 is.
        EXPECT_EQ(SwingTutorialShotHits(settings, c.distance), c.shotHits);
    }
    // The slow end is the default speed's other end: a slower default slows less at a distance.
    EXPECT_NEAR(SwingTutorialTimeScale(settings, 0.5f, 0.6f), 0.255f, 1e-5f);
}

TEST_F(SwingTutorialTest, OnlyTheReworkedOnboardingWithSwingControlsRunsItAndOnlyAtLevelOne) {
    struct Case {
        bool rework, holdRelease, tap, touchPoint;
        int level;
        bool runs;
    };
    // Each row after the first changes one thing in it. Hold-release, tap, a switched-off rework
    // or another level stops the tutorial, while touch point aiming leaves it running.
    const std::vector<Case> cases = {
        {true, false, false, false, 1, true},  {false, false, false, false, 1, false},
        {true, true, false, false, 1, false},  {true, false, true, false, 1, false},
        {true, false, false, true, 1, true},   {true, false, false, false, 2, false},
        {true, false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.rework << c.holdRelease << c.tap << c.touchPoint << " level " << c.level);
        // All four switches are written for every row, because a static value would otherwise
        // carry over from the row before.
        ABTestManager::ReworkOnboarding = c.rework;
        ABTestManager::DifferentControls = c.holdRelease;
        ABTestManager::DifferentControlsTap = c.tap;
        ABTestManager::TouchPointAim = c.touchPoint;
        levelVar.SetValue(c.level);
        EXPECT_EQ(gm->TestRunTutorial(), c.runs);
    }
}

TEST_F(SwingTutorialTest, PlayGameLetsOnlyThePlayerLooseWithTheTutorialShown) {
    // At 3 units the gun is beyond the slowing range, so time keeps its default speed during this
    // test.
    GunAt(3.0f);
    Send("PlayGame");
    EXPECT_TRUE(Running());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 0);
    // Its shot is taken away first, then given back by the activation.
    EXPECT_TRUE(swinger->Active());
    EXPECT_TRUE(swinger->CanShoot());
    EXPECT_FALSE(enemy->Active()) << "the enemy of the first level waits";
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_TRUE(Running()) << "the tutorial waits for a shot";
    EXPECT_FALSE(enemy->Active());

    // Without the tutorial the same event starts the fight for both.
    ABTestManager::ReworkOnboarding = false;
    // Both shooters are switched off first, so that finding them active below can only come from
    // the second event.
    enemy->SetActive(false);
    swinger->SetActive(false);
    Send("PlayGame");
    EXPECT_TRUE(swinger->Active());
    EXPECT_TRUE(enemy->Active());
}

TEST_F(SwingTutorialTest, TimeCrawlsAsTheGunNearsTheTargetAndTheRingShrinksAndYellows) {
    Send("PlayGame");
    Step();
    struct Case {
        float distance;
        float timeScale;
        float ringScale;
    };
    // The distances end with a jump from 0.05 back out to 2.5, which shows that time and the ring
    // recover when the gun moves away.
    for (const Case c : {Case{1.5f, 1.0f, 1.2916667f}, Case{1.0f, 1.0f, 1.0833333f},
                         Case{0.6f, 0.505f, 0.9166667f}, Case{0.2f, 0.01f, 0.75f},
                         Case{0.05f, 0.01f, 0.75f}, Case{2.5f, 1.0f, 1.5f}}) {
        SCOPED_TRACE(c.distance);
        GunAt(c.distance);
        EXPECT_NEAR(gm->CurrentTimeScale(), c.timeScale, 1e-5f);
        EXPECT_NEAR(ring->transform().localScale().x, c.ringScale, 1e-5f);
        EXPECT_NEAR(ring->transform().localScale().z, c.ringScale, 1e-5f);
        Step();  // the level controller hands its time scale to the engine every frame
        EXPECT_NEAR(world.time().timeScale(), c.timeScale, 1e-5f);
        // The fixed step shrinks with the time scale: at 0.01 it is 0.01 * 0.02 = 0.0002 s.
        EXPECT_NEAR(world.time().fixedDeltaTime(), c.timeScale * 0.02f, 1e-6f);
    }
    GunAt(0.1f);
    EXPECT_TRUE(ring->HasInstance()) << "the ring colours its own material";
    EXPECT_TRUE(SameColor(ring->sharedMaterial()->color, Color::Yellow()));
    // Distance 1.0 is the upper end of the colour range, so the yellow must be gone completely.
    GunAt(1.0f);
    EXPECT_TRUE(SameColor(ring->sharedMaterial()->color, Color::White()));
}

TEST_F(SwingTutorialTest, OnlyAShotFiredCloseEnoughEndsItAndTimeGoesBackToItsDefault) {
    gm->SetDefaultTimeScale(0.8f);  // so that "back to the default" is not "back to 1"
    Send("PlayGame");
    // The second distance is the hit limit itself, which still counts as a miss.
    for (float far : {2.0f, 0.5f}) {
        SCOPED_TRACE(far);
        GunAt(far);
        ShooterControllerTestAccess::ReportShot(*swinger);
        Step();
        Step();
        EXPECT_TRUE(Running()) << "a shot " << far << " from the target misses";
        EXPECT_EQ(hides, 0);
    }
    // A shot counts once: coming close later does not end it by itself.
    GunAt(0.1f);
    Step();
    EXPECT_TRUE(Running());
    // The slow end stays at 0.01 with a default of 0.8; only the fast end follows the default.
    EXPECT_NEAR(gm->CurrentTimeScale(), 0.01f, 1e-6f);

    ShooterControllerTestAccess::ReportShot(*swinger);
    GunAt(0.45f);
    EXPECT_FALSE(Running());
    EXPECT_EQ(hides, 1);
    // At 0.45 the running tutorial would give 0.01 + 0.79 * 0.3125 = 0.256875, so 0.8 shows that
    // the frame which ends it also restores time.
    EXPECT_FLOAT_EQ(gm->CurrentTimeScale(), 0.8f);
    EXPECT_EQ(ShooterControllerTestAccess::ShotListeners(*swinger), 0u)
        << "it stops listening to the player's shots";
    Step();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.8f);

    // Later frames and shots leave time alone.
    GunAt(0.1f);
    // At 0.1 this shot would be a hit, so an unchanged hide count shows that a finished tutorial
    // does not end twice.
    ShooterControllerTestAccess::ReportShot(*swinger);
    Step();
    EXPECT_FLOAT_EQ(gm->CurrentTimeScale(), 0.8f);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(enemy->Active()) << "ending the tutorial does not start the enemy";
}

TEST_F(SwingTutorialTest, WithoutATargetOrAGunItEndsAtOnce) {
    struct Case {
        const char* name;
        bool target, gun;
    };
    for (const Case c : {Case{"no aim target", false, true}, Case{"no gun", true, false}}) {
        SCOPED_TRACE(c.name);
        view->swingTutorialAimTarget = c.target ? target : nullptr;
        // The prop is remembered before it may be taken away, because the cases share one fixture
        // and it is handed back at the end of the loop.
        PuppetProp* prop = swinger->WeaponProp();
        if (!c.gun) ShooterControllerTestAccess::HoldWeaponProp(*swinger, nullptr);
        shows = hides = 0;
        // Switched off so that the check below proves this event activated the player.
        swinger->SetActive(false);
        Send("PlayGame");
        // No frame runs between the event and these checks, so the tutorial has to start and end
        // within the event itself. Both view events still fire, once each.
        EXPECT_FALSE(Running());
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(hides, 1);
        EXPECT_TRUE(swinger->Active()) << "the player is let loose all the same";
        EXPECT_FLOAT_EQ(gm->CurrentTimeScale(), gm->DefaultTimeScale());
        ShooterControllerTestAccess::HoldWeaponProp(*swinger, prop);
        view->swingTutorialAimTarget = target;
    }
}

TEST_F(SwingTutorialTest, ATutorialViewWithoutItsEditorPartsDoesNothing) {
    TutorialView* bare = world.CreateGameObject("Bare", *world.scenes().GetSceneByName("Main"))
                             ->AddComponent<TutorialView>();
    // These three calls have no expectation of their own: the test passes if they return without
    // touching the unset target and ring.
    bare->ShowSwingingTutorial();
    bare->HideSwingingTutorial();
    bare->SetDistanceToAimTarget(0.1f);
    EXPECT_EQ(bare->SwingTutorialAimTarget(), nullptr);
    // A ring that goes away mid-tutorial is skipped.
    Send("PlayGame");
    world.Destroy(&ring->gameObject());
    GunAt(0.6f);
    // The second frame runs after the destroyed ring is gone, and time must still follow the gun:
    // 0.01 + 0.99 * 0.125 = 0.13375 at 0.3.
    GunAt(0.3f);
    EXPECT_NEAR(gm->CurrentTimeScale(), SwingTutorialTimeScale(view->settings, 1.0f, 0.3f), 1e-6f);
    EXPECT_TRUE(Running());
}

}  // namespace
}  // namespace duel::testing
