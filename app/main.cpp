// duel: the game's program. Subcommands: play (a window), autoplay (the bot plays
// headless), balance (the enemy balancing report), screenshot (one frame to PNG),
// check (load and check every asset).
//
// Every subcommand holds the save folder's lock while it runs (SaveFolderLock.h): a
// second `duel` on the same folder is refused. SIGINT and SIGTERM stop a run cleanly
// (StopSignals.h).
//
// Exit codes: 0 done, 1 a run went wrong (also: the save folder is in use, or an
// output file could not be written), 2 the game's data has faults (every one is
// printed, naming the file, the JSON path and the reason), 128 + N when signal N
// stopped the run, and CLI11's own codes for a bad command line (105 for a bad value,
// with one line naming the option).

#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayCommand.h"
#include "app/BalanceCommand.h"
#include "app/OptionChecks.h"
#include "app/Options.h"
#include "app/PlayCommand.h"
#include "app/ScratchSaves.h"
#include "app/ScreenshotCommand.h"
#include "app/StopSignals.h"
#include "game/session/EventTrace.h"
#include "game/session/GameSession.h"
#include "platform/prefs/SaveFolderLock.h"

namespace {

using duel::GameSession;
using duel::LoadReport;

std::unique_ptr<GameSession> OpenOrReport(const duel::app::CommonOptions& common, int& exitCode) {
    duel::SessionOptions options;
    options.assetsDir = common.assetsDir;
    options.saveDir = common.saveDir;
    options.seed = common.seed;
    options.cohort = common.cohort;
    options.tracePath = common.tracePath;
    options.playerPowerup = common.powerup;
    LoadReport report;
    auto session = GameSession::Open(options, report);
    if (!session) {
        std::fputs(report.Summary(common.assetsDir.string()).c_str(), stderr);
        exitCode = report.ok() ? 1 : report.ExitCode();
    }
    return session;
}

// Null, having said why, when another process holds the folder or it cannot be locked.
std::unique_ptr<duel::SaveFolderLock> LockSaveFolder(const duel::app::CommonOptions& common,
                                                     const std::string& command) {
    duel::SaveFolderLock::Refusal refusal{};
    std::string error;
    auto lock = duel::SaveFolderLock::Take(common.saveDir, refusal, error);
    if (!lock) std::fprintf(stderr, "duel %s: %s\n", command.c_str(), error.c_str());
    return lock;
}

// The trace's last lines may fail only as it closes: a run that wrote no whole
// trace has not succeeded.
int CloseTrace(GameSession& session, const std::string& command, int exitCode) {
    duel::EventTrace* trace = session.trace();
    if (!trace || trace->Close()) return exitCode;
    std::fprintf(stderr, "duel %s: %s\n", command.c_str(), trace->error().c_str());
    return exitCode == 0 ? 1 : exitCode;
}

// A subcommand whose part of the game is not in this build yet: says so and fails,
// so that no script mistakes it for a run.
int NotYetAvailable(const std::string& name) {
    std::fprintf(stderr, "duel %s: not available in this build yet\n", name.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace duel::app;
    CLI::App app{"duel: a ragdoll gun duel"};
    app.set_version_flag("--version", std::string("duel ") + DUEL_VERSION);
    app.require_subcommand(0, 1);
    app.fallthrough();  // the shared options may also follow the subcommand

    CommonOptions common;
    common.saveDir = DefaultSaveDir();
    common.assetsDir = DefaultAssetsDir();
    app.add_option("--save-dir", common.saveDir, "Where saves, analytics and traces are kept")
        ->check(SaveFolder())
        ->capture_default_str();
    app.add_option("--assets", common.assetsDir, "The game's data folder")->capture_default_str();
    app.add_option("--seed", common.seed, "Seed of the game's random numbers")
        ->check(NotNegative())
        ->capture_default_str();
    app.add_option("--cohort", common.cohort, "The player's A/B cohort (none by default)");
    app.add_option("--trace", common.tracePath,
                   "Write every game event to this file, one JSON line each");

    CLI::App* play = app.add_subcommand("play", "Play in a window, the mouse as the touch");
    CLI::App* autoplay = app.add_subcommand("autoplay", "The bot plays the game headless");
    CLI::App* balance = app.add_subcommand("balance", "Print the enemy balancing report");
    CLI::App* screenshot =
        app.add_subcommand("screenshot", "Play a few frames and save one as PNG");
    CLI::App* check = app.add_subcommand("check", "Load and check every asset; print every fault");
    AutoplayOptions autoplayOptions;
    AddAutoplayOptions(*autoplay, autoplayOptions);
    for (CLI::App* sub : {autoplay, screenshot}) {
        sub->add_option("--powerup", common.powerup,
                        "Give the player this powerup for the whole run (a file name of "
                        "data/powerups)")
            ->check(KnownPowerup(common.assetsDir));
    }
    BalanceOptions balanceOptions;
    AddBalanceOptions(*balance, balanceOptions);

    // Parsed in every build; run only in builds with the desktop front end.
    const CLI::Validator frameCount = WholeNumberFrom(1, std::numeric_limits<int>::max());
    PlayOptions playOptions;
    play->add_option("--size", playOptions.size, "The window's size, WxH")->capture_default_str();
    play->add_option("--frames", playOptions.frames,
                     "Quit after this many frames (default: play until closed)")
        ->check(frameCount);
    ScreenshotOptions shotOptions;
    std::optional<int> level;
    screenshot
        ->add_option("--level", level, "The level to show (through the game's CurrentLevel var)")
        ->check(WholeNumberFrom(1, kMaxCommandLineLevel));
    screenshot->add_option("--frames", shotOptions.frames, "Frames played before the one saved")
        ->check(frameCount)
        ->capture_default_str();
    screenshot->add_option("--out", shotOptions.out, "The PNG file to write")->required();
    screenshot->add_option("--size", shotOptions.size, "The picture's size, WxH")
        ->capture_default_str();

    CLI11_PARSE(app, argc, argv);
    CLI::App* command = nullptr;
    for (CLI::App* sub : {play, autoplay, balance, screenshot, check}) {
        if (sub->parsed()) command = sub;
    }
    if (!command) {
        std::printf("%s\n%s", (std::string("duel ") + DUEL_VERSION).c_str(), app.help().c_str());
        return 0;
    }
    const std::string name = command->get_name();
    CatchStopSignals();
    // Taken before the saves are read and let go after they are flushed.
    const auto lock = LockSaveFolder(common, name);
    if (!lock) return 1;

    int exitCode = 0;
    // Autoplay opens its sessions itself (a run may reopen one, as a restart does).
    if (command == autoplay) {
        exitCode = RunAutoplay(common, autoplayOptions);
    } else {
        // A screenshot plays on a copy of the saves, thrown away after it.
        std::unique_ptr<duel::app::ScratchSaves> scratch;
        duel::app::CommonOptions opened = common;
#ifdef DUEL_FRONT_END
        if (command == screenshot) {
            std::string error;
            scratch = duel::app::ScratchSaves::CopyOf(common.saveDir, error);
            if (!scratch) {
                std::fprintf(stderr, "duel screenshot: %s\n", error.c_str());
                return 1;
            }
            opened.saveDir = scratch->path();
        }
#endif
        auto session = OpenOrReport(opened, exitCode);
        if (!session) return exitCode;
        if (command == check) {
            std::printf("%s: every asset loaded and checked\n", common.assetsDir.string().c_str());
        } else if (command == balance) {
            exitCode = RunBalance(*session, balanceOptions);
#ifdef DUEL_FRONT_END
        } else if (command == play) {
            exitCode = RunPlay(*session, playOptions);
        } else if (command == screenshot) {
            shotOptions.level = level;
            exitCode = RunScreenshot(*session, shotOptions);
#endif
        } else {
            exitCode = NotYetAvailable(name);
        }
        exitCode = CloseTrace(*session, name, exitCode);
    }
    // A signal during a command without frames (check, balance) ends it all the same.
    if (const int signal = StopSignal(); signal != 0 && exitCode < 128) {
        std::fprintf(stderr, "duel %s: interrupted by %s\n", name.c_str(), SignalName(signal));
        exitCode = ExitCodeForSignal(signal);
    }
    return exitCode;
}
