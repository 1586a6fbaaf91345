// duel: the game's program. Subcommands: play (a window), autoplay (the bot plays
// headless), balance (the enemy balancing report), screenshot (one frame to PNG).

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/Options.h"

namespace {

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

    CommonOptions common;
    common.saveDir = DefaultSaveDir();
    common.assetsDir = DefaultAssetsDir();
    app.add_option("--save-dir", common.saveDir, "Where saves, analytics and traces are kept")
        ->capture_default_str();
    app.add_option("--assets", common.assetsDir, "The game's data folder")->capture_default_str();
    app.add_option("--seed", common.seed, "Seed of the game's random numbers")->capture_default_str();

    CLI::App* play = app.add_subcommand("play", "Play in a window, the mouse as the touch");
    CLI::App* autoplay = app.add_subcommand("autoplay", "The bot plays the game headless");
    CLI::App* balance = app.add_subcommand("balance", "Print the enemy balancing report");
    CLI::App* screenshot = app.add_subcommand("screenshot", "Play a few frames and save one as PNG");
    for (CLI::App* sub : {play, autoplay, balance, screenshot}) sub->allow_extras();

    CLI11_PARSE(app, argc, argv);

    for (CLI::App* sub : {play, autoplay, balance, screenshot}) {
        if (sub->parsed()) return NotYetAvailable(sub->get_name());
    }
    std::printf("%s\n%s", (std::string("duel ") + DUEL_VERSION).c_str(), app.help().c_str());
    return 0;
}
