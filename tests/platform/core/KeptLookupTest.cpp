// The world keeps the answers of its look-ups by kind and by tag until the object
// trees change. Each case asks (so the answers are kept), makes one change, and asks
// again: the answers must match a fresh walk of the trees.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace duel {
namespace {

// Holds nothing, as the tests only compare the addresses of its instances.
class Probe : public Component {};

// The answers as a walk of every loaded scene's trees gives them.
void Walk(GameObject& go, bool includeInactive, std::vector<Probe*>& probes,
          std::vector<GameObject*>& tagged) {
    // Leaves out the whole subtree, which is right because nothing below an inactive object is
    // active in the hierarchy.
    if (!includeInactive && !go.activeInHierarchy()) return;
    // Relies on `GetComponents` adding to the list, since one list collects the probes of the
    // whole walk.
    go.GetComponents(probes);
    // Asks for activity again because a walk that includes inactive objects gets this far with
    // them, while the look-up by tag is expected to give active ones only.
    if (go.activeInHierarchy() && go.CompareTag("Marked")) tagged.push_back(&go);
    for (int i = 0; i < go.transform().childCount(); ++i)
        Walk(go.transform().GetChild(i)->gameObject(), includeInactive, probes, tagged);
}
// Equality compares the lists element by element, so order counts as well as content. The
// "Reordered" case depends on this, since it moves objects without adding or removing any.
struct Answers {
    std::vector<Probe*> active, all;
    std::vector<GameObject*> marked;
    Probe* first = nullptr;
    bool operator==(const Answers&) const = default;
};
Answers Fresh(World& world) {
    Answers a;
    std::vector<GameObject*> ignored;
    for (int s = 0; s < world.scenes().sceneCount(); ++s) {
        Scene* scene = world.scenes().GetSceneAt(s);
        if (!scene->isLoaded()) continue;
        for (int r = 0; r < scene->rootCount(); ++r) {
            Walk(*scene->GetRoot(r), false, a.active, a.marked);
            // The second walk meets the same tagged objects again; they go into a list nobody
            // reads, so that `marked` does not hold them twice.
            Walk(*scene->GetRoot(r), true, a.all, ignored);
        }
    }
    // The single look-up must agree with the first entry of the list in tree order.
    a.first = a.active.empty() ? nullptr : a.active.front();
    return a;
}
// Puts the same questions to the world's own look-ups, which may answer from what they kept.
Answers Asked(World& world) {
    Answers a;
    a.active = world.FindObjectsOfType<Probe>();
    a.all = world.FindObjectsOfType<Probe>(true);
    a.marked = world.FindGameObjectsWithTag("Marked");
    a.first = world.FindObjectOfType<Probe>();
    return a;
}

struct Trees {
    GameObject* a;   // Probe, tagged
    GameObject* a1;  // child of a: Probe
    GameObject* b;   // Probe, tagged
    GameObject* c;   // inactive: Probe
};

// Before any change the active probes are those of a, a1 and b, all probes add that of c, and the
// marked objects are a and b.
Trees Build(World& world) {
    Trees trees;
    trees.a = world.CreateGameObject("a");
    trees.a->AddComponent<Probe>();
    trees.a->SetTag("Marked");
    trees.a1 = world.CreateGameObject("a1", &trees.a->transform());
    trees.a1->AddComponent<Probe>();
    trees.b = world.CreateGameObject("b");
    trees.b->AddComponent<Probe>();
    trees.b->SetTag("Marked");
    trees.c = world.CreateGameObject("c");
    trees.c->AddComponent<Probe>();
    trees.c->SetActive(false);
    return trees;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Change {
    const char* name;
    std::function<void(World&, Trees&)> apply;
};

class KeptLookup : public ::testing::TestWithParam<Change> {};

TEST_P(KeptLookup, AnswersFollowTheChange) {
    World world;
    Trees trees = Build(world);
    // The first asking fills the kept answers; the one below finds the trees unchanged and can be
    // served from them.
    ASSERT_EQ(Asked(world), Fresh(world));
    const Answers before = Asked(world);
    GetParam().apply(world, trees);
    const Answers after = Fresh(world);
    // Guards the case itself: if a change altered no answer, stale answers would pass the check
    // below unnoticed.
    EXPECT_NE(after, before) << "the change should change an answer";
    EXPECT_EQ(Asked(world), after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptLookup,
    ::testing::Values(
        Change{"ObjectMade",
               [](World& w, Trees&) { w.CreateGameObject("d")->AddComponent<Probe>(); }},
        Change{"ComponentAdded", [](World&, Trees& trees) { trees.a1->AddComponent<Probe>(); }},
        Change{"ComponentDestroyed",
               [](World& w, Trees& trees) {
                   w.Destroy(trees.a->GetComponent<Probe>());
                   // Destruction waits for the end of the frame, so without this step the trees
                   // would still be as before.
                   w.Step(0.02f);
               }},
        Change{"ObjectDestroyed",
               [](World& w, Trees& trees) {
                   // Takes a1 along: the active probes go from three to one, and only b stays
                   // marked.
                   w.Destroy(trees.a);
                   w.Step(0.02f);
               }},
        Change{"Deactivated", [](World&, Trees& trees) { trees.a->SetActive(false); }},
        Change{"Activated", [](World&, Trees& trees) { trees.c->SetActive(true); }},
        Change{"MovedUnderAnInactiveParent",
               [](World&, Trees& trees) { trees.b->transform().SetParent(&trees.c->transform()); }},
        Change{"Reordered", [](World&, Trees& trees) { trees.b->transform().SetAsFirstSibling(); }},
        Change{"Tagged", [](World&, Trees& trees) { trees.a1->SetTag("Marked"); }},
        Change{"Untagged", [](World&, Trees& trees) { trees.b->SetTag("Untagged"); }},
        Change{"SceneMade",
               [](World& w, Trees&) {
                   Scene& scene = w.scenes().CreateScene("extra");
                   w.CreateGameObject("e", scene)->AddComponent<Probe>();
               }}),
    [](const ::testing::TestParamInfo<Change>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace duel
