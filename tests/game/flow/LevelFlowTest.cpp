// The level flow on the real main scene and backdrops, played as a person would:
// launch, the play prompt pressed, a fight fought with taps, the screens pressed
// through to the next "LoadGame"; and the trace of the run read back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/ShooterController.h"
#include "game/combat/TrajectoryLineController.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "game/flow/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "game/session/GameSession.h"
#include "platform/core/Scene.h"
#include "platform/events/EventBus.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path AssetsDir() {
    if (const char* fromEnv = std::getenv("DUEL_ASSETS")) return fromEnv;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

struct Seen {
    std::string name;
    std::int64_t frame = 0;
    double time = 0.0;  // game time
};

class LevelFlow : public ::testing::Test {
  protected:
    void TearDown() override {
        Close();
        ABTestManager::ResetSwitches();
    }

    void Launch(int level = 1, const std::string& cohort = {}) {
        if (level != 1) {
            PrefsStore saved(saves_.path());
            saved.SetInt("CurrentLevel", level);
            saved.Flush();
        }
        LoadReport report;
        SessionOptions options;
        options.assetsDir = AssetsDir();
        options.saveDir = saves_.path();
        options.tracePath = TracePath();
        options.cohort = cohort;
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
        script_ = std::make_shared<ScriptedInput>();
        world().Get<Input>().SetSource(script_);
        listener_ = world().Get<EventBus>().Subscribe(
            [this](const EventMessage& m) { seen_.push_back({m.name, world().time().frameCount(), world().time().timeAsDouble()}); });
        sceneLoaded_ = world().scenes().sceneLoaded.Connect([this](Scene& scene, LoadSceneMode) {
            if (scene.buildIndex() != 0) backdropLoadedAt_ = world().time().timeAsDouble();
        });
        world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    }
    void Close() {
        listener_.Disconnect();
        sceneLoaded_.Disconnect();
        session_.reset();
    }
    std::filesystem::path TracePath() const { return saves_ / "trace.jsonl"; }

