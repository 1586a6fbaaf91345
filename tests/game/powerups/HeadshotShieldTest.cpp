// The headshot shield in a real fight: the helmet takes exactly the first head hit of a
// stage (0 damage, a clang, the helmet knocked off), later head hits hurt in full, a hit
// elsewhere leaves it armed, a reset arms it again; Unset takes the helmet away for good.

#include <cmath>
#include <string>

#include "game/data/HeadwearAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/SoundManager.h"
#include "platform/math/Rotation.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetPropMuscle.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class HeadshotShield : public PowerupFight {
  protected:
    const HeadwearAsset* Helmet() {
        return world().Get<AssetDatabase>().Get<HeadwearAsset>("headwear/shieldHelmet");
    }
    bool WearsHelmet() {
        ShooterController& player = *Player();
        PuppetPropMuscle* head = player.HeadPropMuscle();
        return player.CurrentHeadwear() == Helmet() && head && head->currentProp() &&
               head->currentProp() == player.HeadwearProp();
    }
    // The enemy's bullet strikes the player's body part of `group`: the health it took.
    int HitPlayer(MuscleGroup group) {
        ShooterController& player = *Player();
        ShooterController& enemy = *Enemy();
        Toughen(player);
        PuppetMuscle* part = nullptr;
        for (PuppetMuscle* m : player.PuppetRig()->muscles())
            if (!part && m->group == group) part = m;
        EXPECT_NE(part, nullptr);
        if (!part) return -1;
        const glm::vec3 at = part->rigidbody()->position();
        GameObject* shot = world().Get<ObjectPool>().Spawn(enemy.Bullet(), at, IdentityRotation());
        auto* bullet = shot->GetComponent<BulletController>();
        bullet->Init();
        bullet->SetShooter(&enemy);
        bullet->SetOpponents({Ref<ShooterController>(&player)});
        bullet->SetDamageMultiplier(1.0f);
        const int before = player.CurrentHealth();
        player.RegisterHit(part->rigidbody(), at, bullet);
        return before - player.CurrentHealth();
    }
    // The damage of an unshielded hit: the enemy's power by the part's factor.
    int Full(MuscleGroup group) {
        const float factor = group == MuscleGroup::Head ? 10.0f : 2.5f;
        return static_cast<int>(std::max(Enemy()->BasePowerValue() * factor, 1.0f));
    }
};

TEST_F(HeadshotShield, TheHelmetTakesExactlyTheFirstHeadHitOfAStage) {
    // H: a head hit, S: a hit on the spine, R: the reset of a new stage. Per hit, what it
    // dealt (0 or in full), and whether the helmet is worn after each step.
    struct Case {
        const char* name;
        std::string steps;
        std::string dealt;   // per hit: '0' absorbed, 'F' in full
        std::string helmet;  // per step: '+' worn, '-' knocked off
        std::size_t clangs;
    };
    const Case cases[] = {
        {"the first head hit is absorbed", "H", "0", "-", 1},
        {"the second head hit hurts fully", "HH", "0F", "--", 1},
        {"a body hit leaves it armed", "SH", "F0", "+-", 1},
        {"a reset arms it again", "HRH", "00", "-+-", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch("headshotShield");
        ShooterController& player = *Player();
        ASSERT_NE(Helmet(), nullptr);
        ASSERT_TRUE(WearsHelmet()) << "put on as the stage began";
        SoundManager& sound = world().Get<SoundManager>();
        const std::size_t clangsBefore = sound.CountOf("Metal_Impact");
        std::size_t hit = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const char step = c.steps[i];
            if (step == 'R') {
                player.ResetShooter(player.CachedSpawnPoint());
            } else {
                const MuscleGroup group = step == 'H' ? MuscleGroup::Head : MuscleGroup::Spine;
                const int expected = c.dealt[hit++] == '0' ? 0 : Full(group);
                EXPECT_EQ(HitPlayer(group), expected) << "step " << i;
            }
            EXPECT_EQ(WearsHelmet(), c.helmet[i] == '+') << "after step " << i;
        }
        EXPECT_EQ(sound.CountOf("Metal_Impact") - clangsBefore, c.clangs);
        Close();
    }
}

TEST_F(HeadshotShield, UnsetTakesTheHelmetAwayForGood) {
    Launch("headshotShield");
    ShooterController& player = *Player();
    ASSERT_TRUE(WearsHelmet());
    player.SetCurrentPowerup(nullptr);
    EXPECT_NE(player.CurrentHeadwear(), Helmet());
    // The next stage's reset puts back what is worn, and that is not the helmet.
    player.ResetShooter(player.CachedSpawnPoint());
    EXPECT_NE(player.CurrentHeadwear(), Helmet());
    EXPECT_FALSE(WearsHelmet());
    Toughen(player);
    EXPECT_EQ(HitPlayer(MuscleGroup::Head), Full(MuscleGroup::Head)) << "no shield left";
}

}  // namespace
}  // namespace duel::test
