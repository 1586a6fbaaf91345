/*
 * Drives the bot through a headless session one fixed frame at a time and turns the outcome into a
 * RunSummary. In each pass of the loop the bot puts its touches into a shared ScriptedInput, the
 * world steps, and the recorder samples the result; the recorder's level callback raises the count
 * that ends the loop. An interruption, a logged error or a stall leaves the loop early by filling
 * summary.error, and an empty summary.error is what makes a run completed. The helpers before the
 * loop put the state of the world into words for the stall message.
 */
#include "game/bot/AutoplayRun.h"

#include "game/combat/ShooterController.h"

#include <fmt/format.h>

#include <memory>

#include "game/bot/Bot.h"
#include "game/bot/RunRecorder.h"
#include "game/bot/ScreenView.h"
#include "game/session/EventTrace.h"
#include "game/session/GameSession.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiService.h"

namespace duel::bot {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Sets what the bot sees beside what the world holds: the standing count comes from the
// ScreenView, the list of shooters from a search that includes inactive ones.
std::string FightState(World& world) {
    const ScreenView view = ScreenView::Look(world);
    int standing = 0;
    for (const OpponentOnScreen& o : view.opponents) standing += o.standing ? 1 : 0;
    GameObject* player = world.FindWithTag("Player");
    // The origin is printed also when no object carries the Player tag.
    const glm::vec3 at = player ? player->transform().position() : glm::vec3(0.0f);
    // Where the other shooters are, seen or not: one off the screen, hidden, switched off or
    // untagged is told from one down.
    std::string opponents;
    for (ShooterController* shooter :
         world.FindObjectsOfType<ShooterController>(/*includeInactive=*/true)) {
        const GameObject& object = shooter->gameObject();
        // Without a player this skips nothing, so the list then holds every shooter found.
        if (&object == player) continue;
        const glm::vec3 p = object.transform().position();
        std::string notes;
        if (shooter->CurrentHealth() <= 0) notes += " down";
        if (!shooter->isActiveAndEnabled()) notes += " off";
        if (!object.CompareTag("Opponent")) notes += " untagged";
        // Each note starts with a space, so substr(1) drops the first one: " down untagged" prints
        // as " (down untagged)".
        opponents += fmt::format("{}{} at ({:.1f}, {:.1f}, {:.1f}){}",
                                 opponents.empty() ? "" : ", ", object.name(), p.x, p.y, p.z,
                                 notes.empty() ? "" : " (" + notes.substr(1) + ")");
    }
    return fmt::format(
        "the bot sees {} opponent{} standing and {}; the player stands at ({:.1f}, {:.1f}, "
        "{:.1f}); opponents: {}",
        standing, standing == 1 ? "" : "s",
        view.line ? "the trajectory line" : "no trajectory line", at.x, at.y, at.z,
        opponents.empty() ? "(none)" : opponents);
}

// A bonus stage's targets still to be broken, where they are: a stall in a bonus stage
// tells whether one was knocked away, out of view or out of reach.
std::string TargetsLeft(World& world) {
    std::string out;
    for (ShootableTargetController* target : world.FindObjectsOfType<ShootableTargetController>()) {
        if (!target->isActiveAndEnabled() || target->interactiveObject ||
            target->CurrentHealth() <= 0)
            continue;
        const glm::vec3 p = target->transform().position();
        out += fmt::format("{}{} ({} health) at ({:.1f}, {:.1f}, {:.1f})", out.empty() ? "" : ", ",
                           target->gameObject().name(), target->CurrentHealth(), p.x, p.y, p.z);
    }
    // The separator is part of the result because the stall message puts none before it; with no
    // targets left the message gains nothing.
    return out.empty() ? std::string() : "; targets left: " + out;
}

// Controls are listed by their own name alone, while the bot classifies them by parent and name
// together.
std::string ScreenState(World& world) {
    UiService& ui = world.Get<UiService>();
    std::string popups;
    for (PopupView* popup : ui.ShownPopups())
        popups += (popups.empty() ? "" : ", ") + popup->PopupName();
    std::string controls;
    for (UiButton* button : ui.PressableButtons()) {
        controls += (controls.empty() ? "" : ", ") + button->gameObject().name();
    }
    return fmt::format("popups shown: {}; controls that could be pressed: {}",
                       popups.empty() ? "(none)" : popups, controls.empty() ? "(none)" : controls);
}

}  // namespace

