#pragma once
// The puppet tests' scene: a World with ground and the game's body and prop templates
// loaded from the shipped assets (only those: other data does not get in the way) with the
// engine's types. Everything runs in real physics.

#include <gtest/gtest.h>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include "tests/support/ShippedAssets.h"
#include "tests/support/ShippedProject.h"

namespace duel::test {

// The engine's types, with the shipped animations for the body's animator.
inline std::shared_ptr<TypeRegistry> PuppetRegistry() {
    auto animations = std::make_shared<AnimationLibrary>();
    std::vector<std::string> errors;
    animations->LoadFolder(test::ShippedAssets() / "animations", errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    auto registry = std::make_shared<TypeRegistry>();
    RegisterEngineTypes(*registry, animations);
    return registry;
}

class PuppetScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    PuppetScene() {
        namespace fs = std::filesystem;
        for (const char* folder : {"bodies", "props"}) {
            fs::create_directories(root_ / "templates" / folder);
            fs::copy(test::ShippedAssets() / "templates" / folder, root_ / "templates" / folder,
                     fs::copy_options::recursive);
        }
        test::WriteProjectWithShippedLayers(root_.path());
        const LoadReport report = world.Get<AssetDatabase>().Load({root_.path(), PuppetRegistry()});
        EXPECT_TRUE(report.ok()) << report.Summary(root_.path().string());
        physics = &world.Get<PhysicsService>();
        GameObject* ground = world.CreateGameObject("Ground");
        ground->SetLayer(world.layers().NameToLayer("Ground"));
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    }

    // A humanoid body standing at `position` (facing `rotation`), playing its controller
    // (the idle clip) unless told to stand still at rest.
    CharacterPuppet& SpawnBody(glm::vec3 position = glm::vec3(0.0f),
                               glm::quat rotation = glm::quat(1, 0, 0, 0), bool animate = true) {
        GameObject* go =
            world.Get<AssetDatabase>().Instantiate("bodies/humanoid", position, rotation);
        EXPECT_NE(go, nullptr);
        auto* body = go->GetComponent<CharacterPuppet>();
        EXPECT_NE(body, nullptr);
        if (!animate) body->Animator()->controller = nullptr;
        return *body;
    }

    GameObject* Spawn(const std::string& templateId, glm::vec3 position,
                      glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        return world.Get<AssetDatabase>().Instantiate(templateId, position, rotation);
    }

    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            world.Step(kFrame);
    }

    // The muscle of a bone by its name.
    static PuppetMuscle& Muscle(const CharacterPuppet& body, const std::string& bone) {
        for (PuppetMuscle* m : body.PuppetRig()->muscles()) {
            if (m->gameObject().name() == bone) return *m;
        }
        ADD_FAILURE() << "no muscle " << bone;
        return *body.PuppetRig()->muscles().front();
    }
    static glm::vec3 BodyAt(const CharacterPuppet& body, const std::string& bone) {
        return Muscle(body, bone).rigidbody()->position();
    }

    World world;
    PhysicsService* physics = nullptr;

  private:
    TempDir root_;
};

}  // namespace duel::test
