#include "app/StopSignals.h"

#include <csignal>

namespace duel::app {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteSignal(int signal) {
    caught = signal;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the next signal has its default effect. SA_RESTART: a write
    // under way when the signal comes is finished, not failed.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (int signal : {SIGINT, SIGTERM}) {
        // One ignored by whoever started us (a background job of a script, nohup)
        // stays ignored, as it would without these handlers.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int StopSignal() {
    return caught;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace duel::app