RunSummary PlayAutoplay(const RunOptions& options, const RunCallbacks& callbacks) {
    RunSummary summary;
    summary.seed = options.session.seed;
    summary.cohort = options.session.cohort;
    BotSettings botSettings = options.bot;
    botSettings.seed = options.session.seed;
    botSettings.scheme = ControlSchemeForCohort(options.session.cohort);
    // Written here so that a session that fails to open still reports a scheme; written again at
    // the end, since the bot may change scheme on reading a prompt.
    summary.scheme = std::string(ToString(botSettings.scheme));

    // Capturing starts before the session opens, so an error logged during opening also ends the
    // run, at the check after the first frame.
    LogCapture errors(/*echo=*/true);
    LoadReport report;
    std::unique_ptr<GameSession> session = GameSession::Open(options.session, report);
    if (!session) {
        summary.error = report.Summary(options.session.assetsDir.string());
        if (summary.error.empty()) summary.error = "the game session did not open";
        summary.dataFaults = !report.ok();
        return summary;
    }
    World& world = session->world();
    // The world's Input shares this object, while the bot holds a plain reference to it, so it has
    // to outlive the bot.
    auto input = std::make_shared<ScriptedInput>();
    world.Get<Input>().SetSource(input);

    RunRecorder recorder(world, session->assets());
    Bot bot(world, *input, botSettings);
    int done = 0;
    recorder.onStage = callbacks.onStage;
    // The count rises before the caller is told, so the callback's number includes the level just
    // finished, and the loop can end even with no callback set.
    recorder.onLevel = [&](const LevelRecord& level) {
        ++done;
        if (callbacks.onLevel) callbacks.onLevel(level, done, options.levels);
    };

    world.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    bool first = true;
    // The count is tested only between frames, so the frame that finishes the last level still
    // goes through the checks below and can fail the run. Asking for 0 levels runs no frame.
    while (done < options.levels) {
        // The bot decides from the screen the previous step left, and its touches must be in the
        // source before the frame begins.
        bot.Act();
        world.Get<Input>().BeginFrame();
        world.Step(kFrameSeconds);
        if (first && callbacks.afterFirstFrame) callbacks.afterFirstFrame(world);
        first = false;
        recorder.Sample();
        // Tested before errors and stalls, so an interruption wins when several fall on one frame.
        // Any non-null text stops the run, even an empty one.
        if (const char* by = callbacks.interruption ? callbacks.interruption() : nullptr) {
            summary.interrupted = true;
            summary.error =
                fmt::format("interrupted by {} at level {}", by, recorder.CurrentLevel());
            break;
        }
        if (errors.Count(LogLevel::Error) > 0) {
            for (const LogRecord& r : errors.records()) {
                if (r.level == LogLevel::Error) {
                    summary.error = fmt::format("the game logged an error: {}", r.message);
                    break;
                }
            }
            break;
        }
        const double quiet = world.time().timeAsDouble() - recorder.lastEventTime();
        const std::int64_t quietFrames = world.time().frameCount() - recorder.lastEventFrame();
        // With the defaults, 90 s is 5400 steps of 1/60 s, so the time limit normally trips first.
        // The 7200 frame limit comes first only when game time advances at less than three
        // quarters of the step.
        if (quiet > options.stallSeconds || quietFrames > options.stallFrames) {
            summary.error = fmt::format(
                "stalled: no game event for {:.1f} s of game time ({} frames) at level {}; last "
                "events: {}; {}; "
                "{}{}; the player fired {} shots since the stage began ({} hits)",
                quiet, quietFrames, recorder.CurrentLevel(), recorder.LastEvents(),
                ScreenState(world), FightState(world), TargetsLeft(world),
                recorder.openStage() ? recorder.openStage()->shotsFired : 0,
                recorder.openStage() ? recorder.openStage()->shotsHit : 0);
            break;
        }
    }
    // A trace's last lines may fail only as its file closes.
    if (EventTrace* trace = session->trace(); trace && !trace->Close() && summary.error.empty())
        summary.error = trace->error();
    summary.levels = recorder.levels();
    summary.scheme = std::string(ToString(bot.scheme()));
    summary.revives = bot.revivesTaken();
    summary.videoOffersTaken = bot.offersTaken();
    summary.errorsLogged = static_cast<int>(errors.Count(LogLevel::Error));
    summary.completed = summary.error.empty();
    return summary;
}

}  // namespace duel::bot
