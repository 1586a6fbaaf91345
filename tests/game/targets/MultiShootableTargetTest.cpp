// Target groups: the group's health as the share of its targets' health left, and the
// one defeat event when the last of them goes (shot, destroyed or out of the play area).

#include <gtest/gtest.h>

#include "game/targets/MultiShootableTargetController.h"
#include "tests/game/targets/TargetTestScene.h"

namespace duel::test {
namespace {

// Checks that a group turns the hits on its three targets into one health percentage and one
// defeat. SetUp places the group and collects its targets, then tests hit them through HitTimes
// and read the group straight after, with no frame between. The result is visible both on the
// controller and in the shared variable it is bound to. Frames are stepped only where an object
// has to be destroyed.
class TargetGroups : public TargetTestScene {
  protected:
    void WriteMore() override {
        // Three targets of a group: their own defeat is not the stage's.
        Write("templates/group.json", R"({
            "name": "Group",
            "components": [{"type": "MultiShootableTargetController", "currentHealth": "var:GroupHealth",
                            "currentEnemy": "var:Enemy", "shootableTargetName": "Bottle Row"}],
            "children": [
              {"name": "A", "position": [0, 0, 0], "template": "target",
               "overrides": [{"target": "@", "component": "ShootableTargetController", "fields": {"onlyTarget": false, "startingHealth": 100}}]},
              {"name": "B", "position": [2, 0, 0], "template": "target",
               "overrides": [{"target": "@", "component": "ShootableTargetController", "fields": {"onlyTarget": false, "startingHealth": 100}}]},
              {"name": "C", "position": [4, 0, 0], "template": "target",
               "overrides": [{"target": "@", "component": "ShootableTargetController", "fields": {"onlyTarget": false, "startingHealth": 50, "destroy": true}}]}]})");
    }

    void SetUp() override {
        TargetTestScene::SetUp();
        group = Place("group", {0, 5, 0})->GetComponent<MultiShootableTargetController>();
        // The order matters: indexes 0, 1 and 2 stand for starting healths 100, 100 and 50, and
        // only the last target is destroyed when it goes down.
        for (const char* name : {"A", "B", "C"}) {
            targets.push_back(group->transform()
                                  .Find(name)
                                  ->gameObject()
                                  .GetComponent<ShootableTargetController>());
        }
        Frames(1);
        hitter = Hitter(StandInShooter("Player", {-4, 1, 0}));
    }

    // Each hit takes 10. The target must still exist, as its body and transform are read for every
    // hit.
    void HitTimes(ShootableTargetController* target, int times) {
        for (int i = 0; i < times; ++i)
            target->RegisterHit(target->physicsBody.Get(), target->transform().position(), hitter);
    }
    float SharedHealth() {
        return world.Get<AssetDatabase>().vars().Find<float>("GroupHealth")->Value();
    }

    MultiShootableTargetController* group = nullptr;
    std::vector<ShootableTargetController*> targets;
    TestDamager* hitter = nullptr;
};

TEST_F(TargetGroups, StartsWholeUnderItsOwnName) {
    // The template lists no targets, so the group has found its three children by itself.
    EXPECT_EQ(group->shootableTargets.size(), 3u);
    EXPECT_EQ(group->CurrentHealth(), 100);
    EXPECT_EQ(world.Get<AssetDatabase>().vars().Find<CharacterData>("Enemy")->Value().characterName,
              "Bottle Row");
}

TEST_F(TargetGroups, HealthIsTheRoundedShareOfTheTargetsHealthLeft) {
    struct Step {
        int target;
        int hits;
        int percent;
    };
    // Starting health 100 + 100 + 50 = 250: each hit of 10 is 4 %.
    for (const Step s : {Step{0, 5, 80}, Step{2, 5, 60}, Step{1, 3, 48}, Step{0, 5, 28}}) {
        // The steps add up: 200/250 is 80, 150/250 is 60, 120/250 is 48 and 70/250 is 28. By the
        // end A and C are at zero and B alone keeps the group standing.
        HitTimes(targets[static_cast<std::size_t>(s.target)], s.hits);
        EXPECT_EQ(group->CurrentHealth(), s.percent);
        EXPECT_FLOAT_EQ(SharedHealth(), static_cast<float>(s.percent));
    }
    EXPECT_TRUE(group->targetsExist);
}

TEST_F(TargetGroups, TwoTargetsAtFiftyAndZeroOfAHundredEachReportTwentyFive) {
    // The third target taken out of the sums: a group of two.
    group->shootableTargets.pop_back();
    HitTimes(targets[0], 5);
    HitTimes(targets[1], 10);
    // 50 left of 200 gives 25. A total that still included the removed target's 50 would give 20.
    EXPECT_EQ(group->CurrentHealth(), 25);
}

TEST_F(TargetGroups, SendsOneDefeatWhenTheLastTargetGoesEvenOnceDestroyed) {
    EventCounter defeated(world, "ShooterDefeated");
    HitTimes(targets[2], 5);  // destroyed with its object at the next update
    Frames(2);
    // The list keeps its entry for the destroyed target, now empty, so the index stays valid.
    ASSERT_EQ(group->shootableTargets[2].Get(), nullptr);
    // A destroyed target still counts with its starting health.
    EXPECT_EQ(group->CurrentHealth(), 80);
    HitTimes(targets[0], 10);
    EXPECT_EQ(defeated.count(), 0);
    // B is left with 10 of the group's 250, which is 4 %: even a small remainder holds the defeat
    // back.
    HitTimes(targets[1], 9);
    EXPECT_EQ(group->CurrentHealth(), 4);
    EXPECT_EQ(defeated.count(), 0);
    // The first hit brings B to zero and the second lands on a target already down, which must
    // neither lower the health further nor announce a second defeat.
    HitTimes(targets[1], 2);
    EXPECT_EQ(group->CurrentHealth(), 0);
    EXPECT_FALSE(group->targetsExist);
    ASSERT_EQ(defeated.count(), 1);
    // The event comes from the group's object, not from the target that fell last.
    EXPECT_EQ(defeated.sources[0].Get(), &group->gameObject());
}

TEST_F(TargetGroups, ADisabledGroupDoesNotFollowItsTargets) {
    group->SetEnabled(false);
    HitTimes(targets[0], 5);
    EXPECT_EQ(group->CurrentHealth(), 100);
    group->SetEnabled(true);
    // The group recomputes from its targets, so this one hit also brings in the five it missed:
    // 190/250 is 76. Subtracting only the new hit would give 96.
    HitTimes(targets[0], 1);
    EXPECT_EQ(group->CurrentHealth(), 76);
}

}  // namespace
}  // namespace duel::test
