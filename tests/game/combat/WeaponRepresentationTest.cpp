// The weapon and headwear models: the weapon's equip flash wired in data, the
// headwear's mesh renderer found when it wakes.

#include <gtest/gtest.h>

#include "game/combat/HeadwearRepresentation.h"
#include "game/combat/WeaponRepresentation.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/math/Rotation.h"
#include "tests/game/combat/BulletTestScene.h"

namespace duel::test {
namespace {

// Counts the calls that reach it through a handler wired in template data, which is how the first
// test sees that a weapon's flash ran. That test writes two weapon templates, loads them with this
// type registered and spawns them from the pool, while the headwear test builds its objects in
// code and reads the renderer the component found.
class FlashProbe : public Component {
  public:
    int flashes = 0;
    void Flashed() { ++flashes; }
};

class Representations : public BulletTestScene {};

TEST_F(Representations, FlashRunsTheWiredHandlerAndNothingWithoutOne) {
    Write("templates/weapons/revolver.json", R"({
        "name": "Revolver",
        "components": [{"type": "WeaponRepresentation",
                        "flashHandler": [{"target": "@Glint", "component": "FlashProbe", "method": "Flashed"}]}],
        "children": [{"name": "Glint", "components": [{"type": "FlashProbe"}]}]})");
    Write("templates/weapons/plain.json",
          R"({"name": "Plain", "components": [{"type": "WeaponRepresentation"}]})");
    Load([](TypeRegistry& r) {
        // The type and method names registered here are the strings the template's flashHandler
        // uses, so a change to either must be made in both places.
        r.Component<FlashProbe>("FlashProbe").Method("Flashed", &FlashProbe::Flashed);
    });

    GameObject* revolver = pool.Spawn(Template("weapons/revolver"), {}, IdentityRotation());
    auto* probe = revolver->transform().Find("Glint")->gameObject().GetComponent<FlashProbe>();
    revolver->GetComponent<WeaponRepresentation>()->Flash();
    revolver->GetComponent<WeaponRepresentation>()->Flash();
    // Two flashes give exactly two calls, so the handler runs once per Flash and stays wired after
    // the first.
    EXPECT_EQ(probe->flashes, 2);

    GameObject* plain = pool.Spawn(Template("weapons/plain"), {}, IdentityRotation());
    plain->GetComponent<WeaponRepresentation>()->Flash();  // nothing wired: nothing happens
    EXPECT_EQ(probe->flashes, 2);
}

TEST_F(Representations, HeadwearFindsTheFirstActiveMeshRendererUnderIt) {
    GameObject* hat = nullptr;
    MeshRenderer* brim = nullptr;
    {
        World::ConstructionScope construction(world);
        hat = world.CreateGameObject("Hat");
        // Created before the model, so a search that did not skip inactive objects would meet this
        // renderer first.
        GameObject* hidden = world.CreateGameObject("Hidden", &hat->transform());
        hidden->AddComponent<MeshRenderer>();
        hidden->SetActive(false);
        GameObject* model = world.CreateGameObject("Model", &hat->transform());
        // Two levels below the hat, so looking only at direct children would miss it.
        brim = world.CreateGameObject("Brim", &model->transform())->AddComponent<MeshRenderer>();
        hat->AddComponent<HeadwearRepresentation>();
    }
    EXPECT_EQ(hat->GetComponent<HeadwearRepresentation>()->meshRenderer.Get(), brim);

    // With no renderer underneath, the reference stays null and adding the component still
    // succeeds.
    GameObject* bare = world.CreateGameObject("Bare");
    EXPECT_EQ(bare->AddComponent<HeadwearRepresentation>()->meshRenderer.Get(), nullptr);
}

}  // namespace
}  // namespace duel::test
