// The shipped weapons: each power level's weapon has a model a hand can hold, with a
// muzzle beyond its barrel, and a sound of its own.

#include <gtest/gtest.h>

#include <set>

#include "game/combat/WeaponRepresentation.h"
#include "game/data/WeaponAsset.h"
#include "game/session/GameSession.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

// Opens one session on the shipped assets and walks the weapon list of the upgrade data. Each
// weapon's representation template is instantiated at the origin and its parts are looked up by
// component and by path. The shot sounds gather in a set during the loop and are compared with the
// list's length after it.
TEST(WeaponData, EveryWeaponOfThePowerLevelsHasAModelWithAMuzzleAndItsOwnSound) {
    LoadReport report;
    auto session = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
    ASSERT_TRUE(session) << report.Summary("assets");
    const auto* upgrades = session->assets().Get<WeaponUpgradeData>("flow/weaponUpgrades");
    ASSERT_NE(upgrades, nullptr);
    // An empty list would skip the loop and still match 0 sounds to 0 weapons.
    ASSERT_GE(upgrades->weapons.size(), 4u);
    std::set<std::string> sounds;
    for (const WeaponAsset* weapon : upgrades->weapons) {
        ASSERT_NE(weapon, nullptr);
        // The set drops duplicates: four weapons with one shared sound leave 3 against 4.
        sounds.insert(weapon->shootSfx);
        GameObject* model = session->assets().Instantiate(weapon->representationTemplate,
                                                          glm::vec3(0.f), glm::quat(1, 0, 0, 0));
        ASSERT_NE(model, nullptr);
        SCOPED_TRACE(model->name());
        EXPECT_NE(model->GetComponent<WeaponRepresentation>(), nullptr);
        EXPECT_NE(model->GetComponent<PuppetProp>(), nullptr);
        Transform* muzzle = model->transform().Find("MeshRoot/Muzzle");
        Transform* barrel = model->transform().Find("MeshRoot/Barrel");
        ASSERT_NE(muzzle, nullptr);
        ASSERT_NE(barrel, nullptr);
        // Centre plus half the z scale is the front end of a mesh one unit long: centre 0.2 and
        // scale 0.3 give 0.35.
        const float barrelEnd = barrel->localPosition().z + barrel->localScale().z / 2.f;
        EXPECT_GT(muzzle->localPosition().z, barrelEnd) << "shots start clear of the gun";
    }
    EXPECT_EQ(sounds.size(), upgrades->weapons.size());
}

}  // namespace
}  // namespace duel
