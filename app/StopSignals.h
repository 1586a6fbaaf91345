#pragma once
// SIGINT and SIGTERM ask `duel` to stop: the handler only notes the signal, and
// the frame loops (autoplay, play, screenshot) look at it after each frame, so a
// run ends as it would after its last frame (saves flushed, summary and end table
// written, both marked as interrupted) and exits with 128 + the signal's number.
// A second signal is not caught: it ends a program that does not stop in time.

namespace duel::app {

// Installs the handlers (once, at the start of a command); a signal the program was
// started ignoring stays ignored.
void CatchStopSignals();
// The signal caught, or 0 while none has come.
int StopSignal();
// "SIGINT", "SIGTERM", else "a signal".
const char* SignalName(int signal);
// The shell's code for a program that a signal ended.
inline int ExitCodeForSignal(int signal) {
    return 128 + signal;
}

}  // namespace duel::app
