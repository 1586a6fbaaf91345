// Templates and scenes built from the fixture root: paths, nested instances with
// overrides, wired events, the order of Awake, scenes through the SceneManager.

#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "tests/platform/assets/AssetTestSupport.h"

namespace duel::test {
namespace {

// Each test gets a fresh fixture object, so world and the database loaded into it start anew and
// nothing one test instantiates can reach another.
class Trees : public ::testing::Test {
  protected:
    // Calls() is reached through a free function and is not part of the fixture, so entries from
    // an earlier test would otherwise show up in this one's comparison. SetUp runs after the
    // members are built, so whatever loading recorded goes too.
    void SetUp() override { Calls().clear(); }
    World world;
    // Needs world to exist already, so it must stay declared after it: members are initialized in
    // declaration order.
    AssetDatabase& db = LoadOrFail(world, FixtureRoot("good"));
};

TEST_F(Trees, InstantiateBuildsTheTreeWithPathsResolvedBeforeAwake) {
    GameObject* root = db.Instantiate(db.FindTemplate("shooter"), {1, 2, 3}, Euler(0, 90, 0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Shooter");
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 10);  // named in project.json
    EXPECT_EQ(root->transform().position(), glm::vec3(1, 2, 3));
    // Compared by the angle between the rotations with a small tolerance, since rounding makes an
    // exact match of quaternions unreliable.
    EXPECT_LT(Angle(root->transform().rotation(), Euler(0, 90, 0)), 1e-3f);

    Probe* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // Awake ran after the whole tree and every value was in place.
    EXPECT_TRUE(probe->seen.awoken);
    // The checks on seen use what the probe noted during Awake, not its live fields: those could
    // be right by now even if Awake had run before the paths were resolved.
    EXPECT_EQ(probe->seen.i, 11);
    EXPECT_EQ(probe->seen.target, "Head");
    EXPECT_EQ(probe->seen.mover, "Gun");
    EXPECT_EQ(probe->seen.weapon, "Bang");
    // Pointer equality: the reference must reach this very Body in the new tree, not merely an
    // object with the same name.
    EXPECT_EQ(probe->refTransform.Get(), root->transform().Find("Body"));
    // Both sides are addresses, so the component's field must be bound to the database's own
    // variable; a copy holding the same number would fail.
    EXPECT_EQ(probe->level.Var(), db.vars().Find<int>("CurrentLevel"));
    EXPECT_FALSE(root->GetComponent<Mover>()->enabled());  // "enabled": false

    // The nested instance of props/gun, with its override.
    Transform* gun = root->transform().Find("Hand/Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gameObject().GetComponent<Mover>()->speed, 4.f);
    EXPECT_EQ(gun->Find("Muzzle")->localPosition(), glm::vec3(0, 0, 0.8f));
}

TEST_F(Trees, ATemplateMayBeAnInstanceOfAnotherWithChanges) {
    GameObject* big = db.Instantiate(db.FindTemplate("props/big_gun"));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->name(), "BigGun");
    EXPECT_EQ(big->transform().localScale(), glm::vec3(2));
    EXPECT_EQ(big->GetComponent<Mover>()->speed, 9.f);  // overridden; the base template keeps 4
    // Made after the big gun on purpose: had the override of 9 been written into the base
    // template, this fresh gun would show 9 instead of 4.
    EXPECT_EQ(db.Instantiate(db.FindTemplate("props/gun"))->GetComponent<Mover>()->speed, 4.f);
    Probe* probe = big->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->refMover.Get(), big->GetComponent<Mover>());
    // Muzzle comes from the base template while the probe sits on the derived root, so the path
    // must be resolved once both are merged into one tree.
    EXPECT_EQ(probe->refTransform.Get(), big->transform().Find("Muzzle"));
    EXPECT_EQ(big->transform().Find("Muzzle")->localPosition(), glm::vec3(0, 0, 1));
    // The base template's children come first, then the added ones.
    ASSERT_EQ(big->transform().childCount(), 2);
    // Of the two children, Muzzle came with the base, which leaves index 1 for the added Scope.
    // Code that addresses children by index relies on this order.
    EXPECT_EQ(big->transform().GetChild(1)->gameObject().name(), "Scope");
}

TEST_F(Trees, InstancesAreIndependentCopies) {
    GameObject* a = db.Instantiate(db.FindTemplate("shooter"));
    GameObject* b = db.Instantiate(db.FindTemplate("shooter"));
    ASSERT_NE(a, b);
    Probe* pa = a->GetComponent<Probe>();
    Probe* pb = b->GetComponent<Probe>();
    // Each instance's references point into its own tree.
    EXPECT_EQ(pa->refObject.Get(), &a->transform().Find("Body/Head")->gameObject());
    EXPECT_EQ(pb->refObject.Get(), &b->transform().Find("Body/Head")->gameObject());
    // Changes a number, a string and a vector, so storage shared between the copies would show for
    // plain values and for heap data alike. The vector starts with 3 elements and the other copy
    // must still have 3.
    pa->i = 99;
    pa->s = "changed";
    pa->ints.push_back(4);
    EXPECT_EQ(pb->i, 11);
    EXPECT_EQ(pb->s, "default");
    EXPECT_EQ(pb->ints.size(), 3u);
    // The template itself is untouched: a third copy has the file's values.
    EXPECT_EQ(db.Instantiate(db.FindTemplate("shooter"))->GetComponent<Probe>()->i, 11);
    // The overload that takes a name does its own lookup and must give the same values as the one
    // that is handed a template.
    EXPECT_EQ(db.Instantiate("shooter", {}, IdentityRotation())->GetComponent<Probe>()->i, 11);
    // Has to exist before the failing call below, whose error it is to catch. An unknown name
    // yields null plus a logged error, so callers have to test the result.
    LogCapture log;
    EXPECT_EQ(db.Instantiate("nope", {}, IdentityRotation()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no template \"nope\""));
}

TEST_F(Trees, WiredEventsCallTheirMethodsInOrderWithFixedArguments) {
    GameObject* root = db.Instantiate(db.FindTemplate("shooter"));
    Probe* probe = root->GetComponent<Probe>();
    // Four calls are wired, yet the list below holds three texts. The remaining effect is seen on
    // Body, which is active before Fire and inactive after it.
    ASSERT_EQ(probe->onFire.callCount(), 4u);
    EXPECT_TRUE(root->transform().Find("Body")->gameObject().activeSelf());
    probe->Fire();
    // A disabled component (the root's Mover) still takes wired calls.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Gun.Count(2)", "Shooter.Ping()", "Gun.SetLabel(fired)"}));
    EXPECT_FALSE(root->transform().Find("Body")->gameObject().activeSelf());
}

TEST_F(Trees, WiredEventsTakeDynamicAndObjectArgumentsAndBaseMethods) {
    test::TempDir dir;
    // The root's events name @A and @B although the children come later in the text, so targets
    // can be resolved only when the tree is complete. "dynamic" passes on the argument of Invoke,
    // while "arg" fixes a value and ignores it. B has just a FastMover, yet its last entry asks
    // for a Mover: a base type has to match too.
    WriteFile(dir.path(), "templates/t.json", R"({
      "name": "Root",
      "components": [{"type": "Probe", "onFire": [
        {"target": "@A", "component": "Mover", "method": "Move", "dynamic": true},
        {"target": "@A", "component": "Mover", "method": "Follow", "arg": "@B"},
        {"target": "@A", "component": "Mover", "method": "Look", "arg": "@B"},
        {"target": "@A", "component": "Mover", "method": "Follow", "arg": null},
        {"target": "@B", "component": "FastMover", "method": "Toggle", "arg": true},
        {"target": "@B", "component": "Mover", "method": "SetEnabled", "arg": false}
      ]}],
      "children": [{"name": "A", "components": [{"type": "Mover"}]},
                   {"name": "B", "components": [{"type": "FastMover"}]}]})");
    // A second world with its own database, so that template "t" stays apart from the fixture's
    // assets.
    World w;
    AssetDatabase& d = LoadOrFail(w, dir.path());
    GameObject* root = d.Instantiate(d.FindTemplate("t"));
    // Drops whatever building the tree recorded, leaving the calls made by Invoke as the whole
    // list.
    Calls().clear();
    // The 1.5 reaches the dynamic Move alone, which records it as 15. The other entries receive
    // their fixed arguments, including the null for the second Follow.
    root->GetComponent<Probe>()->onFire.Invoke(EventArg(1.5f));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Move(15)", "A.Follow(B)", "A.Look(B)",
                                                 "A.Follow(null)", "B.Toggle(true)"}));
    // SetEnabled leaves no text in Calls(), so the sixth wired call is checked by its effect.
    EXPECT_FALSE(root->transform().Find("B")->gameObject().GetComponent<FastMover>()->enabled());
}

