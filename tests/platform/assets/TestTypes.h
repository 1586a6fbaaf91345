/*
 * Defines the types that asset files name in "type" and binds their members to JSON names in
 * MakeRegistry, which a test hands to the database on loading. The member defaults are part of the
 * tests: a field left out of a file must keep them, so changing one here can break an expected
 * value elsewhere. Components also leave traces for tests to read: a Mover writes its calls to a
 * shared list, and a Probe copies what it finds in Awake.
 */
#pragma once
// Types the asset tests load: a component with a field of every kind, a small
// component with invokable methods, and a few records.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TypeRegistry.h"
#include "platform/core/GameObject.h"

namespace duel::test {

enum class Mode { Idle, Aim, Fire };

struct Stats {
    int health = 100;
    float damage = 1.5f;
    // Compares both members, so tests can use EXPECT_EQ on records and on lists of them.
    bool operator==(const Stats&) const = default;
};

struct Weapon {
    std::string shootSfx = "Revolver_Shoot";
    TemplateRef model;
    Stats stats;
};

// Its inherited fields are registered through Base<Weapon>() and not listed again.
struct BigWeapon : Weapon {
    int barrels = 2;
};

struct Headwear {
    std::string label = "cap";
};

// Types whose fields are members of plain bases: each member sits at another
// offset in the derived type than in its base (past the other base's members, or
// past the component's own state).
struct Label {
    std::string text = "crate";
};
struct Mass {
    float kg = 1.f;
    int count = 1;
};
// Mass is the second base, so kg and count lie behind the text of Label, at other offsets than in
// a Mass alone.
struct Crate : Label, Mass {
    bool open = false;
};
struct Tuning {
    float gain = 1.f;
    int steps = 4;
};
// Tuning follows the Component base, so an offset taken from Tuning alone would point into the
// component's state.
class Dial : public Component, public Tuning {
  public:
    std::string label = "dial";
};

// Every call a Mover gets, as "<object>.<call>(<arg>)".
inline std::vector<std::string>& Calls() {
    // One list for the whole program, and nothing here empties it, so calls from earlier tests
    // stay unless a test clears it.
    static std::vector<std::string> calls;
    return calls;
}

// Has a method for each kind of argument an event can pass: none, float, int, bool, text,
// component and object.
class Mover : public Component {
  public:
    float speed = 2.f;
    void Ping() { Record("Ping", ""); }
    // Logs tenths as a whole number, cutting off the rest: Move(2.5) gives "25". This keeps the
    // decimals of std::to_string out of the expected text.
    void Move(float by) { Record("Move", std::to_string(static_cast<int>(by * 10))); }
    void Count(int n) { Record("Count", std::to_string(n)); }
    void Toggle(bool on) { Record("Toggle", on ? "true" : "false"); }
    void SetLabel(const std::string& text) { Record("SetLabel", text); }
    void Follow(Mover* other) { Record("Follow", other ? other->gameObject().name() : "null"); }
    void Look(GameObject* other) { Record("Look", other ? other->name() : "null"); }

  private:
    // Count(3) on an object named Arm adds "Arm.Count(3)", and Ping adds "Arm.Ping()".
    void Record(const char* call, const std::string& arg) {
        Calls().push_back(gameObject().name() + "." + call + "(" + arg + ")");
    }
};

class FastMover : public Mover {
  public:
    int boost = 1;
};

// What a Probe saw in its Awake.
struct AwakeView {
    bool awoken = false;
    int i = 0;
    std::string target;  // name of refObject
    std::string mover;   // name of refMover's object
    std::string weapon;  // shootSfx of weapon
};

class Probe : public Component {
  public:
    int i = 7;
    float f = 0.25f;
    bool b = true;
    double d = 0.5;
    std::string s = "default";
    Mode mode = Mode::Aim;
    glm::vec2 v2{1.f, 2.f};
    glm::vec3 v3{0.f};
    glm::vec4 v4{0.f};
    // The glm constructor takes w first, so this is the identity rotation.
    glm::quat q{1.f, 0.f, 0.f, 0.f};
    Color color = Color::White();
    AnimationCurve curve;
    // Starts filled so that an empty list in a file can be told from a field left out.
    std::vector<int> ints{1, 2, 3};
    std::vector<bool> flags;
    std::vector<Stats> stats;
    std::map<std::string, int> counts{{"old", 1}};
    Stats one;
    Ref<GameObject> refObject;
    Ref<Transform> refTransform;
    Ref<Mover> refMover;
    const Weapon* weapon = nullptr;
    std::vector<const Weapon*> weapons;
    TemplateRef spawn;
    // Works with its own 5 until a file binds it to a var.
    SharedRef<int> level{5};
    SharedRef<float> speed{1.f};
    SharedRef<Stats> best;
    // A bare pointer has no value of its own, unlike the SharedRef fields above, so it is null
    // until a file names a var.
    SharedVar<int>* levelVar = nullptr;
    SharedList<const Weapon*>* arsenal = nullptr;
    EditorEvent onFire;

