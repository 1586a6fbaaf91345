// The fight's view components built from data (FightViewTypesData): their fields
// decode, references inside the tree resolve, and a bound call reaches them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/flow/CountdownController.h"
#include "game/flow/CountdownViewController.h"
#include "game/flow/FightViewTypes.h"
#include "game/flow/SlowMotionController.h"
#include "game/flow/StageProgressController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiTypes.h"

namespace duel {
namespace {

TEST(FightViewTypes, TheViewsLoadFromData) {
    // The registry has to know the component types before the load, which uses it to turn the data
    // into objects.
    auto registry = std::make_shared<TypeRegistry>();
    RegisterUiTypes(*registry);
    registry->Component<Animator>("Animator");
    RegisterFightViewTypes(*registry);
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    // Found relative to this source file, so the source tree must be present when the test runs.
    const std::filesystem::path root =
        std::filesystem::path(__FILE__).parent_path() / "FightViewTypesData";
    const LoadReport report = db.Load(AssetLoadOptions{root, registry});
    ASSERT_TRUE(report.ok()) << report.Summary(root.string());

    GameObject* view = db.Instantiate(db.FindTemplate("fight_view"));
    ASSERT_NE(view, nullptr);
    auto* slowMotion = view->GetComponent<SlowMotionController>();
    ASSERT_NE(slowMotion, nullptr);
    // One value the data sets, next to one it leaves out, shows that a partly filled settings
    // block is merged with the defaults.
    EXPECT_EQ(slowMotion->settings.checks, 7);
    EXPECT_FLOAT_EQ(slowMotion->settings.dropDurationFactor, 0.005f)
        << "unset fields keep their defaults";
    EXPECT_FLOAT_EQ(slowMotion->settings.returnDurationFactor, 0.2f);
    EXPECT_FLOAT_EQ(slowMotion->bindingDuration, 2.5f);

    auto* countdown = view->GetComponent<CountdownController>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FLOAT_EQ(countdown->CountdownFrom(), 45.0f);

    auto* progress = view->GetComponent<StageProgressController>();
    ASSERT_NE(progress, nullptr);
    // Compared with objects found in this very instance, so a reference that still pointed into
    // the template or to another copy would fail.
    EXPECT_EQ(progress->progressNodesParent.Get(), view->transform().Find("Nodes"));
    EXPECT_EQ(progress->progressor.Get(), view->GetComponent<UiProgressBar>());
    // Unlike the two references above, this one names a template outside the tree and is checked
    // by its id.
    EXPECT_EQ(progress->progressNodeTemplate.id(), "progress_node");
    EXPECT_FALSE(progress->followStages);

    Transform* countdownView = view->transform().Find("CountdownView");
    ASSERT_NE(countdownView, nullptr);
    EXPECT_NE(countdownView->gameObject().GetComponent<CountdownViewController>(), nullptr);

    // One frame lets the components run their start-up code. The two checks after it depend on
    // that: the countdown has to be disabled by then and the content of its view hidden.
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(countdown->enabled()) << "a countdown waits to be switched on";
    EXPECT_FALSE(countdownView->Find("Content")->gameObject().activeSelf());
}

}  // namespace
}  // namespace duel
