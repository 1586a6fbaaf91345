#pragma once
// EventTrace: every EventBus message of a running game written as one JSON line,
// for designers and testers reading a run back:
//
//   {"frame":931,"time":15.52,"realTime":15.52,"event":"ShooterDefeated",
//    "source":"Enemy","level":2,"stage":0,"stageKind":"regular"}
//
// `time` is game time (scaled by slow motion), `realTime` the unscaled clock of
// the World (the stepped frames, not the wall clock, so that two runs with the
// same seed give the same file). `source` is the source object's name, or null;
// `custom` is added when the message carries a custom object, and `powerup` (its
// file name) when the source is a shooter holding a powerup or a bullet whose shooter
// holds one (a boss's headshot or defeat under BossesWithPowerupAbilities). `level`, `stage` and
// `stageKind` ("regular", "boss", "bonus", or null outside the stage list) are
// the level controller's at the moment of the message; all three are null while
// no level controller is loaded. Each line is flushed as it is written, so a run
// that stops early keeps every event it had. A line the file refuses (a full disk)
// is logged as an error naming the file and why, once; nothing more is written,
// and error() keeps the reason for whoever reports the run.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/base/Signal.h"
#include "platform/core/Ref.h"

namespace duel {

class GameManager;
class World;
struct EventMessage;

class EventTrace {
  public:
    // Null, with the reason in `error`, when the file cannot be written.
    static std::unique_ptr<EventTrace> Open(World& world, const std::filesystem::path& file,
                                            std::string& error);
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    std::size_t linesWritten() const { return lines_; }
    // Flushes and closes the file (the destructor does too); false when a line or
    // the close failed.
    bool Close();
    // Why the file could not be written ("cannot write the trace '<file>': <why>"),
    // or empty.
    const std::string& error() const { return error_; }

  private:
    EventTrace(World& world, std::filesystem::path file, std::ofstream out);
    void Write(const EventMessage& message);
    void NoteFailure();
    std::string SourcePowerup(const EventMessage& message);
    GameManager* LevelController();

    World& world_;
    std::filesystem::path file_;
    std::ofstream out_;
    std::string error_;
    Connection listener_;
    Ref<GameManager> levelController_;
    std::size_t lines_ = 0;
};

}  // namespace duel