    World& world() { return session_->world(); }
    UiService& ui() { return world().Get<UiService>(); }
    GameManager& gm() {
        auto* found = world().FindObjectOfType<GameManager>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void Frame() {
        world().Get<Input>().BeginFrame();
        world().Step(kFrame);
    }
    // Frames until `name` has been seen since `from` (an index into seen_); its index, or none.
    std::optional<std::size_t> RunUntil(const std::string& name, float maxSeconds, std::size_t from = 0,
                                        bool shoot = false) {
        for (int f = 0; f < static_cast<int>(maxSeconds / kFrame); ++f) {
            if (auto i = Find(name, from)) return i;
            if (shoot) TapWhenAimed();
            Frame();
        }
        return Find(name, from);
    }
    std::optional<std::size_t> Find(const std::string& name, std::size_t from = 0) const {
        for (std::size_t i = from; i < seen_.size(); ++i) {
            if (seen_[i].name == name) return i;
        }
        return std::nullopt;
    }
    bool Shown(const char* popup) {
        PopupView* view = ui().FindPopup(popup);
        return view && view->isShown();
    }
    void Press(const char* name) {
        const PressResult pressed = ui().Press(name);
        ASSERT_TRUE(pressed) << name << ": " << pressed.reason;
    }
    // As a player waits for a control to come up (the claim shows after a moment).
    void PressWhenShown(const char* name, float maxSeconds = 5.0f) {
        PressResult pressed;
        for (int f = 0; f < static_cast<int>(maxSeconds / kFrame); ++f) {
            pressed = ui().Press(name);
            if (pressed) return;
            Frame();
        }
        FAIL() << name << " never became pressable: " << pressed.reason;
    }
    // What a player does under the swinging gun: tap as its line sweeps across the
    // opponent (between two frames, or close to it), or now and then to kick a
    // hanging gun up with the recoil.
    void TapWhenAimed() {
        const std::optional<float> side = AimSide();
        const std::optional<float> before = lastSide_;
        lastSide_ = side;
        if (--tapCooldown_ > 0) return;
        if (tapCooldown_ < -60) {
            Tap();
            return;
        }
        if (!side || !before) return;
        const bool crossed = (*side > 0.0f) != (*before > 0.0f) && std::abs(*side - *before) < 2.0f;
        if (crossed || std::abs(*side) < 0.2f) Tap();
    }
    void Tap() {
        script_->Tap(glm::vec2(270.0f, 480.0f));
        tapCooldown_ = 12;
    }
    // How far above (+) or below (-) the opponent's chest the line passes, in the
    // plane the shots fly in (the line's sideways swing does not count); none when
    // no line shows.
    std::optional<float> AimSide() {
        GameObject* player = world().FindWithTag("Player");
        if (!player) return std::nullopt;
        auto* shooter = player->GetComponent<ShooterController>();
        if (!shooter || !shooter->trajectoryLine || !shooter->OpposingShooter()) return std::nullopt;
        TrajectoryLineController& trajectory = *shooter->trajectoryLine;
        LineRenderer* line = trajectory.lineRenderer ? trajectory.lineRenderer.Get()
                                                     : trajectory.gameObject().GetComponent<LineRenderer>();
        if (!line || trajectory.IsHidden()) return std::nullopt;
        const glm::vec3 from = line->WorldPosition(0);
        const glm::vec3 to = line->WorldPosition(line->positionCount() - 1);
        const glm::vec3 target = shooter->OpposingShooter()->transform().position() + glm::vec3(0.0f, 1.3f, 0.0f);
        const glm::vec3 toTarget = target - from;
        const glm::vec3 normal = glm::normalize(glm::cross(toTarget, glm::vec3(0.0f, 1.0f, 0.0f)));
        glm::vec3 along = to - from;
        along -= glm::dot(along, normal) * normal;
        if (glm::dot(along, along) < 1e-6f || glm::dot(along, toTarget) <= 0.0f) return std::nullopt;
        // Signed: the sign tells the side of the line the chest is on.
        return glm::dot(glm::cross(glm::normalize(along), toTarget), normal);
    }

    test::TempDir saves_;
    std::unique_ptr<GameSession> session_;
    std::shared_ptr<ScriptedInput> script_;
    std::vector<Seen> seen_;
    Connection listener_;
    Connection sceneLoaded_;
    std::optional<double> backdropLoadedAt_;
    int tapCooldown_ = 0;
    std::optional<float> lastSide_;
};

// Level 1 is the dummy level: a single fight at the spawn points, won by tapping;
// its win has no victory screen of its own, so the level-end screen follows it.
TEST_F(LevelFlow, AWonFightLeadsThroughTheLevelEndScreenToTheNextLevelInANewBackdrop) {
    Launch();
    ASSERT_TRUE(RunUntil("LoadGame", 1.0f)) << "the UI sends LoadGame at launch";
    const auto loaded = RunUntil("GameLoaded", 5.0f);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(backdropLoadedAt_);
    EXPECT_NEAR(seen_[*loaded].time - *backdropLoadedAt_, 0.4, 2.5 * kFrame)
        << "GameLoaded comes 0.4 s after the backdrop has loaded";
    const std::string firstBackdrop = gm().currentBackdropScene->name();
    EXPECT_EQ(gm().CurrentLevel(), 1);

    ASSERT_TRUE(RunUntil("ShowHelp", 1.0f));
    EXPECT_TRUE(Shown("PlayPrompt"));
    EXPECT_FALSE(Find("PlayGame")) << "the fight waits for the player";
    Press("PlayButton");
    ASSERT_TRUE(RunUntil("PlayGame", 1.0f));

    const auto defeated = RunUntil("ShooterDefeated", 60.0f, 0, /*shoot=*/true);
    ASSERT_TRUE(defeated) << "the dummy was not shot down in a minute of tapping";
    const auto completed = RunUntil("LevelCompleted", 5.0f, *defeated);
    ASSERT_TRUE(completed);
    EXPECT_NEAR(seen_[*completed].time - seen_[*defeated].time, 2.0, 1.5 * kFrame) << "2 s of game time";
    EXPECT_FALSE(Find("LevelFailed"));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Shown("LevelEndScreen"));
    EXPECT_EQ(gm().CurrentLevel(), 2) << "the win advanced the level";

