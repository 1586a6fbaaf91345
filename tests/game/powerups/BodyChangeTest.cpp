// A body change under a weapon or helmet powerup: the powerup comes along to the new body
// (a whole skin sets it again, a character's own body re-mounts the weapon), so the new
// body carries the machine pistol, the second gun or the helmet; and the headshot
// shield's Unset gives a whole skin its own hat back.

#include <functional>

#include "game/combat/ShooterWholeSkin.h"
#include "game/data/CharacterData.h"
#include "game/data/HeadwearAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/PuppetPropMuscle.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class BodyChange : public PowerupFight {
  protected:
    // The prop `mount` of the current body holds, by its object's name ("" for none).
    static std::string Held(PuppetPropMuscle* mount) {
        PuppetProp* prop = mount ? mount->currentProp() : nullptr;
        return prop ? prop->gameObject().name() : "";
    }
};

TEST_F(BodyChange, ThePowerupComesAlongToTheNewBody) {
    enum class Change { WholeSkin, CharacterBody };
    struct Case {
        const char* powerup;
        Change change;
        std::function<std::string(ShooterController&)> carried;
        std::string expected;
    };
    auto rightHand = [](ShooterController& s) { return Held(s.RightHandPropMuscle()); };
    auto bothHands = [](ShooterController& s) {
        return Held(s.RightHandPropMuscle()) + "+" + Held(s.LeftHandPropMuscle());
    };
    auto head = [](ShooterController& s) { return Held(s.HeadPropMuscle()); };
    const Case cases[] = {
        {"rapidFire", Change::WholeSkin, rightHand, "MachinePistol"},
        {"rapidFire", Change::CharacterBody, rightHand, "MachinePistol"},
        {"dualWield", Change::WholeSkin, bothHands, "Revolver+Revolver"},
        {"dualWield", Change::CharacterBody, bothHands, "Revolver+Revolver"},
        {"headshotShield", Change::WholeSkin, head, "ShieldHelmet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.powerup) +
                     (c.change == Change::WholeSkin ? ", whole skin" : ", character body"));
        Launch(c.powerup);
        ShooterController& player = *Player();
        AssetDatabase& assets = world().Get<AssetDatabase>();
        const auto* revolver = assets.Get<WeaponAsset>("weapons/revolver");
        ASSERT_NE(revolver, nullptr);
        if (std::string(c.powerup) != "rapidFire") player.SetWeapon(revolver);
        CharacterPuppet* before = player.Body();
        ShooterWholeSkin skin;
        skin.CharacterSkin = assets.FindTemplate("bodies/humanoid");
        skin.Hat = assets.Get<HeadwearAsset>("headwear/cowboyHat");
        CharacterData character;
        character.mesh = player.GetMesh();
        character.material = player.GetMaterial();
        character.alternativeBody = skin.CharacterSkin;
        if (c.change == Change::WholeSkin)
            player.SetWholeSkin(&skin);
        else
            player.SetSkin(&character);
        Frame();
        ASSERT_NE(player.Body(), before) << "the body did not change";
        EXPECT_EQ(c.carried(player), c.expected);
        if (std::string(c.powerup) == "headshotShield") {
            player.SetCurrentPowerup(nullptr);
            EXPECT_EQ(player.CurrentHeadwear(), skin.Hat) << "the skin's own hat is back";
        }
        Close();
    }
}

}  // namespace
}  // namespace duel::test
