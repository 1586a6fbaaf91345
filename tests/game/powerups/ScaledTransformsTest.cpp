// ScaledTransforms, the muzzle-flash record of the shot powerups.

#include <gtest/gtest.h>

#include "game/powerups/ScaledTransforms.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace duel {
namespace {

TEST(ScaledTransforms, EachFlashGrowsOnceUntilRestoredAndResetRecordsAfresh) {
    World world;
    GameObject* a = world.CreateGameObject("FlashA");
    GameObject* b = world.CreateGameObject("FlashB");
    a->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    ScaledTransforms record;
    record.Enlarge(a, 5.0f);
    record.Enlarge(a, 5.0f);
    record.Enlarge(b, 5.0f);
    record.Enlarge(nullptr, 5.0f);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(5.0f, 10.0f, 5.0f)) << "once, not twice";
    EXPECT_EQ(b->transform().localScale(), glm::vec3(5.0f));
    EXPECT_EQ(record.size(), 2u);

    record.Restore();
    EXPECT_EQ(a->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f));
    // Still recorded: without a reset the restored flash is not enlarged again.
    record.Enlarge(a, 5.0f);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f));
    record.Reset();
    record.Enlarge(a, 5.0f);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(5.0f, 10.0f, 5.0f));

    // A flash destroyed since is skipped when the record is restored.
    world.DestroyImmediate(b);
    record.Restore();
    EXPECT_EQ(a->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f));
}

}  // namespace
}  // namespace duel