    const std::size_t beforeClaim = seen_.size();
    PressWhenShown("ClaimButton");
    const auto next = RunUntil("LoadGame", 3.0f, beforeClaim);
    ASSERT_TRUE(next);
    ASSERT_TRUE(RunUntil("GameLoaded", 5.0f, *next));
    EXPECT_FALSE(Shown("LevelEndScreen"));
    EXPECT_NE(gm().currentBackdropScene->name(), firstBackdrop) << "the next level is in another place";

    // The trace holds every event seen, in order, with the level controller's state.
    const std::vector<Seen> seen = seen_;
    Close();
    std::ifstream in(TracePath());
    std::vector<nlohmann::json> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    ASSERT_EQ(lines.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], seen[i].name) << i;
        EXPECT_EQ(lines[i]["frame"], seen[i].frame) << i;
        EXPECT_NEAR(lines[i]["time"].get<double>(), seen[i].time, 1e-9) << i;
    }
    const nlohmann::json& win = lines[*completed];
    EXPECT_EQ(win["level"], 1);
    EXPECT_EQ(win["stage"], 0);
    EXPECT_EQ(win["stageKind"], "regular");
    EXPECT_EQ(win["source"], "GameManager");
    EXPECT_GE(win["realTime"].get<double>(), win["time"].get<double>() - 1e-9)
        << "a headshot's slow motion only ever holds game time back";
    EXPECT_TRUE(lines.front()["source"].is_null()) << "LoadGame at launch comes from the UI";
    EXPECT_EQ(lines.back()["level"], 2);
}

// Level 2 is the first level on the encounter path. A player who never fires
// loses its first fight, declines the revive, and plays the same level again in
// the same backdrop. (Under the tap scheme the enemies' guns sweep over the player;
// under the physical swing they swing as freely as the player's and seldom hit.)
TEST_F(LevelFlow, ALostFightIsReplayedAtTheSameLevelAndBackdrop) {
    Launch(2, "DifferentControlsTap");
    const auto loaded = RunUntil("GameLoaded", 5.0f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(gm().CurrentLevel(), 2);
    const std::string backdrop = gm().currentBackdropScene->name();
    for (int i = 0; i < 30; ++i) Frame();
    Press("PlayButton");
    const auto failed = RunUntil("LevelFailed", 120.0f);
    ASSERT_TRUE(failed) << "the enemy did not win in two minutes";
    EXPECT_FALSE(Find("LevelCompleted"));
    EXPECT_FALSE(Find("TransitionVictoryScreen"));
    const auto defeated = Find("ShooterDefeated");
    ASSERT_TRUE(defeated);
    EXPECT_NEAR(seen_[*failed].time - seen_[*defeated].time, 2.0, 1.5 * kFrame);
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_TRUE(Shown("ReviveOffer"));
    Press("NoThanksButton");
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_TRUE(Shown("LevelEndScreen"));
    const std::size_t beforeClaim = seen_.size();
    PressWhenShown("ClaimButton");
    const auto next = RunUntil("LoadGame", 3.0f, beforeClaim);
    ASSERT_TRUE(next);
    ASSERT_TRUE(RunUntil("GameLoaded", 5.0f, *next));
    EXPECT_EQ(gm().CurrentLevel(), 2);
    EXPECT_EQ(gm().currentBackdropScene->name(), backdrop);
}

}  // namespace
}  // namespace duel
