/*
 * Checks how pooled objects are handed out, taken back and reused, mainly by the order in which
 * their components are told. The test components append each call to one shared journal, which the
 * tests clear before an action and then compare with a complete expected list, so a missing, extra
 * or misplaced call fails. The fixture writes small JSON templates to a temporary directory, loads
 * them into the world's asset database and spawns them through that world's pool. One component
 * calls the pool from inside its own notifications, to cover nested spawns and despawns.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/pool/IPoolable.h"
#include "platform/pool/ObjectPool.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

// It is global because the components are built from templates, which leaves a test no place to
// hand them a journal of its own.
std::vector<std::string> journal;

// Writes its lifecycle and pool notifications as "<object>.<call>".
class Pooled : public Component, public IPoolable {
  public:
    // The count is not reset on despawn, so a value of 2 shows that the same component was spawned
    // twice.
    int uses = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnSpawn() override {
        ++uses;
        Note("OnSpawn");
    }
    void OnDespawn() override { Note("OnDespawn"); }

  private:
    // The name is the one given in the template's JSON, so entries read "Bullet" and not the
    // file's "bullet".
    void Note(const char* what) { journal.push_back(gameObject().name() + "." + what); }
};

// A gun that fires a coin as it is handed out and takes the coin back with it: pool
// calls made from inside the pool's own notifications.
class CoinGun : public Component, public IPoolable {
  public:
    // The note is written before the nested spawn, so the coin's entries follow "Gun.fires"
    // directly.
    void OnSpawn() override {
        journal.push_back(gameObject().name() + ".fires");
        coin = world().Get<ObjectPool>().Spawn(world().Get<AssetDatabase>().FindTemplate("coin"),
                                               {}, IdentityRotation());
    }
    void OnDespawn() override {
        journal.push_back(gameObject().name() + ".takes back");
        world().Get<ObjectPool>().Despawn(coin);
    }
    // Set at each spawn and still set after the despawn, so it is only meaningful while the gun is
    // out.
    GameObject* coin = nullptr;
};

class Pool : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        // Trail is inactive in the template, so it gets no Awake, OnEnable or OnDisable, yet the
        // pool's own notifications must still reach it.
        Write("templates/bullet.json",
              R"({"name": "Bullet", "components": [{"type": "Pooled"}],
                  "children": [{"name": "Trail", "active": false, "components": [{"type": "Pooled"}]}]})");
        Write("templates/coin.json", R"({"name": "Coin", "components": [{"type": "Pooled"}]})");
        // CoinGun stands before Pooled, so the nested coin calls happen while the gun's Pooled and
        // its Barrel are still waiting to be told.
        Write("templates/gun.json",
              R"({"name": "Gun", "components": [{"type": "CoinGun"}, {"type": "Pooled"}],
                  "children": [{"name": "Barrel", "components": [{"type": "Pooled"}]}]})");
        auto types = std::make_shared<TypeRegistry>();
        // The templates name their components by these strings, so the types are registered before
        // the load.
        types->Component<Pooled>("Pooled");
        types->Component<CoinGun>("CoinGun");
        auto& db = world.Get<AssetDatabase>();
        const LoadReport report = db.Load({dir.path(), types});
        ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
        bullet = db.FindTemplate("bullet");
        coin = db.FindTemplate("coin");
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir.path() / rel).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the load reads it.
        std::ofstream(dir.path() / rel) << text;
    }

    test::TempDir dir;
    World world;
    // Refers to the pool owned by the world, so it must be declared after it: members are
    // initialised in order of declaration.
    ObjectPool& pool = world.Get<ObjectPool>();
    TemplateRef bullet, coin;
};

TEST_F(Pool, ReusesADespawnedInstanceAndNotifiesInLifecycleOrder) {
    std::vector<std::string> signals;
    Connection s =
        pool.spawned.Connect([&](GameObject& g) { signals.push_back("spawned " + g.name()); });
    Connection d =
        pool.despawned.Connect([&](GameObject& g) { signals.push_back("despawned " + g.name()); });

    GameObject* first = pool.Spawn(bullet, {1, 2, 3}, IdentityRotation());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(pool.IsSpawned(first));
    EXPECT_EQ(journal, (std::vector<std::string>{"Bullet.Awake", "Bullet.OnEnable",
                                                 "Bullet.OnSpawn", "Trail.OnSpawn"}));

    journal.clear();
    pool.Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(pool.IsSpawned(first));
    EXPECT_EQ(pool.InactiveCount(bullet), 1);
    // OnDespawn comes before OnDisable, so components hear of the despawn while the object is
    // still active.
    EXPECT_EQ(journal, (std::vector<std::string>{"Bullet.OnDespawn", "Trail.OnDespawn",
                                                 "Bullet.OnDisable"}));

    journal.clear();
    GameObject* again = pool.Spawn(bullet, {4, 5, 6}, Euler(0, 90, 0));
    EXPECT_EQ(again, first);  // the same object back
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), glm::vec3(4, 5, 6));
    EXPECT_LT(Angle(again->transform().rotation(), Euler(0, 90, 0)), 1e-3f);
    EXPECT_EQ(again->GetComponent<Pooled>()->uses, 2);
    // Awake is missing this time because it ran at the first spawn and a reused instance does not
    // wake again.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Bullet.OnEnable", "Bullet.OnSpawn", "Trail.OnSpawn"}));
    // The signals are sent once per instance, for its root; Trail does not appear.
    EXPECT_EQ(signals,
              (std::vector<std::string>{"spawned Bullet", "despawned Bullet", "spawned Bullet"}));
}

TEST_F(Pool, LiveInstancesAndTemplatesAreKeptApart) {
    GameObject* a = pool.Spawn(bullet, {}, IdentityRotation());
    GameObject* b = pool.Spawn(bullet, {}, IdentityRotation());
    EXPECT_NE(a, b);
    pool.Despawn(a);
    GameObject* c = pool.Spawn(coin, {}, IdentityRotation());
    EXPECT_NE(c, a);  // a despawned bullet never comes back as a coin
    EXPECT_EQ(c->name(), "Coin");
    // The second bullet is still out, so the one despawned above is the only instance that can
    // come back.
    EXPECT_EQ(pool.Spawn(bullet, {}, IdentityRotation()), a);
}

TEST_F(Pool, ADespawnOfAForeignObjectIsLoggedAndChangesNothing) {
    GameObject* stranger = world.CreateGameObject("Stranger");
    GameObject* spawned = pool.Spawn(bullet, {}, IdentityRotation());
    LogCapture log;
    pool.Despawn(stranger);
    pool.Despawn(
        &spawned->transform().Find("Trail")->gameObject());  // part of an instance, not its root
    pool.Despawn(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(pool.IsSpawned(spawned));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "despawn of 'Stranger', which the pool did not spawn"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "despawn of 'Trail'"));

    journal.clear();
    pool.Despawn(spawned);
    pool.Despawn(spawned);  // a second despawn does nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"Bullet.OnDespawn", "Trail.OnDespawn",
                                                 "Bullet.OnDisable"}));
    // A second despawn that was let through would have stored the instance twice and made this 2,
    // and two later spawns could then share one object.
    EXPECT_EQ(pool.InactiveCount(bullet), 1);
}

TEST_F(Pool, ADespawnedInstanceOutlivesItsLastParentAndADestroyedOneIsReplaced) {
    GameObject* holder = world.CreateGameObject("Holder");
    GameObject* fx = pool.Spawn(coin, {0, 1, 0}, IdentityRotation(), &holder->transform());
    EXPECT_EQ(fx->transform().parent(), &holder->transform());
    // The despawn has to take the coin out from under the holder, or it would be destroyed along
    // with it below.
    pool.Despawn(fx);
    world.Destroy(holder);
    world.Step(1.f / 60);
    GameObject* back = pool.Spawn(coin, {}, IdentityRotation());
    EXPECT_EQ(back, fx);
    EXPECT_EQ(back->transform().parent(), nullptr);

    pool.Despawn(back);
    // A raw pointer could not tell that the object is gone, while the Ref turns false.
    const Ref<GameObject> old(back);
    world.Destroy(back);
    world.Step(1.f / 60);
    ASSERT_FALSE(old);
    // The destroyed coin was inactive in the pool, which must pass over it and make a new one. The
    // addresses are not compared, since new memory may reuse the old one.
    GameObject* fresh = pool.Spawn(coin, {}, IdentityRotation());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(Pool, ASpawnOrDespawnFromInsideANotificationLeavesTheOuterOneWhole) {
    const TemplateRef gun = world.Get<AssetDatabase>().FindTemplate("gun");
    // The gun's other components and its child are told after the nested coin, the
    // second time too, when every list the pool keeps is already made.
    const std::vector<std::string> spawns[] = {
        {"Gun.Awake", "Gun.OnEnable", "Barrel.Awake", "Barrel.OnEnable", "Gun.fires", "Coin.Awake",
         "Coin.OnEnable", "Coin.OnSpawn", "Gun.OnSpawn", "Barrel.OnSpawn"},
        {"Gun.OnEnable", "Barrel.OnEnable", "Gun.fires", "Coin.OnEnable", "Coin.OnSpawn",
         "Gun.OnSpawn", "Barrel.OnSpawn"}};
    // The coin's whole despawn sits inside the gun's first notification, and the gun and barrel
    // are disabled only after each has been told. The same list serves both rounds, as a despawn
    // does not depend on whether the instance was new.
    const std::vector<std::string> despawn{"Gun.takes back",  "Coin.OnDespawn",   "Coin.OnDisable",
                                           "Gun.OnDespawn",   "Barrel.OnDespawn", "Gun.OnDisable",
                                           "Barrel.OnDisable"};
    // The first round creates the gun and the coin, and the second reuses both, so its list has no
    // Awake entries.
    for (const std::vector<std::string>& spawn : spawns) {
        journal.clear();
        GameObject* g = pool.Spawn(gun, {}, IdentityRotation());
        ASSERT_NE(g, nullptr);
        GameObject* coinOut = g->GetComponent<CoinGun>()->coin;
        EXPECT_TRUE(pool.IsSpawned(coinOut));
        EXPECT_EQ(journal, spawn);

        journal.clear();
        pool.Despawn(g);
        EXPECT_FALSE(pool.IsSpawned(coinOut));
        EXPECT_EQ(journal, despawn);
    }
}

TEST_F(Pool, PrewarmedInstancesWakeAtTheirFirstSpawn) {
    pool.Prewarm(coin, 2);
    EXPECT_EQ(pool.InactiveCount(coin), 2);
    // Prewarming builds the instances without waking them, so Awake and OnEnable wait for the
    // spawn below.
    EXPECT_TRUE(journal.empty());
    GameObject* c = pool.Spawn(coin, {}, IdentityRotation());
    EXPECT_EQ(journal, (std::vector<std::string>{"Coin.Awake", "Coin.OnEnable", "Coin.OnSpawn"}));
    EXPECT_EQ(pool.InactiveCount(coin), 1);
    EXPECT_TRUE(pool.IsSpawned(c));
    // An empty template reference gives null rather than an object.
    EXPECT_EQ(pool.Spawn(TemplateRef(), {}, IdentityRotation()), nullptr);
}

}  // namespace
}  // namespace duel
