// The endless decoration field: its first frame (origin, speed, the holder beside it
// and the cells built from the chances, bounds and jitter), the faults that leave it
// inert, and the scrolling that moves every decoration and shifts the grid by a
// slab when a cell's width has passed, along each endless axis and both ways.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

#include "UniverseFixture.h"
#include "game/universe/UniverseModifier.h"
#include "game/universe/UniverseMovement.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"

namespace duel {
namespace {

using test::UniverseFixture;

// Each axis is compared on its own, so a failure names the component that is off and the test
// still runs on. The default of 1e-4 suits positions reached in a few moves; callers that add up
// dozens of frames pass a wider eps.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// One frame at zero speed builds the grid and moves nothing, so every position read below is the
// one the cell was built at. The grid, spacing, offsets and parent all differ from a neutral
// value, and a term left out of the sum would show.
TEST_F(UniverseFixture, FirstFrameFillsEveryCellAtItsGridPositionBesideTheField) {
    GameObject* backdrop = world.CreateGameObject("Backdrop");
    // A turned parent makes an inherited rotation visible: the holder hangs below this object, and
    // the decorations below the holder.
    backdrop->transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    Universe& u = Place(
        {10, 0, 20},
        [&](Universe& f) {
            // A chance of 1 leaves no cell to luck, so all six cells can be asserted.
            f.objectTypes = {{"rock", rock, 1.0f}};
            f.gridSize = {3.0f, 1.0f,
                          2.7f};  // 3 x 1 x 2 cells; the centring takes the sizes as given
            f.spawnDistance = {2.0f, 5.0f, 4.0f};
            f.originOffset = {1.0f, 0.5f, 0.0f};
            // Shifts the cells by one whole spacing along x without touching the origin: column 0
            // stands 2 m from the origin, column 2 stands 6 m from it.
            f.gridPos = {1.0f, 0.0f, 0.0f};
            f.speedAlongZ = 0.0f;
        },
        &backdrop->transform());
    Run(1);

    ASSERT_TRUE(u.errorless());
    // The origin is the field's position less half of (size - 1) * spacing, plus originOffset. For
    // x that is 10 - (3 - 1) * 2 / 2 + 1 = 9, for z it is 20 - (2.7 - 1) * 4 / 2 = 16.6. Centring
    // on the two whole cells would give 18 for z and fail here.
    ExpectNear(u.origin(), {10.0f - 2.0f + 1.0f, 0.5f, 20.0f - 3.4f});
    // The checkpoint starts at the field's own position, not at the origin, so offset and centring
    // play no part in it.
    ExpectNear(u.lastCheckpoint(), {10, 0, 20});
    EXPECT_EQ(u.gridCells(), glm::ivec3(3, 1, 2));

    GameObject* holder = u.universeParent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "universeParent");
    EXPECT_EQ(holder->transform().parent(), &backdrop->transform());
    // 3 * 1 * 2 cells, each a direct child of the holder.
    EXPECT_EQ(holder->transform().childCount(), 6);
    for (int x = 0; x < 3; ++x) {
        for (int z = 0; z < 2; ++z) {
            GameObject* go = u.ObjectAt(x, 0, z);
            ASSERT_NE(go, nullptr) << x << "," << z;
            EXPECT_EQ(go->name(), "Rock");
            EXPECT_EQ(go->transform().parent(), &holder->transform());
            ExpectNear(go->transform().position(),
                       u.origin() + glm::vec3(static_cast<float>(1 + x) * 2.0f, 0.0f,
                                              static_cast<float>(z) * 4.0f));
            // No rotation of its own, whatever the field's parent is turned by.
            EXPECT_GT(std::abs(glm::dot(go->transform().rotation(), glm::quat(1, 0, 0, 0))),
                      0.9999f);
        }
    }
}

// The field has no parent whose scene the holder could inherit, so the holder has to be put into
// the field's scene explicitly. With a second scene present, a holder in the wrong one is noticed.
TEST_F(UniverseFixture, AFieldAtASceneRootKeepsItsDecorationInItsOwnScene) {
    // A backdrop loaded beside the main scene: its decoration must go when it is unloaded.
    world.scenes().CreateScene("main");
    Scene& backdrop = world.scenes().CreateScene("backdrop");
    GameObject* go = world.CreateGameObject("Field", backdrop);
    auto* u = go->AddComponent<Universe>();
    u->objectTypes = {{"tree", tree, 1.0f}};
    u->gridSize = {2, 1, 2};
    Run(1);
    ASSERT_NE(u->universeParent(), nullptr);
    EXPECT_EQ(u->universeParent()->scene(), &backdrop);
    // No parent for the field means none for the holder: it is a root beside the field, not a
    // child of it.
    EXPECT_EQ(u->universeParent()->transform().parent(), nullptr);
    EXPECT_EQ(Decorations(*u).size(), 4u);
}

// The chances are summed in list order: with 0.25 and 0.5 the limits are 0.25 and 0.75. A draw of
// 0.1 gives a rock, 0.6 passes the first limit and gives a tree, and 0.8 passes both and leaves
// the cell empty.
TEST_F(UniverseFixture, CellsTakeTheFirstKindWhoseRunningChanceExceedsTheDraw) {
    Universe& mixed = Place({0, 0, 0}, [&](Universe& f) {
        f.objectTypes = {{"rock", rock, 0.25f}, {"tree", tree, 0.5f}};
        f.gridSize = {20, 1, 20};
        f.speedAlongZ = 0.0f;
    });
    // The sum meets 1 exactly, the edge where a wrong comparison would leave gaps or refuse the
    // field.
    Universe& full = Place({0, 0, 500}, [&](Universe& f) {
        f.objectTypes = {{"rock", rock, 0.5f}, {"tree", tree, 0.5f}};
        f.gridSize = {5, 2, 5};
        f.speedAlongZ = 0.0f;
    });
    Run(1);
    // Keyed by the object's name, not by the kind's. A name that was never counted reads as 0
    // through operator[], so a missing kind fails the ranges below instead of going unnoticed.
    std::map<std::string, int> counts;
    for (GameObject* go : Decorations(mixed)) ++counts[go->name()];
    // 400 cells: a quarter rocks, half trees, the last quarter empty.
    EXPECT_NEAR(counts["Rock"], 100, 30);
    // The draws are random, so the counts get room: for 400 cells at a chance of 0.5 one standard
    // deviation is sqrt(400 * 0.5 * 0.5) = 10, and 30 is three of them.
    EXPECT_NEAR(counts["Tree"], 200, 30);
    EXPECT_NEAR(400 - counts["Rock"] - counts["Tree"], 100, 30);
    // Chances adding up to exactly 1 fill every cell.
    EXPECT_EQ(Decorations(full).size(), 50u);
}

// The bound applies to the position after the jitter, so a cell near the limit may be kept or
// dropped depending on its offset. Every case switches on a single bound, so the one named in the
// trace is the one at work.
TEST_F(UniverseFixture, ANoisyPositionOutsideAnEnabledBoundLeavesTheCellEmpty) {
    // Pairs the setter of one bound with the test that every surviving position must pass. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Case {
        const char* bound;
        void (*enable)(Universe&);
        bool (*inside)(const glm::vec3&);
    };
    const Case cases[] = {
        {"minX",
         [](Universe& f) {
             f.useMinX = true;
             f.minX = 0.3f;
         },
         [](const glm::vec3& p) { return p.x >= 0.3f; }},
        {"maxX",
         [](Universe& f) {
             f.useMaxX = true;
             f.maxX = 0.3f;
         },
         [](const glm::vec3& p) { return p.x <= 0.3f; }},
        {"minY",
         [](Universe& f) {
             f.useMinY = true;
             f.minY = -0.2f;
         },
         [](const glm::vec3& p) { return p.y >= -0.2f; }},
        {"maxY",
         [](Universe& f) {
             f.useMaxY = true;
             f.maxY = -0.2f;
         },
         [](const glm::vec3& p) { return p.y <= -0.2f; }},
        {"minZ",
         [](Universe& f) {
             f.useMinZ = true;
             f.minZ = 1.0f;
         },
         [](const glm::vec3& p) { return p.z >= 1.0f; }},
        {"maxZ",
         [](Universe& f) {
             f.useMaxZ = true;
             f.maxZ = 1.0f;
         },
         [](const glm::vec3& p) { return p.z <= 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        Universe& u = Place({0, 0, 0}, [&](Universe& f) {
            f.objectTypes = {{"rock", rock, 1.0f}};
            f.gridSize = {4, 4, 4};
            f.spawnDistance = {1, 1, 1};
            // Less than half the 1 m spacing, so a jittered position still rounds to the cell it
            // came from; from 0.5 on, the check of the offset below would pick the wrong cell.
            f.maxOffset = {0.45f, 0.45f, 0.45f};
            f.speedAlongZ = 0.0f;
            c.enable(f);
        });
        Run(1);
        const auto built = Decorations(u);
        // Only a loose range can be asked for, since the jitter decides the cells near the bound.
        // Of the 64 cells a bound has to remove more than 8 and keep more than 8.
        EXPECT_GT(built.size(), 8u);
        EXPECT_LT(built.size(), 56u);
        // Guards the test itself: without any visible offset the bounds would only have been tried
        // on exact grid positions.
        bool jittered = false;
        for (GameObject* go : built) {
            const glm::vec3 p = go->transform().position();
            EXPECT_TRUE(c.inside(p)) << p.x << " " << p.y << " " << p.z;
            // Recovers the cell from the position, in whole spacings from the origin: 2.4 rounds
            // to 2 and leaves an offset of 0.4. This works only because spawnDistance is 1 on each
            // axis.
            const glm::vec3 cell = glm::round(p - u.origin());
            if (glm::length(p - u.origin() - cell) > 0.01f) jittered = true;
            // The three axes are jittered separately, so the farthest offset is the corner of a
            // cube: 0.45 * sqrt(3), about 0.78.
            EXPECT_LE(glm::length(p - u.origin() - cell), 0.45f * 1.7321f + 1e-4f);
        }
        EXPECT_TRUE(jittered);
        // The holder stands beside the field, not below it, so destroying the field's object alone
        // is not relied on to take the decorations along. It goes first because it is reached
        // through the field.
        world.DestroyImmediate(u.universeParent());
        world.DestroyImmediate(&u.gameObject());
    }
}

// One bad kind, or a bad sum, disables the whole field, including the kinds that are fine: rock
// has a template in both cases and still nothing is built.
TEST_F(UniverseFixture, AKindWithoutTemplateOrChancesAboveOneLeaveTheFieldInert) {
    struct Case {
        const char* fault;
        std::vector<ObjectType> types;
        const char* message;
    };
    // Each case holds one fault only. The chances of the first add up to 0.7, so only the missing
    // template can stop it; the second has both templates and a sum of 1.1.
    const std::vector<Case> cases = {
        {"no template",
         {{"rock", rock, 0.5f}, {"ghost", TemplateRef(), 0.2f}},
         "Be sure to assign your object types."},
        {"chances above one",
         {{"rock", rock, 0.7f}, {"tree", tree, 0.4f}},
         "Sum of the spawn chances should be <= 1 to work properly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new capture for each case, so that a message from the previous one cannot satisfy the
        // check.
        LogCapture log;
        Universe& u = Place({0, 0, 0}, [&](Universe& f) {
            f.objectTypes = c.types;
            f.gridSize = {2, 2, 2};
            // At 60 frames a second this would scroll 0.5 m a frame, which makes the unmoved
            // checkpoint below a real check.
            f.speedAlongZ = 30.0f;
        });
        Run(20);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
        EXPECT_FALSE(u.errorless());
        EXPECT_EQ(u.universeParent(), nullptr);
        EXPECT_TRUE(Decorations(u).empty());
        ExpectNear(u.lastCheckpoint(), {0, 0, 0});  // no scrolling either
        // Unlike in the other loops there is no holder to destroy, as an inert field never makes
        // one.
        world.DestroyImmediate(&u.gameObject());
    }
}

// A 3 x 3 x 3 field of rocks, 4 m cells, scrolling along `axis` at 0.75 m a frame.
class Scrolling : public UniverseFixture {
  protected:
    // The first frame runs at zero speed and only fills the grid. The speed is set afterwards, so
    // a later Run(n) is exactly n moves of perFrame metres, whatever the first frame does.
    Universe& Scroll(int axis, float perFrame, bool endless = true) {
        Universe& u = Place({1, 2, 3}, [&](Universe& f) {
            f.objectTypes = {{"rock", rock, 1.0f}};
            f.gridSize = {3, 3, 3};
            f.spawnDistance = {4, 4, 4};
            f.speedAlongZ = 0.0f;
            // One flag for all three axes; movement happens only along `axis`, so the other two
            // never have a cell to pass.
            f.endlessAlongX = f.endlessAlongY = f.endlessAlongZ = endless;
        });
        Run(1);
        glm::vec3 speed(0.0f);
        // The speed is in metres per second and a test frame lasts a sixtieth: 0.75 m a frame is
        // 45.
        speed[axis] = perFrame * 60.0f;
        u.SetSpeed(speed);
        return u;
    }
    // The cell index with `along` on `axis` and 1 on the others.
    static glm::ivec3 Cell(int axis, int along) {
        glm::ivec3 c(1);
        c[axis] = along;
        return c;
    }
    static GameObject* At(const Universe& u, const glm::ivec3& c) {
        return u.ObjectAt(c.x, c.y, c.z);
    }
};

TEST_F(Scrolling, EveryDecorationMovesAgainstTheSpeedAndTheGridShiftsForwardAfterACell) {
    for (int axis : {0, 1, 2}) {
        SCOPED_TRACE(axis);
        Universe& u = Scroll(axis, 0.75f);
        const glm::vec3 start = u.lastCheckpoint();
        GameObject* first = At(u, Cell(axis, 0));
        GameObject* middle = At(u, Cell(axis, 1));
        GameObject* last = At(u, Cell(axis, 2));
        ASSERT_TRUE(first && middle && last);
        // Read before anything moves, since both the drift and the place of the new slab are
        // measured from it.
        const glm::vec3 lastAt = last->transform().position();
        // The first object is destroyed during the shift. A Ref turns false then, while the raw
        // pointer would dangle and must not be used after that.
        Ref<GameObject> leaving(first);

        Run(5);  // 3.75 m: not yet a cell
        glm::vec3 moved(0.0f);
        moved[axis] = -3.75f;
        // The middle one started a cell behind the last, so it is expected at lastAt - 4 - 3.75
        // along the axis.
        ExpectNear(middle->transform().position(),
                   lastAt - glm::vec3(Cell(axis, 2) - Cell(axis, 1)) * 4.0f + moved);
        ExpectNear(u.lastCheckpoint(), start + moved);
        // Short of a full cell the indices stay put, however far the objects have drifted.
        EXPECT_EQ(At(u, Cell(axis, 1)), middle);

        Run(1);  // 4.5 m: the trailing slab goes, the others move down, a new slab leads
        glm::vec3 back(0.0f);
        back[axis] = -0.5f;
        // The shift gives one cell back to the checkpoint: -4.5 + 4 = -0.5. The remainder is kept,
        // so the next shift is due after another 3.5 m.
        ExpectNear(u.lastCheckpoint(), start + back);
        EXPECT_FALSE(leaving);
        EXPECT_EQ(At(u, Cell(axis, 0)), middle);
        EXPECT_EQ(At(u, Cell(axis, 1)), last);
        GameObject* fresh = At(u, Cell(axis, 2));
        ASSERT_NE(fresh, nullptr);
        // The leading slab has to be newly built objects, not the old ones left at their index.
        EXPECT_NE(fresh, last);
        // Built where the leading slab stood at the start, after this frame's move.
        ExpectNear(fresh->transform().position(), lastAt);
        // A shift removes 3 * 3 = 9 rocks and builds 9, so with a chance of 1 the total stays at
        // 27.
        EXPECT_EQ(Decorations(u).size(), 27u);
        // Cleared before the next axis, so that no two fields scroll at once.
        world.DestroyImmediate(u.universeParent());
        world.DestroyImmediate(&u.gameObject());
    }
}

// The mirror of the forward case: a negative speed moves the decorations up the axis, the slab at
// index 2 leaves after 4.5 m, the others move up one index and index 0 is refilled where it first
// stood.
TEST_F(Scrolling, AGridScrollingBackwardsBuildsItsNewSlabAtTheFront) {
    for (int axis : {0, 1, 2}) {
        SCOPED_TRACE(axis);
        Universe& u = Scroll(axis, -0.75f);
        GameObject* first = At(u, Cell(axis, 0));
        GameObject* middle = At(u, Cell(axis, 1));
        Ref<GameObject> leaving(At(u, Cell(axis, 2)));
        const glm::vec3 firstAt = first->transform().position();
        Run(6);
        EXPECT_FALSE(leaving);
        EXPECT_EQ(At(u, Cell(axis, 1)), first);
        EXPECT_EQ(At(u, Cell(axis, 2)), middle);
        GameObject* fresh = At(u, Cell(axis, 0));
        ASSERT_NE(fresh, nullptr);
        ExpectNear(fresh->transform().position(), firstAt);
        world.DestroyImmediate(u.universeParent());
        world.DestroyImmediate(&u.gameObject());
    }
}

// 30 frames cover 22.5 m, more than five cells of 4 m, so a shift would surely have happened on an
// endless axis. The tolerance is wider because 30 float additions pile up their rounding.
TEST_F(Scrolling, AlongAnAxisThatIsNotEndlessTheDecorationDriftsOnWithoutShifts) {
    Universe& u = Scroll(2, 0.75f, false);
    GameObject* first = At(u, Cell(2, 0));
    const glm::vec3 firstAt = first->transform().position();
    Run(30);
    EXPECT_EQ(At(u, Cell(2, 0)), first);
    ExpectNear(first->transform().position(), firstAt - glm::vec3(0, 0, 30 * 0.75f), 1e-3f);
}

TEST_F(UniverseFixture, WithoutTheInitialFillOnlyTheSlabsAddedWhileScrollingAreBuilt) {
    Universe& u = Place({0, 0, 0}, [&](Universe& f) {
        f.objectTypes = {{"rock", rock, 1.0f}};
        f.gridSize = {2, 2, 3};
        f.spawnDistance = {1, 1, 1};
        // Skips the filling but not the holder, which the slabs added later need as their parent.
        f.generateInitially = false;
        f.speedAlongZ = 45.0f;  // 0.75 m a frame: a new slab on the second frame
    });
    Run(1);
    ASSERT_NE(u.universeParent(), nullptr);
    EXPECT_TRUE(Decorations(u).empty());
    Run(1);
    // One slab across z is 2 * 2 cells. It was added when the second move brought the total to 1.5
    // m, past the 1 m spacing.
    EXPECT_EQ(Decorations(u).size(), 4u);
    // The new slab lies at the highest z index, the end the field scrolls towards.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_NE(u.ObjectAt(x, y, 2), nullptr);
}

TEST_F(UniverseFixture, ChancesChangedThroughGetObjectTypeRuleTheCellsBuiltNext) {
    Universe& u = Place({0, 0, 0}, [&](Universe& f) {
        // The third entry repeats the name \"rock\" with another template, to show that the
        // look-up stops at the first match.
        f.objectTypes = {{"rock", rock, 0.0f}, {"tree", tree, 1.0f}, {"rock", tree, 0.0f}};
        f.gridSize = {2, 1, 2};
        f.spawnDistance = {1, 1, 1};
        f.speedAlongZ = 0.0f;
    });
    Run(1);
    EXPECT_EQ(u.GetObjectType("rock"), &u.objectTypes[0]);  // the first of that name
    EXPECT_EQ(u.GetObjectType("bush"), nullptr);
    for (GameObject* go : Decorations(u)) EXPECT_EQ(go->name(), "Tree");

    // GetObjectType gives a pointer into the field's own list, so the write takes effect without a
    // rebuild. Both chances change between two frames, and their sum is 1 again by the time the
    // next slab draws.
    u.GetObjectType("rock")->chance = 1.0f;
    u.GetObjectType("tree")->chance = 0.0f;
    u.SetSpeed({0, 0, 45});
    // Two frames make 1.5 m, one cell: the old row 1 becomes row 0 and keeps its trees, while row
    // 1 is built anew with the changed chances.
    Run(2);
    EXPECT_EQ(u.ObjectAt(0, 0, 0)->name(), "Tree");
    EXPECT_EQ(u.ObjectAt(0, 0, 1)->name(), "Rock");
    EXPECT_EQ(u.ObjectAt(1, 0, 1)->name(), "Rock");
}

TEST_F(UniverseFixture, TheModifierStopsTheFieldOnItsFirstFrameAndSetsItsSpeedAlongZ) {
    Universe& u = Place({0, 0, 0}, [&](Universe& f) {
        f.objectTypes = {{"rock", rock, 1.0f}};
        f.gridSize = {1, 1, 2};
        // Set to a clearly nonzero value, so that the zero found later can only come from the
        // modifier.
        f.speedAlongZ = 50.0f;
    });
    auto* modifier = u.gameObject().AddComponent<UniverseModifier>();
    modifier->universe = Ref<Universe>(&u);
    Run(10);
    EXPECT_EQ(u.speed, glm::vec3(0.0f));
    // Not even the first frame may scroll, so the stop has to come before the field's first move.
    ExpectNear(u.lastCheckpoint(), {0, 0, 0});
    modifier->SetSpeed(-6.0f);
    EXPECT_EQ(u.speed, glm::vec3(0, 0, -6.0f));
    Run(30);
    // 30 frames are half a second: the checkpoint moves against the speed, by 6 * 0.5 = 3 m
    // towards +z.
    EXPECT_NEAR(u.lastCheckpoint().z, 3.0f, 1e-3f);
}

TEST_F(UniverseFixture, MovementTakesTheFieldOfItsObjectAndBacksAlongItsForward) {
    GameObject* go = world.CreateGameObject("Mover");
    go->transform().SetPosition({0, 1, 0});
    go->transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));  // forward is +x
    auto* own = go->AddComponent<Universe>();
    auto* movement = go->AddComponent<UniverseMovement>();
    GameObject* other = world.CreateGameObject("Other");
    // Points at another object's field on purpose; the component has to replace it with the one on
    // its own object.
    movement->universe = Ref<Universe>(other->AddComponent<Universe>());
    movement->speed = 3.0f;
    Run(60);
    EXPECT_EQ(movement->universe.Get(), own);
    // One second at speed 3 along the negative of the forward direction, +x here, leads to x = -3.
    // The height stays as it was.
    ExpectNear(go->transform().position(), {-3.0f, 1.0f, 0.0f}, 1e-3f);
}

}  // namespace
}  // namespace duel
