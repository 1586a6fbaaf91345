// The frame of 2, 4 and 8 standing humanoid ragdolls (the game's body template, idle
// animation playing, every muscle driven) with 50 kinematic bullets flying between them,
// against the physics world's raw step of the same bodies and joints.
//
// BM_RagdollFrame/<bodies> times, per iteration, one whole World frame of 0.02 s (one
// fixed step: the puppets' drive, the physics service's step and sync and contact
// publishing; then the animators and the Puppets phase) and, separately, one raw
// PhysicsWorld::Step of the same world. Counters: frame_us, raw_us and their ratio (what
// the engine and the puppet layer add on top of the physics).

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace duel {
namespace {

namespace fs = std::filesystem;

constexpr int kBullets = 50;
constexpr float kStep = 0.02f;

fs::path AssetsRoot() {
    if (const char* assets = std::getenv("DUEL_ASSETS")) return assets;
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

// Only the body and prop templates, and the project's layer names they use, so that other
// data cannot stop the load.
fs::path TemplatesOnlyRoot() {
    const fs::path root = fs::temp_directory_path() / "duel-bench-puppet";
    fs::remove_all(root);
    for (const char* folder : {"bodies", "props"}) {
        fs::create_directories(root / "templates" / folder);
        fs::copy(AssetsRoot() / "templates" / folder, root / "templates" / folder,
                 fs::copy_options::recursive);
    }
    std::ifstream shipped(AssetsRoot() / "project.json");
    const nlohmann::json project = nlohmann::json::parse(shipped, nullptr, true, true);
    std::ofstream(root / "project.json") << nlohmann::json{{"layers", project.at("layers")}};
    return root;
}

struct DuelFrame {
    World world;
    std::vector<Rigidbody*> bullets;
    std::vector<glm::vec3> bulletPositions;

    explicit DuelFrame(int bodies) {
        auto animations = std::make_shared<AnimationLibrary>();
        std::vector<std::string> errors;
        animations->LoadFolder(AssetsRoot() / "animations", errors);
        auto registry = std::make_shared<TypeRegistry>();
        RegisterEngineTypes(*registry, animations);
        AssetDatabase& db = world.Get<AssetDatabase>();
        if (!db.Load({TemplatesOnlyRoot(), registry}).ok()) std::abort();
        world.Get<PhysicsService>();
        GameObject* ground = world.CreateGameObject("Ground");
        ground->SetLayer(world.layers().NameToLayer("Ground"));
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
        // Two rows facing each other along z, as in a duel.
        for (int b = 0; b < bodies; ++b) {
            const glm::vec3 at(2.5f * static_cast<float>(b / 2), 0.0f, b % 2 == 0 ? -3.0f : 3.0f);
            const glm::quat facing =
                glm::angleAxis(b % 2 == 0 ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0));
            db.Instantiate("bodies/humanoid", at, facing);
        }
        const float width = 2.5f * static_cast<float>((bodies + 1) / 2);
        for (int i = 0; i < kBullets; ++i) {
            GameObject* go = world.CreateGameObject("Bullet");
            const glm::vec3 p(-0.5f + width * static_cast<float>((i * 37) % 100) / 100.0f,
                              0.3f + 1.5f * static_cast<float>((i * 53) % 100) / 100.0f,
                              -6.0f + 12.0f * static_cast<float>((i * 71) % 100) / 100.0f);
            go->transform().SetPosition(p);
            auto* rb = go->AddComponent<Rigidbody>();
            rb->SetKinematic(true);
            rb->SetContactResponse(false);
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.05f);
            capsule->SetHeight(0.3f);
            capsule->SetDirection(2);
            capsule->SetTrigger(true);
            bullets.push_back(rb);
            bulletPositions.push_back(p);
        }
    }

    void MoveBullets() {
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            glm::vec3& p = bulletPositions[i];
            p.z += 30.0f * kStep;
            if (p.z > 6.0f) p.z -= 12.0f;
            bullets[i]->MovePosition(p);
        }
    }
};

void BM_RagdollFrame(benchmark::State& state) {
    DuelFrame scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 50; ++i) {  // settle into the stance
        scene.MoveBullets();
        scene.world.Step(kStep);
    }
    PhysicsWorld& raw = scene.world.Get<PhysicsService>().physicsWorld();
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, rawTime{};
    for (auto _ : state) {
        scene.MoveBullets();
        const auto t0 = Clock::now();
        scene.world.Step(kStep);
        const auto t1 = Clock::now();
        scene.MoveBullets();
        const auto t2 = Clock::now();
        raw.Step(kStep);
        const auto t3 = Clock::now();
        frameTime += t1 - t0;
        rawTime += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    const double frameUs = std::chrono::duration<double, std::micro>(frameTime).count() / n;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    state.counters["frame_us"] = frameUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = frameUs / rawUs;
}
BENCHMARK(BM_RagdollFrame)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace duel

BENCHMARK_MAIN();
