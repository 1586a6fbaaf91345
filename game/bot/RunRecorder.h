#pragma once
// RunRecorder: keeps the record of an autoplay run from the game's events and the
// numbers the screens show (coins, upgrade levels): the levels and their stages,
// shots, hits and headshots, the enemies' shots (and those fired with a powerup), and
// the last events for a stall report. It watches;
// it never changes the game.
//
// Call Sample() after every World::Step. `onStage` and `onLevel` are called as
// each stage and level ends; the records passed are valid during the call.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/bot/LevelRecord.h"
#include "platform/base/Signal.h"
#include "platform/core/Ref.h"

namespace duel {
class AssetDatabase;
class GameObject;
class ShooterController;
class World;
struct EventMessage;
}  // namespace duel

namespace duel::bot {

class RunRecorder {
  public:
    RunRecorder(World& world, AssetDatabase& assets);

    void Sample();

    const std::vector<LevelRecord>& levels() const { return levels_; }
    // The stage being played, when one is.
    const std::optional<StageRecord>& openStage() const { return stage_; }
    // Game time of the last game event, and the last few events ("name@seconds").
    double lastEventTime() const { return lastEventTime_; }
    std::int64_t lastEventFrame() const { return lastEventFrame_; }
    std::string LastEvents() const;
    int eventsSeen() const { return eventsSeen_; }
    // The level number the game shows now.
    int CurrentLevel() const { return IntVar("CurrentLevel"); }

    std::function<void(const LevelRecord&, const StageRecord&)> onStage;
    std::function<void(const LevelRecord&)> onLevel;

  private:
    using Clock = std::chrono::steady_clock;
    struct Mark {
        double gameTime = 0.0;
        Clock::time_point realTime;
        std::int64_t frame = 0;
    };
    void OnEvent(const EventMessage& message);
    void OpenStage();
    void CloseStage(const char* outcome);
    void CloseLevel();
    // At a "LoadGame": whether the open level carries on (its next stage is in another backdrop).
    bool LevelGoesOn() const;
    void SampleStageInfo();
    Mark Now() const;
    int IntVar(const char* name) const;
    // The power and health upgrade levels added up.
    std::int64_t UpgradeLevels() const;
    double FloatVar(const char* name) const;
    // Counts the shots of an enemy from now on (once per enemy).
    void WatchEnemyShots(ShooterController& enemy);
    void CountEnemyShot(StageRecord& stage, const ShooterController& enemy) const;

    World& world_;
    AssetDatabase& assets_;
    Connection events_;
    Connection shots_;
    Ref<ShooterController> player_;
    struct EnemyShots {
        Ref<ShooterController> shooter;
        Connection shots;
    };
    std::vector<EnemyShots> enemyShots_;

    std::vector<LevelRecord> levels_;
    std::optional<LevelRecord> level_;
    std::optional<StageRecord> stage_;
    Mark levelStart_;
    Mark stageStart_;
    bool nextAfterRevive_ = false;

    std::map<const GameObject*, float>
        opponentHealth_;  // last frame's health of each opponent in view
    double lastBalance_ = 0.0;
    std::int64_t lastUpgradeLevels_ = 0;

    double lastEventTime_ = 0.0;
    std::int64_t lastEventFrame_ = 0;
    std::deque<std::string> lastEvents_;
    int eventsSeen_ = 0;
};

}  // namespace duel::bot