TEST_F(Trees, SceneLoadedThroughTheSceneManagerBuildsItsObjects) {
    // The order matters: the index given to LoadSceneAsync further down counts into this list.
    EXPECT_EQ(world.scenes().buildList(), (std::vector<std::string>{"main", "backdrops/yard"}));
    std::vector<std::string> loaded;
    // The root count is read inside the handler, so "main:3" proves that the three roots already
    // existed when the signal fired, and that it fired once.
    Connection c = world.scenes().sceneLoaded.Connect([&](Scene& s, LoadSceneMode) {
        loaded.push_back(s.name() + ":" + std::to_string(s.rootCount()));
    });
    auto op = world.scenes().LoadSceneAsync("main");
    // The request is completed by stepping the world; its result is read after this frame.
    world.Step(1.f / 60);
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed());
    EXPECT_EQ(loaded, (std::vector<std::string>{"main:3"}));
    Scene* scene = op->scene();
    ASSERT_NE(scene, nullptr);

    GameObject* player = scene->GetRoot(0);
    EXPECT_EQ(player->name(), "Player");  // the instance node renames the template's root
    EXPECT_EQ(player->transform().position(), glm::vec3(0, 0, -5));
    Probe* probe = player->GetComponent<Probe>();
    // The scene's override names an object of the scene, and Awake saw it.
    EXPECT_EQ(probe->refMover.Get(), scene->GetRoot(1)->GetComponent<Mover>());
    EXPECT_EQ(probe->seen.mover, "Enemy");
    // 12 is the scene's value; an instance straight from the template has 11.
    EXPECT_EQ(probe->seen.i, 12);
    EXPECT_EQ(probe->seen.target, "Head");  // the template's own paths still start at its root

    FastMover* enemy = scene->GetRoot(1)->GetComponent<FastMover>();
    EXPECT_EQ(enemy->speed, 3.f);  // a field of the registered base
    EXPECT_EQ(enemy->boost, 2);
    GameObject* ground = scene->GetRoot(2);
    EXPECT_EQ(ground->layer(), world.layers().NameToLayer("Ground"));
    EXPECT_FALSE(ground->activeSelf());

    // Index 1 is the second entry of the build list, "backdrops/yard".
    auto yard = world.scenes().LoadSceneAsync(1);
    world.Step(1.f / 60);
    ASSERT_TRUE(yard->scene());
    EXPECT_EQ(yard->scene()->name(), "backdrops/yard");
    EXPECT_EQ(yard->scene()->GetRoot(0)->transform().Find("EnemySpawn")->position(),
              glm::vec3(0, 0, 6));
}

}  // namespace
}  // namespace duel::test
