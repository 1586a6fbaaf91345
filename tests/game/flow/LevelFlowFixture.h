#pragma once
// The real game played as a person plays it, for the level-flow tests: the shipped
// assets and main scene, a save folder and a trace of its own, scripted touches,
// the game's events recorded with their frame and game time, and a player who taps
// as the swinging gun's line sweeps across its target.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/ShooterController.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "game/session/GameSession.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/core/Scene.h"
#include "platform/events/EventBus.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct Seen {
    std::string name;
    std::int64_t frame = 0;
    double time = 0.0;  // game time
};

class LevelFlowGame : public ::testing::Test {
  protected:
    void TearDown() override {
        Close();
        ABTestManager::ResetSwitches();
    }

    // A save at `level`, with `upgradeLevel` bought of health and of power (a player
    // who has played that far has bought some).
    void Launch(int level = 1, const std::string& cohort = {}, int upgradeLevel = 1) {
        if (level != 1 || upgradeLevel != 1) {
            PrefsStore saved(saves_.path());
            saved.SetInt("CurrentLevel", level);
            saved.SetInt("HealthUpgradeLevel", upgradeLevel);
            saved.SetInt("PowerUpgradeLevel", upgradeLevel);
            saved.Flush();
        }
        LoadReport report;
        SessionOptions options;
        options.assetsDir = test::ShippedAssets();
        options.saveDir = saves_.path();
        options.tracePath = TracePath();
        options.cohort = cohort;
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
        script_ = std::make_shared<ScriptedInput>();
        world().Get<Input>().SetSource(script_);
        listener_ = world().Get<EventBus>().Subscribe([this](const EventMessage& m) {
            seen_.push_back({m.name, world().time().frameCount(), world().time().timeAsDouble()});
        });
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
    std::optional<std::size_t> RunUntil(const std::string& name, float maxSeconds,
                                        std::size_t from = 0, bool shoot = false) {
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
    // The events so far with their game times, for a failure's message.
    std::string Events() const {
        std::string out;
        for (const Seen& e : seen_) out += e.name + "@" + std::to_string(e.time) + " ";
        return out;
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
    // What the player shoots at: the first living enemy's chest, else (a bonus
    // stage) a target still standing.
    std::optional<glm::vec3> AimPoint(const ShooterController& player) {
        std::vector<const ShooterController*> enemies{player.OpposingShooter()};
        for (const Ref<ShooterController>& other : player.OtherOpposingShooters())
            enemies.push_back(other.Get());
        for (const ShooterController* enemy : enemies) {
            if (enemy && enemy->gameObject().activeInHierarchy() && enemy->CurrentHealth() > 0) {
                return enemy->transform().position() + glm::vec3(0.0f, 1.3f, 0.0f);
            }
        }
        for (ShootableTargetController* target :
             world().FindObjectsOfType<ShootableTargetController>()) {
            if (!target->interactiveObject && target->currentHealth.Value() > 0.0f)
                return target->transform().position();
        }
        return std::nullopt;
    }
    // Which side of the gun's line the aim point is, signed, in the plane the shots fly
    // in (the line's sideways swing does not count); none when no line shows.
    std::optional<float> AimSide() {
        GameObject* playerObject = world().FindWithTag("Player");
        if (!playerObject) return std::nullopt;
        auto* shooter = playerObject->GetComponent<ShooterController>();
        if (!shooter || !shooter->TrajectoryLine()) return std::nullopt;
        TrajectoryLineController& trajectory = *shooter->TrajectoryLine();
        LineRenderer* line = trajectory.lineRenderer
                                 ? trajectory.lineRenderer.Get()
                                 : trajectory.gameObject().GetComponent<LineRenderer>();
        const std::optional<glm::vec3> aimPoint = AimPoint(*shooter);
        if (!line || trajectory.IsHidden() || !aimPoint) return std::nullopt;
        const glm::vec3 from = line->WorldPosition(0);
        const glm::vec3 to = line->WorldPosition(line->positionCount() - 1);
        const glm::vec3 target = *aimPoint;
        const glm::vec3 toTarget = target - from;
        const glm::vec3 normal = glm::normalize(glm::cross(toTarget, glm::vec3(0.0f, 1.0f, 0.0f)));
        glm::vec3 along = to - from;
        along -= glm::dot(along, normal) * normal;
        if (glm::dot(along, along) < 1e-6f || glm::dot(along, toTarget) <= 0.0f)
            return std::nullopt;
        return glm::dot(glm::cross(glm::normalize(along), toTarget), normal);
    }

    TempDir saves_;
    std::unique_ptr<GameSession> session_;
    std::shared_ptr<ScriptedInput> script_;
    std::vector<Seen> seen_;
    Connection listener_;
    Connection sceneLoaded_;
    std::optional<double> backdropLoadedAt_;
    int tapCooldown_ = 0;
    std::optional<float> lastSide_;
};

}  // namespace duel::test
