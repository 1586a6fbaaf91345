// Trigger and collision callbacks: once per touch, on both sides, to the collider's
// object and its rigidbody's object, also when a side is deactivated or destroyed.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

#include <glm/geometric.hpp>

namespace duel::test {
namespace {

// Adds a moving ball that carries a ContactRecorder. Tests mostly compare the recorder's whole
// list of calls, so a repeated callback fails just as a missing one does.
class Contacts : public PhysicsScene {
  protected:
    // A kinematic ball gliding along +x through whatever is at the origin.
    GameObject* Glider(const std::string& name, float startX) {
        GameObject* go = Ball(name, {startX, 1.0f, 0.0f}, 0.25f, true);
        go->AddComponent<ContactRecorder>();
        return go;
    }
    // speed is the distance per step, not per second: 0.1 over a 0.02 s step is 5 units a second,
    // and 40 steps cover 4 units. The target is built from the body's current position, which
    // changes during the step, so two MovePosition calls without a Step between them would aim at
    // the same point.
    void Glide(GameObject* go, int steps, float speed = 0.1f) {
        auto* rb = go->GetComponent<Rigidbody>();
        for (int i = 0; i < steps; ++i) {
            rb->MovePosition(rb->position() + glm::vec3(speed, 0.0f, 0.0f));
            world.Step(0.02f);
        }
    }
};

TEST_F(Contacts, TriggerEnterAndExitReachBothSidesOnceEach) {
    GameObject* zone = Trigger("Zone", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* ball = Glider("Ball", -2.0f);
    auto* ballLog = ball->GetComponent<ContactRecorder>();
    Glide(ball, 40);  // from -2 through the zone to +2
    EXPECT_EQ(zoneLog->calls, (std::vector<std::string>{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(Contacts, ASideThatLeavesGivesTheOtherItsExitOnce) {
    struct Case {
        const char* name;
        bool destroyBall;  // else deactivate it
        bool thenDestroy;  // deactivate, then destroy before the next step
    };
    for (const Case& c : {Case{"deactivated", false, false}, Case{"destroyed", true, false},
                          Case{"deactivated then destroyed", false, true}}) {
        SCOPED_TRACE(c.name);
        // A world per case, apart from the fixture's, so that no touch or record carries over.
        World w{WorldSettings{1, 0.02f}};
        w.Get<PhysicsService>();
        GameObject* zone = w.CreateGameObject("Zone");
        zone->transform().SetPosition({0.0f, 1.0f, 0.0f});
        zone->AddComponent<BoxCollider>()->SetTrigger(true);
        auto* zoneLog = zone->AddComponent<ContactRecorder>();
        GameObject* ball = w.CreateGameObject("Ball");
        ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
        ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
        ball->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* ballLog = ball->AddComponent<ContactRecorder>();
        // The ball sits at the zone's centre from the start, so the first step already reports the
        // touch.
        w.Step(0.02f);
        ASSERT_EQ(zoneLog->calls, std::vector<std::string>{"enter Ball"});
        ASSERT_EQ(ballLog->calls, std::vector<std::string>{"enter Zone"});

        if (c.destroyBall) {
            w.Destroy(ball);
        } else {
            ball->SetActive(false);
            if (c.thenDestroy) w.Destroy(ball);
        }
        // Several steps, so that an exit sent again on a later one would show up as an extra
        // entry.
        for (int i = 0; i < 5; ++i) w.Step(0.02f);
        EXPECT_EQ(zoneLog->calls, (std::vector<std::string>{"enter Ball", "exit Ball"}));
        // ballLog is a component of the ball, so it may be read only in the case where the ball
        // was not destroyed.
        if (!c.destroyBall && !c.thenDestroy) {
            EXPECT_EQ(ballLog->calls, std::vector<std::string>{"enter Zone"})
                << "an inactive side hears nothing";
            // Back inside: a new touch.
            ball->SetActive(true);
            w.Step(0.02f);
            EXPECT_EQ(zoneLog->Count("enter Ball"), 2);
            EXPECT_EQ(ballLog->Count("enter Zone"), 2);
        }
    }
}

TEST_F(Contacts, CollisionEnterOncePerTouchOnBothSidesWithContactPoints) {
    Ground();
    GameObject* ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    auto* groundLog = world.Find("Ground")->AddComponent<ContactRecorder>();
    auto* rb = ball->GetComponent<Rigidbody>();
    Frames(120);  // falls, bounces a little, rests: one touch
    EXPECT_EQ(ballLog->calls, std::vector<std::string>{"collide Ground"});
    EXPECT_EQ(groundLog->calls, std::vector<std::string>{"collide Ball"});

    ASSERT_EQ(ballLog->collisions.size(), 1u);
    // Refers into the recorder's list, which grows with the second drop below, so it must not be
    // used after that.
    const Collision& seenByBall = ballLog->collisions[0];
    EXPECT_EQ(seenByBall.collider, world.Find("Ground")->GetComponent<Collider>());
    EXPECT_EQ(seenByBall.rigidbody, nullptr) << "the ground is static";
    EXPECT_EQ(seenByBall.thisCollider, ball->GetComponent<Collider>());
    // The velocity is the other side's minus this side's. Falling from y = 1 to its resting height
    // of 0.5, the ball reaches about sqrt(2 * 9.81 * 0.5) = 3.1 downwards under a gravity of 9.81,
    // which reads as +3.1 here, just above the limit.
    EXPECT_GT(seenByBall.relativeVelocity.y, 3.0f) << "the ground comes up at the falling ball";
    ASSERT_FALSE(ballLog->contacts[0].empty());
    EXPECT_NEAR(ballLog->contacts[0][0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(ballLog->contacts[0][0].normal.y, 1.0f, 1e-3f)
        << "from the ground towards the ball";
    ASSERT_FALSE(groundLog->contacts[0].empty());
    // The normal points towards the side that receives the callback, so the ground sees the same
    // contact with the sign turned.
    EXPECT_NEAR(groundLog->contacts[0][0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog->collisions[0].rigidbody, rb);
    EXPECT_EQ(&groundLog->collisions[0].gameObject(), ball);

    // Lifted off and dropped again: a second touch.
    ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
    // The teleport above parts the two and so ends the first touch; a ball left resting would give
    // no second callback.
    Frames(120);
    EXPECT_EQ(ballLog->Count("collide Ground"), 2);
    EXPECT_EQ(groundLog->Count("collide Ball"), 2);
}

TEST_F(Contacts, CollidersOnChildrenReportToTheirRigidbodysObjectToo) {
    Ground();
    GameObject* body = Object("Body", {0.0f, 2.0f, 0.0f});
    auto* bodyLog = body->AddComponent<ContactRecorder>();
    body->AddComponent<Rigidbody>();
    // The position is in world space, which puts the foot 1 below the body's origin. Body has no
    // collider of its own, so the foot makes the contact.
    GameObject* foot = Object("Foot", {0.0f, 1.0f, 0.0f}, &body->transform());
    foot->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* footLog = foot->AddComponent<ContactRecorder>();
    auto* groundLog = world.Find("Ground")->AddComponent<ContactRecorder>();
    Frames(120);
    EXPECT_EQ(footLog->calls, std::vector<std::string>{"collide Ground"});
    EXPECT_EQ(bodyLog->calls, std::vector<std::string>{"collide Ground"});
    ASSERT_EQ(groundLog->collisions.size(), 1u);
    // The ground is told the exact child collider, while rigidbody and gameObject() lead to the
    // body; a callback that needs the part that was hit has to read collider.
    EXPECT_EQ(groundLog->collisions[0].collider, foot->GetComponent<Collider>());
    EXPECT_EQ(groundLog->collisions[0].rigidbody, body->GetComponent<Rigidbody>());
    EXPECT_EQ(&groundLog->collisions[0].gameObject(), body)
        << "the other side's object is its body's";
}

// A component that deactivates its own object on its first trigger enter.
class LeaveOnEnter : public Component {
  public:
    void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};

TEST_F(Contacts, ASideDeactivatedByACallbackHearsNoMore) {
    GameObject* zone = Trigger("Zone", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* ball = Glider("Ball", -2.0f);
    // Earlier in the component list than the recorder, which is no longer live when
    // its turn comes.
    ball->GetComponent<ContactRecorder>()->SetEnabled(false);
    // Callbacks reach components in list order, so this one runs after the disabled recorder that
    // Glider added and before lateLog.
    ball->AddComponent<LeaveOnEnter>();
    auto* lateLog = ball->AddComponent<ContactRecorder>();
    Glide(ball, 40);
    EXPECT_TRUE(lateLog->calls.empty());
    // The zone still gets both calls: deactivating the ball ends the touch, and Glide goes on
    // stepping the world afterwards, which leaves time for the exit.
    EXPECT_EQ(zoneLog->calls, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

}  // namespace
}  // namespace duel::test
