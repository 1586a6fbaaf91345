/*
 * Builds the record of a run. Events open and close stages and levels, callbacks on the shooters
 * count shots into the open stage, and Sample compares health, coins and upgrade levels with those
 * of its previous call to find what changed. CloseStage adds a stage's shots to its level, and
 * CloseLevel moves the level into levels_. Sample has to run repeatedly during play: it also
 * attaches the shot callbacks, and changes between two calls are seen as one.
 */
#include "game/bot/RunRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/flow/GameManager.h"
#include "game/session/PowerupLabel.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel::bot {

namespace {

constexpr std::size_t kEventsKept = 10;

// An empty kind means none of the three matched; CloseStage then counts no encounter.
std::string StageKind(const GameManager& gm) {
    if (gm.IsRegularEnemyStage()) return "regular";
    if (gm.IsBossEnemyStage()) return "boss";
    if (gm.IsBonusStage()) return "bonus";
    return "";
}

// A stage's shots and headshots into its level's totals.
void AddShots(LevelRecord& level, const StageRecord& stage) {
    level.shotsFired += stage.shotsFired;
    level.shotsHit += stage.shotsHit;
    level.headshots += stage.headshots;
    level.enemyShotsFired += stage.enemyShotsFired;
    level.enemyPowerupShots += stage.enemyPowerupShots;
}

}  // namespace

// The starting balance and upgrade levels become the baseline, so what the player already owns is
// not credited to the first level.
RunRecorder::RunRecorder(World& world, AssetDatabase& assets) : world_(world), assets_(assets) {
    events_ = world_.Get<EventBus>().Subscribe([this](const EventMessage& m) { OnEvent(m); });
    lastBalance_ = FloatVar("CoinBalance");
    lastUpgradeLevels_ = UpgradeLevels();
}

std::int64_t RunRecorder::UpgradeLevels() const {
    // Two levels near the int's end would overflow an int sum.
    return std::int64_t{IntVar("CurrentPowerLevel")} + IntVar("CurrentHealthLevel");
}

RunRecorder::Mark RunRecorder::Now() const {
    return {world_.time().timeAsDouble(), Clock::now(), world_.time().frameCount()};
}

int RunRecorder::IntVar(const char* name) const {
    const SharedVar<int>* var = assets_.vars().Find<int>(name);
    return var ? var->Value() : 0;
}

double RunRecorder::FloatVar(const char* name) const {
    const SharedVar<float>* var = assets_.vars().Find<float>(name);
    return var ? static_cast<double>(var->Value()) : 0.0;
}

std::string RunRecorder::LastEvents() const {
    std::string out;
    for (const std::string& e : lastEvents_) out += (out.empty() ? "" : ", ") + e;
    return out.empty() ? "(none)" : out;
}

void RunRecorder::OnEvent(const EventMessage& m) {
    ++eventsSeen_;
    lastEventTime_ = world_.time().timeAsDouble();
    lastEventFrame_ = world_.time().frameCount();
    lastEvents_.push_back(fmt::format("{}@{:.2f}s", m.name, lastEventTime_));
    if (lastEvents_.size() > kEventsKept) lastEvents_.pop_front();

    if (m.name == "LoadGame") {
        // Order matters: closing a finished level empties level_, so the test below starts a new
        // record. A level that goes on keeps its record and start time and gets a fresh stage.
        if (level_ && !LevelGoesOn()) CloseLevel();
        if (!level_) {
            level_ = LevelRecord{};
            level_->level = IntVar("CurrentLevel");
            levelStart_ = Now();
        }
        OpenStage();
        return;
    }
    if (!level_) return;
    if (m.name == "LevelCompleted" || m.name == "LevelFailed") {
        // The next stage opens at once, so shots fired before the next fight still have a stage to
        // go to; CloseLevel adds them if the level ends there.
        CloseStage(m.name == "LevelCompleted" ? "won" : "lost");
        OpenStage();
        return;
    }
    if (m.name == "Headshot" && stage_ && m.source) {
        auto* bullet = m.source->GetComponent<BulletController>();
        if (bullet && bullet->Shooter() && bullet->Shooter()->IsPlayer()) ++stage_->headshots;
    }
    if (m.name == "GameLoaded" || m.name == "PlayGame" || m.name == "ShooterDefeated" ||
        m.name == "CountdownEnded" || m.name == "MoveToNextEncounter" ||
        m.name == "TransitionVictoryScreen" || m.name == "FinalVictoryScreen") {
        SampleStageInfo();
    }
}

bool RunRecorder::LevelGoesOn() const {
    // A won level has moved the level number on; a lost one ended on a lost stage. A
    // load after a won stage at the same level is the same level going on in another
    // backdrop (its bonus stage).
    if (IntVar("CurrentLevel") > level_->level) return false;
    return level_->stages.empty() || level_->stages.back().outcome == "won";
}

// Called at opening and again at later events, so the last reading before the stage closes stands.
// Without a GameManager the stage number and kind keep their earlier values.
void RunRecorder::SampleStageInfo() {
    if (!stage_) return;
    if (auto* gm = world_.FindObjectOfType<GameManager>()) {
        stage_->stage = gm->CurrentStage();
        stage_->kind = StageKind(*gm);
    }
    stage_->enemies = IntVar("EnemyCountInStage");
}

void RunRecorder::OpenStage() {
    stage_ = StageRecord{};
    stage_->level = level_ ? level_->level : 0;
    stageStart_ = Now();
    SampleStageInfo();
}

