#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"duel: a ragdoll gun duel"};
    app.set_version_flag("--version", std::string("duel ") + DUEL_VERSION);
    CLI11_PARSE(app, argc, argv);
    std::puts(app.help().c_str());
    return 0;
}
