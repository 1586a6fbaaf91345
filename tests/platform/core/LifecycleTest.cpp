/*
 * Checks the order in which the world calls component hooks, and when destruction, scene loading
 * and fixed steps take effect. Recorders write each hook call as a line such as "A.Awake" into a
 * journal; a scenario builds objects, steps the world, and may clear the journal or put marks into
 * it. The journal is then compared as a whole with the expected list, so one call too many fails
 * just as a missing one does. The journal is declared before the world, because components still
 * write to it while the world is torn down.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/platform/core/Recorder.h"

namespace duel {
namespace {

using test::Journal;
using test::Recorder;
using Calls = std::vector<std::string>;

constexpr float kFrame = 0.02f;  // one fixed step per frame keeps the journals short

// Each scenario builds objects, runs frames, and returns the journal.
struct Scenario {
    const char* name;
    std::function<void(World&, Journal&)> run;
    Calls expected;
};

class Lifecycle : public ::testing::TestWithParam<Scenario> {};

TEST_P(Lifecycle, CallsHooksInOrder) {
    Journal journal;  // outlives the world: teardown records too
    World world;
    // The comparison happens while the world is still alive, so calls made during teardown are not
    // part of the expected lists.
    GetParam().run(world, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

// The calls of one frame for a single object. With two objects each phase runs over both before
// the next phase begins, so those scenarios write their lists out in full.
Calls Frame(const std::string& n) {
    return {n + ".FixedUpdate", n + ".Update", n + ".LateUpdate"};
}
// Flattens the parts into one list: three start-up calls joined with `Frame("A")` give six
// entries.
Calls Join(std::initializer_list<Calls> parts) {
    Calls out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Lifecycle,
    ::testing::Values(
        Scenario{"CreatedActive",
                 [](World& w, Journal& j) {
                     // Awake and OnEnable come while the component is being added; Start waits for
                     // the step.
                     w.CreateGameObject("A")->AddComponent<Recorder>(j);
                     w.Step(kFrame);
                 },
                 Join({{"A.Awake", "A.OnEnable", "A.Start"}, Frame("A")})},
        Scenario{"CreatedInactiveWaitsForActivation",
                 [](World& w, Journal& j) {
                     GameObject* a = w.CreateGameObject("A");
                     // Done before the component is added, as adding it to an active object would
                     // awaken it at once.
                     a->SetActive(false);
                     a->AddComponent<Recorder>(j);
                     w.Step(kFrame);
                     // The mark is the first entry expected, which shows that the step before it
                     // recorded nothing.
                     j.push_back("--");
                     a->SetActive(true);
                     w.Step(kFrame);
                 },
                 Join({{"--", "A.Awake", "A.OnEnable", "A.Start"}, Frame("A")})},
        Scenario{"DisabledComponentIsAwokenButNotEnabled",
                 [](World& w, Journal& j) {
                     GameObject* a = w.CreateGameObject("A");
                     // Made apart from its object so that it can be disabled before it is
                     // attached; otherwise OnEnable would come during AddComponent.
                     auto c = MakeComponent<Recorder>(j);
                     c->SetEnabled(false);
                     // Ownership passes to the object here, so the returned pointer is the one to
                     // use from now on.
                     Component* added = a->AddComponent(std::move(c));
                     w.Step(kFrame);
                     j.push_back("--");
                     added->SetEnabled(true);
                     w.Step(kFrame);
                 },
                 Join({{"A.Awake", "--", "A.OnEnable", "A.Start"}, Frame("A")})},
        Scenario{"ParentDeactivatedDisablesSubtreeParentsFirst",
                 [](World& w, Journal& j) {
                     GameObject* p = w.CreateGameObject("P");
                     p->AddComponent<Recorder>(j);
                     w.CreateGameObject("C", &p->transform())->AddComponent<Recorder>(j);
                     w.Step(kFrame);
                     // Drops the start-up calls, so the expected list begins with the
                     // deactivation.
                     j.clear();
                     p->SetActive(false);
                     // A frame while inactive leaves no trace: the list goes from C.OnDisable
                     // straight to P.OnEnable.
                     w.Step(kFrame);
                     p->SetActive(true);  // no second Awake or Start
                     w.Step(kFrame);
                 },
                 Join({{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable", "P.FixedUpdate",
                        "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}})},
        Scenario{"DestroyedDuringOwnUpdateDiesAtEndOfFrame",
                 [](World& w, Journal& j) {
                     auto* r = w.CreateGameObject("A")->AddComponent<Recorder>(j);
                     // Destroy only marks the object, so LateUpdate of the same frame still runs
                     // before OnDisable and OnDestroy.
                     r->onUpdate = [](Recorder& self) { self.world().Destroy(&self.gameObject()); };
                     w.Step(kFrame);
                     // The second frame must add nothing.
                     w.Step(kFrame);
                 },
                 Join({{"A.Awake", "A.OnEnable", "A.Start"},
                       Frame("A"),
                       {"A.OnDisable", "A.OnDestroy"}})},
        Scenario{"InstantiatedDuringAnotherStartStartsInTheSamePass",
                 [](World& w, Journal& j) {
                     auto* r = w.CreateGameObject("A")->AddComponent<Recorder>(j);
                     // B is made before the frame's fixed steps, so it gets its Start in this pass
                     // and takes part in each phase of the same frame.
                     r->onStart = [&j](Recorder& self) {
                         self.world().CreateGameObject("B")->AddComponent<Recorder>(j);
                     };
                     w.Step(kFrame);
                 },
                 Join({{"A.Awake", "A.OnEnable", "A.Start", "B.Awake", "B.OnEnable", "B.Start",
                        "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                        "B.LateUpdate"}})},
        Scenario{"MadeDuringUpdateStartsNextFrame",
                 [](World& w, Journal& j) {
                     auto* r = w.CreateGameObject("A")->AddComponent<Recorder>(j);
                     r->onUpdate = [&j](Recorder& self) {
                         // Without this condition A would make another object on each frame. B is
                         // awoken and enabled in the first frame, which the clear below removes,
                         // so the second begins with B.Start.
                         if (self.world().time().frameCount() == 1)
                             self.world().CreateGameObject("B")->AddComponent<Recorder>(j);
                     };
                     w.Step(kFrame);
                     j.clear();
                     w.Step(kFrame);
                 },
                 Join({{"B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                        "A.LateUpdate", "B.LateUpdate"}})},
        Scenario{"ConstructionScopeDefersAwakeUntilTheTreeIsBuilt",
                 [](World& w, Journal& j) {
                     {
                         // Awake calls are held back until the scope ends at the closing brace,
                         // hence "built" comes first. Each object then gets its Awake and OnEnable
                         // together, parent before child. The inactive object stays silent, and no
                         // Start appears because the world is not stepped.
                         World::ConstructionScope scope(w);
                         GameObject* p = w.CreateGameObject("P");
                         p->AddComponent<Recorder>(j);
                         GameObject* c = w.CreateGameObject("C", &p->transform());
                         c->AddComponent<Recorder>(j);
                         GameObject* off = w.CreateGameObject("Off", &p->transform());
                         off->SetActive(false);
                         off->AddComponent<Recorder>(j);
                         j.push_back("built");
                     }
                 },
                 Calls{"built", "P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}},
        Scenario{"DestroyingAnInactiveNeverAwokenObjectCallsNothing",
                 [](World& w, Journal& j) {
                     GameObject* a = w.CreateGameObject("A");
                     a->SetActive(false);
                     a->AddComponent<Recorder>(j);
                     // OnDisable and OnDestroy answer to an earlier OnEnable and Awake; this
                     // component had neither, so the journal stays empty.
                     w.Destroy(a);
                     w.Step(kFrame);
                 },
                 Calls{}},
        Scenario{"DisableInsideOnEnableSkipsStart",
                 [](World& w, Journal& j) {
                     GameObject* a = w.CreateGameObject("A");
                     a->SetActive(false);
                     auto* r = a->AddComponent<Recorder>(j);
                     // The handler must be in place before activation, so the object is kept
                     // inactive until then. Disabling from inside OnEnable brings OnDisable at
                     // once, and the step that follows gives neither Start nor updates.
                     r->onEnable = [](Recorder& self) { self.SetEnabled(false); };
                     a->SetActive(true);
                     w.Step(kFrame);
                 },
                 Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}}),
    [](const ::testing::TestParamInfo<Scenario>& p) { return std::string(p.param.name); });

TEST(Ref, ReadsNullOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    World world;
    GameObject* go = world.CreateGameObject("A");
    GameObject* child = world.CreateGameObject("Child", &go->transform());
    Ref<GameObject> ref = go;
    Ref<Transform> childTransform = &child->transform();
    Ref<test::Quiet> component = child->AddComponent<test::Quiet>();
    // Only the parent is named, but the child and the child's component go with it, as the refs to
    // them show.
    world.Destroy(go);
    EXPECT_TRUE(ref) << "destruction is deferred";
    world.Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(component);
    // A new object reusing the slot must not revive old refs.
    GameObject* other = world.CreateGameObject("B");
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<GameObject>(other).Get(), other);
}

TEST(World, DestroyWithDelayWaitsInGameTime) {
    World world;
    // Held as a Ref so that it can still be asked about after the object is gone.
    Ref<GameObject> go = world.CreateGameObject("A");
    world.time().SetTimeScale(0.5f);
    world.Destroy(go.Get(), 1.f);
    // At half speed each step is 0.01 s of game time. Had the delay been counted in unscaled time,
    // 1 s would have been over after about 50 steps.
    for (int i = 0; i < 99; ++i) world.Step(0.02f);  // 0.99 s of game time
    EXPECT_TRUE(go);
    world.Step(0.02f);
    // The first of these two steps reaches 1 s only within rounding; the second goes clearly past
    // it.
    world.Step(0.02f);
    EXPECT_FALSE(go);
}

TEST(World, SceneUnloadDisablesThenDestroysAndNotifies) {
    Journal journal;  // outlives the world: teardown records too
    World world;
    world.scenes().SetBuildList({"Backdrop"});
    // Called to fill the scene being loaded; returning true reports success. The object is put
    // into that scene explicitly, so it goes when the scene is unloaded.
    world.scenes().SetSceneSource([&](Scene& scene, std::string&) {
        world.CreateGameObject("S", scene)->AddComponent<Recorder>(journal);
        return true;
    });
    auto load = world.scenes().LoadSceneAsync(0);
    EXPECT_FALSE(load->isDone()) << "loads complete on a later frame";
    std::vector<std::string> notes;
    // Connected after the load was requested, yet still in time, because the load does not
    // complete before the next step.
    Connection loaded = world.scenes().sceneLoaded.Connect(
        [&](Scene& s, LoadSceneMode) { notes.push_back("loaded " + s.name()); });
    Connection unloaded = world.scenes().sceneUnloaded.Connect(
        [&](Scene& s) { notes.push_back("unloaded " + s.name()); });
    world.Step(kFrame);
    // Fatal, like the check below it, because the scene is dereferenced further on.
    ASSERT_TRUE(load->isDone());
    ASSERT_NE(load->scene(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), world.Find("S")->GetComponent<Recorder>());
    world.scenes().UnloadSceneAsync(*load->scene());
    world.Step(kFrame);
    EXPECT_EQ(notes, (Calls{"loaded Backdrop", "unloaded Backdrop"}));
    // The step that completes the load also runs Start and a full frame for S. The step that
    // unloads adds only OnDisable and OnDestroy, so S gets no updates in that frame.
    EXPECT_EQ(
        journal,
        Join({{"S.Awake", "S.OnEnable", "S.Start"}, Frame("S"), {"S.OnDisable", "S.OnDestroy"}}));
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
}

TEST(World, FixedStepsFollowGameTime) {
    Journal journal;  // outlives the world: teardown records too
    World world;
    world.CreateGameObject("A")->AddComponent<Recorder>(journal);
    world.time().SetFixedDeltaTime(0.02f);
    world.Step(1.f / 60.f);  // 0.0167 s: no fixed step yet
    world.Step(1.f / 60.f);  // 0.0333 s: one
    world.Step(1.f);         // capped at 1/3 s: 0.3667 s in all, 18 steps in all
    // One step comes from the second frame and 17 from the third. Without the cap the total would
    // be 1.0333 s, which makes 51 steps.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.FixedUpdate"), 18);
    // About 0.0067 s is left over from before, too little for a step, and at scale 0 nothing is
    // added to it.
    world.time().SetTimeScale(0.f);
    world.Step(1.f / 60.f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.FixedUpdate"), 18)
        << "a stopped clock takes no steps";
}

// The mask has bits only for the per-frame hooks a class has: the recorder also logs Awake, Start
// and others, but exactly three bits are expected. A mask of 0 is what lets the world pass a
// component by.
TEST(World, ComponentsWithoutPerFrameHooksAreNotWalked) {
    EXPECT_EQ(HookMaskOf<test::Quiet>(), 0);
    EXPECT_EQ(HookMaskOf<Recorder>(), kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
}

}  // namespace
}  // namespace duel