void RunRecorder::CloseStage(const char* outcome) {
    if (!stage_ || !level_) return;
    const Mark now = Now();
    StageRecord& s = *stage_;
    s.outcome = outcome;
    // Looks at the stage closed before this one, so it must run before the push_back below: a loss
    // followed by another stage in the same level means play went on after it.
    s.afterRevive = !level_->stages.empty() && level_->stages.back().outcome == "lost";
    s.gameSeconds = now.gameTime - stageStart_.gameTime;
    s.realSeconds = std::chrono::duration<double>(now.realTime - stageStart_.realTime).count();
    s.frames = now.frame - stageStart_.frame;
    AddShots(*level_, s);
    if (s.kind == "regular" || s.kind == "boss") ++level_->encounters;
    // s refers into stage_, so the copy has to be made before the reset; the callback gets the
    // stored copy.
    level_->stages.push_back(s);
    stage_.reset();
    if (onStage) onStage(*level_, level_->stages.back());
}

void RunRecorder::CloseLevel() {
    if (!level_) return;
    const Mark now = Now();
    LevelRecord& l = *level_;
    // Shots between stages (a late tap on a screen) still count for the level.
    if (stage_) AddShots(l, *stage_);
    // The level number decides: a record of level 5 closed with CurrentLevel at 6 is won, with 5
    // still there it is lost.
    l.outcome = IntVar("CurrentLevel") > l.level ? "won" : "lost";
    l.gameSeconds = now.gameTime - levelStart_.gameTime;
    l.realSeconds = std::chrono::duration<double>(now.realTime - levelStart_.realTime).count();
    l.frames = now.frame - levelStart_.frame;
    l.balance = FloatVar("CoinBalance");
    levels_.push_back(l);
    level_.reset();
    stage_.reset();
    if (onLevel) onLevel(levels_.back());
}

// Sample calls this for the same opponents again and again, so a shooter already listed is left
// alone; a second subscription would count its shots twice.
void RunRecorder::WatchEnemyShots(ShooterController& enemy) {
    for (const EnemyShots& e : enemyShots_) {
        if (e.shooter.Get() == &enemy) return;
    }
    EnemyShots watched;
    watched.shooter = &enemy;
    watched.shots = enemy.OnShotFired([this, shooter = Ref<ShooterController>(&enemy)] {
        if (stage_ && shooter) CountEnemyShot(*stage_, *shooter);
    });
    enemyShots_.push_back(std::move(watched));
}

void RunRecorder::CountEnemyShot(StageRecord& stage, const ShooterController& enemy) const {
    ++stage.enemyShotsFired;
    const std::string powerup = HeldPowerupLabel(assets_, &enemy);
    if (powerup.empty()) return;
    ++stage.enemyPowerupShots;
    std::string_view rest = stage.enemyPowerups;
    // Whole labels are compared, not parts of them: with "AB+C" stored, "A" is checked against
    // "AB" and "C", found in neither, and appended to give "AB+C+A".
    while (!rest.empty()) {
        const std::size_t plus = rest.find('+');
        if (rest.substr(0, plus) == powerup) return;
        rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
    }
    stage.enemyPowerups += (stage.enemyPowerups.empty() ? "" : "+") + powerup;
}

void RunRecorder::Sample() {
    // Runs again once the Ref goes empty, so a new player object gets its own shot callback.
    if (!player_) {
        if (GameObject* player = world_.FindWithTag("Player")) {
            if (auto* shooter = player->GetComponent<ShooterController>()) {
                player_ = shooter;
                shots_ = shooter->OnShotFired([this] {
                    if (!stage_) return;
                    // The stage is labelled with the powerup in hand at its first shot; later
                    // changes are not noted.
                    if (++stage_->shotsFired == 1 && player_ && player_->CurrentPowerup())
                        stage_->powerup = std::string(assets_.IdOf(player_->CurrentPowerup()));
                });
            }
        }
    }
    std::erase_if(enemyShots_, [](const EnemyShots& e) { return !e.shooter; });
    // Built afresh on each call: an object seen for the first time has no earlier value and gives
    // no hit. A fall from 100 to 60 is one hit however many bullets caused it, and a rise is none.
    std::map<const GameObject*, float> health;
    for (GameObject* object : world_.FindGameObjectsWithTag("Opponent")) {
        auto* shooter = object->GetComponent<ShooterController>();
        if (!shooter) continue;
        WatchEnemyShots(*shooter);
        const float now = shooter->Health();
        health[object] = now;
        auto before = opponentHealth_.find(object);
        if (before != opponentHealth_.end() && now < before->second && stage_) ++stage_->shotsHit;
    }
    for (ShootableTargetController* target :
         world_.FindObjectsOfType<ShootableTargetController>()) {
        if (target->interactiveObject) continue;
        const GameObject* object = &target->gameObject();
        const float now = target->currentHealth.Value();
        health[object] = now;
        auto before = opponentHealth_.find(object);
        if (before != opponentHealth_.end() && now < before->second && stage_) ++stage_->shotsHit;
    }
    opponentHealth_ = std::move(health);

    // Rises alone add up: balances of 100, 80, 95 earn 15. The last balance is updated even with
    // no level open, so gains made between levels are not credited to the next one.
    const double balance = FloatVar("CoinBalance");
    if (level_ && balance > lastBalance_) level_->coinsEarned += balance - lastBalance_;
    lastBalance_ = balance;
    const std::int64_t upgradeLevels = UpgradeLevels();
    if (level_ && upgradeLevels > lastUpgradeLevels_) {
        // Summed in 64 bits and then capped at the largest int, since one jump in upgrade levels
        // can exceed what an int holds.
        const std::int64_t bought = level_->upgradesBought + (upgradeLevels - lastUpgradeLevels_);
        level_->upgradesBought =
            static_cast<int>(std::min<std::int64_t>(bought, std::numeric_limits<int>::max()));
    }
    lastUpgradeLevels_ = upgradeLevels;
}

}  // namespace duel::bot