    // Not registered as a field, so asset files cannot set it.
    AwakeView seen;
    // Records the fields as they are at this moment, which lets a test tell whether values and
    // references were filled in before Awake ran. A null reference leaves an empty string.
    void Awake() override {
        seen.awoken = true;
        seen.i = i;
        seen.target = refObject ? refObject->name() : "";
        seen.mover = refMover ? refMover->gameObject().name() : "";
        seen.weapon = weapon ? weapon->shootSfx : "";
    }
    void Fire() { onFire.Invoke(); }
};

// Builds a new registry on each call, so loads do not share one. The texts are the names that JSON
// uses, and a member missing from this list, such as Probe::seen, is unknown to the loader.
inline std::shared_ptr<TypeRegistry> MakeRegistry() {
    auto r = std::make_shared<TypeRegistry>();
    r->Enum<Mode>("Mode", {{"Idle", Mode::Idle}, {"Aim", Mode::Aim}, {"Fire", Mode::Fire}});
    r->Record<Stats>("Stats").Field("health", &Stats::health).Field("damage", &Stats::damage);
    r->Record<Weapon>("Weapon")
        .Field("shootSfx", &Weapon::shootSfx)
        .Field("model", &Weapon::model)
        .Field("stats", &Weapon::stats);
    r->Record<BigWeapon>("BigWeapon").Base<Weapon>().Field("barrels", &BigWeapon::barrels);
    r->Record<Headwear>("Headwear").Field("label", &Headwear::label);
    // Lists the members of the plain bases directly, without registering Label or Mass as types of
    // their own.
    r->Record<Crate>("Crate")
        .Field("text", &Label::text)
        .Field("kg", &Mass::kg)
        .Field("count", &Mass::count)
        .Field("open", &Crate::open);
    r->Component<Dial>("Dial")
        .Field("gain", &Tuning::gain)
        .Field("steps", &Tuning::steps)
        .Field("label", &Dial::label);
    r->Component<Mover>("Mover")
        .Field("speed", &Mover::speed)
        .Method("Ping", &Mover::Ping)
        .Method("Move", &Mover::Move)
        .Method("Count", &Mover::Count)
        .Method("Toggle", &Mover::Toggle)
        .Method("SetLabel", &Mover::SetLabel)
        .Method("Follow", &Mover::Follow)
        .Method("Look", &Mover::Look);
    r->Component<FastMover>("FastMover").Base<Mover>().Field("boost", &FastMover::boost);
    r->Component<Probe>("Probe")
        .Field("i", &Probe::i)
        .Field("f", &Probe::f)
        .Field("b", &Probe::b)
        .Field("d", &Probe::d)
        .Field("s", &Probe::s)
        .Field("mode", &Probe::mode)
        .Field("v2", &Probe::v2)
        .Field("v3", &Probe::v3)
        .Field("v4", &Probe::v4)
        .Field("q", &Probe::q)
        .Field("color", &Probe::color)
        .Field("curve", &Probe::curve)
        .Field("ints", &Probe::ints)
        .Field("flags", &Probe::flags)
        .Field("stats", &Probe::stats)
        .Field("counts", &Probe::counts)
        .Field("one", &Probe::one)
        .Field("refObject", &Probe::refObject)
        .Field("refTransform", &Probe::refTransform)
        .Field("refMover", &Probe::refMover)
        .Field("weapon", &Probe::weapon)
        .Field("weapons", &Probe::weapons)
        .Field("spawn", &Probe::spawn)
        .Field("level", &Probe::level)
        .Field("speed", &Probe::speed)
        .Field("best", &Probe::best)
        .Field("levelVar", &Probe::levelVar)
        .Field("arsenal", &Probe::arsenal)
        .Field("onFire", &Probe::onFire)
        .Method("Fire", &Probe::Fire);
    return r;
}

}  // namespace duel::test
