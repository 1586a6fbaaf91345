/*
 * Shows and hides a weapon cell and checks what it sends to its progress bar and icon. The fixture
 * wires the cell to shared variables and to two recorders that keep the values and pictures they
 * receive, so a test changes the power level or the next weapon, shows the cell again and reads
 * the last record. Stepping the world at 60 frames a second plays the delayed part of a weapon
 * change. The fill arithmetic behind the bar is also checked alone, in a table at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ViewRecorders.h"
#include "game/data/WeaponAsset.h"
#include "game/economy/WeaponCell.h"
#include "game/economy/WeaponCellProgress.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/Sprite.h"
#include "platform/shared/SharedVar.h"

namespace duel {
namespace {

// The name identifies the picture in the tests: Icon() is compared with it.
Sprite IconNamed(std::string name) {
    Sprite icon;
    icon.name = std::move(name);
    return icon;
}
// Keeps only the pointer, so the sprite has to outlive the weapon.
WeaponAsset WeaponWithIcon(const Sprite* icon) {
    WeaponAsset weapon;
    weapon.weaponIcon = icon;
    return weapon;
}

// The weapon cell on the upgrade screen; showing the screen enables the cell.
class WeaponCellScreen : public ::testing::Test {
  protected:
    // The object is off while the cell is wired, so the cell is first enabled by Show, with its
    // references already set.
    WeaponCellScreen() {
        GameObject* go = world_.CreateGameObject("WeaponCell");
        go->SetActive(false);
        bar_ = go->AddComponent<test::RecordingProgress>();
        icon_ = go->AddComponent<test::RecordingImage>();
        cell_ = go->AddComponent<WeaponCell>();
        cell_->nextWeapon = SharedRef<const WeaponAsset*>(nextWeapon_);
        cell_->weaponUpgradeData = &data_;
        cell_->currentPowerLevel = SharedRef<std::int32_t>(powerLevel_);
        cell_->progressor = bar_;
        cell_->iconContainer = icon_;
    }
    void Show() { cell_->gameObject().SetActive(true); }
    void Hide() { cell_->gameObject().SetActive(false); }
    void ShowAgain() {
        Hide();
        Show();
    }
    // Adding 0.5 rounds to the nearest whole frame, so a float product just under 84 for 1.4 s
    // still runs 84 steps.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world_.Step(1.f / 60.f);
    }
    // -1 means nothing was written yet; no expected fill has that value, so a silent cell can't
    // pass for an empty bar.
    float Bar() const { return bar_->values.empty() ? -1.f : bar_->values.back(); }
    Picture Icon() const { return icon_->pictures.empty() ? "<none>" : icon_->pictures.back(); }

    Sprite revolverIcon_ = IconNamed("sprites/revolver");
    Sprite shotgunIcon_ = IconNamed("sprites/shotgun");
    WeaponAsset revolver_ = WeaponWithIcon(&revolverIcon_);
    WeaponAsset shotgun_ = WeaponWithIcon(&shotgunIcon_);
    // Two weapons with five levels each: levels 1 to 5 share the first, and level 6 begins the
    // next.
    WeaponUpgradeData data_{{&revolver_, &shotgun_}, 5};
    SharedVar<const WeaponAsset*> nextWeapon_{"NextWeapon", &revolver_};
    SharedVar<std::int32_t> powerLevel_{"PowerLevel", 1};
    test::RecordingProgress* bar_ = nullptr;
    test::RecordingImage* icon_ = nullptr;
    WeaponCell* cell_ = nullptr;
    World world_;  // last: it dies first, while what its components point at still lives
};

// The fill is (level - 1) / 5, so level 5 stops at 0.8; a full bar belongs to the weapon change
// alone.
TEST_F(WeaponCellScreen, FillsOverTheLevelsThatShareAWeapon) {
    Show();
    EXPECT_EQ(bar_->values, (std::vector<float>{0.f})) << "level 1, first showing: 0 at once";
    EXPECT_EQ(Icon(), "sprites/revolver");
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        powerLevel_.SetValue(level);
        ShowAgain();
        EXPECT_FLOAT_EQ(Bar(), expected[level - 2]);
    }
    EXPECT_EQ(cell_->progress, 0.8f);
}

TEST_F(WeaponCellScreen, AWeaponChangeShowsAFullBarThenTheNewWeapon) {
    powerLevel_.SetValue(5);
    Show();
    powerLevel_.SetValue(6);
    nextWeapon_.SetValue(&shotgun_);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        ShowAgain();  // every showing at level 6 plays it again
        // Counted after the showing, so a picture set by the showing itself is left out and only a
        // change during the wait would fail.
        const std::size_t iconsBefore = icon_->pictures.size();
        EXPECT_EQ(Bar(), 1.f);
        RunSeconds(1.4f);
        EXPECT_EQ(Bar(), 1.f);
        EXPECT_EQ(icon_->pictures.size(), iconsBefore)
            << "the icon changes with the bar, not before";
        // 1.6 s have now run, so the switch is pinned between 1.4 and 1.6 s after the showing.
        RunSeconds(0.2f);
        EXPECT_EQ(Bar(), 0.f);
        EXPECT_EQ(Icon(), "sprites/shotgun");
    }
}

TEST_F(WeaponCellScreen, HidingMidWayAndShowingAgainStartsTheFullBarOver) {
    Show();
    powerLevel_.SetValue(6);
    ShowAgain();
    RunSeconds(1.f);
    ShowAgain();
    // 2 s after the first showing at level 6 its wait would be over, but only 1 s of the second
    // has passed.
    RunSeconds(1.f);
    EXPECT_EQ(Bar(), 1.f) << "the first showing's wait was dropped";
    RunSeconds(0.6f);
    EXPECT_EQ(Bar(), 0.f);
}

TEST_F(WeaponCellScreen, OddDataShowsAnEmptyBarInsteadOfFailing) {
    LogCapture capture;
    powerLevel_.SetValue(0);  // below the first level
    Show();
    EXPECT_EQ(Bar(), 0.f);

    data_.upgradesBetweenWeaponChange = 0;
    powerLevel_.SetValue(7);
    ShowAgain();
    EXPECT_EQ(Bar(), 0.f) << "no full bar either";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "upgradesBetweenWeaponChange must be above 0"));

    // This weapon is local to the test, so nextWeapon_ must be pointed elsewhere before the test
    // ends.
    const WeaponAsset noIcon;
    nextWeapon_.SetValue(&noIcon);
    ShowAgain();
    EXPECT_EQ(Icon(), "") << "a weapon without an icon clears the old one";

    nextWeapon_.SetValue(nullptr);
    cell_->weaponUpgradeData = nullptr;
    // Cleared so that an empty list proves the cell left the image alone; with a weapon lacking an
    // icon it does write, an empty picture.
    icon_->pictures.clear();
    ShowAgain();
    EXPECT_TRUE(icon_->pictures.empty());
}

// The result is ((level - 1) mod n) / n, and 0 when level is below 1 or n is not positive. Level
// 13 of 5 gives 12 mod 5 = 2, so 0.4; the largest int of 8 gives 6 / 8 = 0.75. The smallest int
// needs the range check before the subtraction, which would overflow.
TEST(WeaponCellProgress, Table) {
    const struct {
        std::int32_t level, n;
        float progress;
    } cases[] = {
        {1, 5, 0.f},
        {2, 5, 0.2f},
        {5, 5, 0.8f},
        {6, 5, 0.f},
        {11, 5, 0.f},
        {13, 5, 0.4f},
        {1, 1, 0.f},
        {9, 1, 0.f},
        {4, 3, 0.f},
        {5, 3, 1.f / 3.f},
        {0, 5, 0.f},
        {-3, 5, 0.f},
        {3, 0, 0.f},
        {3, -2, 0.f},
        {std::numeric_limits<std::int32_t>::min(), 5, 0.f},
        {std::numeric_limits<std::int32_t>::max(), 8, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " of " << c.n);
        EXPECT_FLOAT_EQ(WeaponCellProgress(c.level, c.n), c.progress);
    }
}

}  // namespace
}  // namespace duel
