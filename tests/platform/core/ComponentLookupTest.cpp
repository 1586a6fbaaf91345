// Look-ups by component kind remember, per concrete class, whether and where the
// kind sits in it. These tests give every kind a different place in different
// classes, so an answer remembered for one class and reused for another, or for
// another kind, shows up as a wrong pointer.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"

namespace duel {
namespace {

class IHittable {
  public:
    virtual ~IHittable() = default;
    virtual int Hit() const = 0;
};

class Plain : public Component {};
class Target : public Component, public IHittable {
  public:
    int Hit() const override { return 1; }
};
class Padded : public Component {
  public:
    char pad[40] = {};
};
// IHittable sits further in than in Target.
class PaddedTarget : public Padded, public IHittable {
  public:
    int Hit() const override { return 2; }
};
class ArmouredTarget : public Target {
  public:
    int Hit() const override { return 3; }
};

template <class T>
std::vector<T*> Expected(const GameObject& go) {
    std::vector<T*> out;
    for (int i = 0; i < go.componentCount(); ++i) {
        if (auto* t = dynamic_cast<T*>(go.GetComponentAt(i))) out.push_back(t);
    }
    return out;
}

template <class T>
void ExpectLookupsMatch(const GameObject& go) {
    const std::vector<T*> expected = Expected<T>(go);
    std::vector<T*> found;
    go.GetComponents(found);
    EXPECT_EQ(found, expected) << typeid(T).name();
    EXPECT_EQ(go.GetComponent<T>(), expected.empty() ? nullptr : expected.front())
        << typeid(T).name();
}

TEST(ComponentLookup, EveryKindFoundAtItsPlaceInEveryClassAgainAndAgain) {
    World world;
    GameObject* a = world.CreateGameObject("a");
    a->AddComponent<Plain>();
    a->AddComponent<PaddedTarget>();
    a->AddComponent<Target>();
    a->AddComponent<ArmouredTarget>();
    GameObject* b = world.CreateGameObject("b");
    b->AddComponent<ArmouredTarget>();
    b->AddComponent<Padded>();
    GameObject* empty = world.CreateGameObject("empty");

    // The second and third passes are answered from what the first remembered.
    for (int pass = 0; pass < 3; ++pass) {
        for (const GameObject* go : {a, b, empty}) {
            ExpectLookupsMatch<Component>(*go);
            ExpectLookupsMatch<Plain>(*go);
            ExpectLookupsMatch<Target>(*go);
            ExpectLookupsMatch<Padded>(*go);
            ExpectLookupsMatch<PaddedTarget>(*go);
            ExpectLookupsMatch<ArmouredTarget>(*go);
            ExpectLookupsMatch<IHittable>(*go);
        }
    }
    std::vector<int> hits;
    for (IHittable* h : world.FindObjectsOfType<IHittable>()) hits.push_back(h->Hit());
    EXPECT_EQ(hits, (std::vector<int>{2, 1, 3, 3}));
}

}  // namespace
}  // namespace duel
