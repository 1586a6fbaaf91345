// Rapid fire in a real fight: the machine pistol fires on while the touch is held, at its
// short cooldown, its stream at the head announcing no headshot, and stops when the touch
// goes up; Unset gives back the cooldown and the weapon the shooter would carry now.

#include "game/data/WeaponAsset.h"
#include "game/powerups/RapidFirePowerup.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class RapidFire : public PowerupFight {
  protected:
    const WeaponAsset* Weapon(const char* id) {
        return world().Get<AssetDatabase>().Get<WeaponAsset>(id);
    }
    static constexpr glm::vec2 kFinger{540.0f, 576.0f};
};

TEST_F(RapidFire, FiresWhileTheTouchIsHeldAndStopsWhenItGoesUp) {
    Launch("rapidFire");
    ShooterController& player = *Player();
    ShooterController& enemy = *Enemy();
    Toughen(player);
    Toughen(enemy);
    EXPECT_FLOAT_EQ(player.CooldownTime(), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return player.AbleToShoot(); }, 5.0f));
    // At the head: a plain shot there announces "Headshot".
    player.SetForceHeadshot(true);
    std::vector<double> shots;
    Connection fired = player.OnShotFired([&] { shots.push_back(Now()); });
    const int enemyHealth = enemy.CurrentHealth();

    Touch().Press(kFinger);
    RunGameSeconds(1.0);
    Touch().Release(kFinger);
    Frame();
    const std::size_t whileHeld = shots.size();
    RunGameSeconds(1.0);

    // 20 a second at most; the frames of 1/60 s let a shot out every third or fourth.
    EXPECT_GE(whileHeld, 14u);
    EXPECT_LE(whileHeld, 21u);
    for (std::size_t i = 1; i < whileHeld; ++i)
        EXPECT_GE(shots[i] - shots[i - 1], 0.05 - 1e-4) << "shot " << i;
    EXPECT_EQ(shots.size(), whileHeld) << "it fired on after the touch went up";
    EXPECT_LT(enemy.CurrentHealth(), enemyHealth) << "the stream never reached the enemy";
    EXPECT_EQ(Seen("Headshot"), 0);
}

TEST_F(RapidFire, UnsetGivesBackTheCooldownAndTheWeaponTheShooterWouldCarry) {
    struct Case {
        const char* name;
        const char* givenMeanwhile;  // a weapon change while rapid fire is set, or none
    };
    const Case cases[] = {
        {"the level's own weapon", nullptr},
        {"a weapon given while set", "weapons/carbine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch("rapidFire");
        ShooterController& player = *Player();
        const WeaponAsset* machinePistol = Weapon("weapons/machinePistol");
        ASSERT_NE(machinePistol, nullptr);
        EXPECT_EQ(player.CurrentWeapon(), machinePistol);
        ASSERT_NE(player.WeaponProp(), nullptr);
        EXPECT_EQ(player.WeaponProp()->gameObject().name(), "MachinePistol");
        auto* rapid = dynamic_cast<RapidFirePowerup*>(player.PowerupBehaviour());
        ASSERT_NE(rapid, nullptr);
        const WeaponAsset* expected = rapid->WeaponToReturnTo();
        if (c.givenMeanwhile) {
            expected = Weapon(c.givenMeanwhile);
            player.SetWeapon(expected);
            EXPECT_EQ(player.CurrentWeapon(), machinePistol) << "set, every change mounts it";
        }
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(expected, machinePistol);

        player.SetCurrentPowerup(nullptr);
        EXPECT_EQ(player.CurrentWeapon(), expected);
        EXPECT_FLOAT_EQ(player.CooldownTime(), 0.25f);
        ASSERT_TRUE(player.HasWeapon());
        EXPECT_NE(player.WeaponProp()->gameObject().name(), "MachinePistol");
        Close();
    }
}

}  // namespace
}  // namespace duel::test
