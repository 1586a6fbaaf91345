/*
 * Turns bus messages into JSON lines in a file, adding the world's clocks, the source's powerup
 * and the level state at that moment. Opening the file comes first, and only a stream that opened
 * is handed to the constructor, which subscribes to the bus. From then on each message runs the
 * write path, until closing drops the subscription. The first write or close failure is stored as
 * text, and that text both stops later writes and decides what closing returns.
 */
#include "game/session/EventTrace.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/flow/GameManager.h"
#include "game/session/PowerupLabel.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel {

std::unique_ptr<EventTrace> EventTrace::Open(World& world, const std::filesystem::path& file,
                                             std::string& error) {
    if (file.has_parent_path()) {
        std::error_code ec;
        // An error here is not reported by itself: if the folder is still missing, opening the
        // file below fails and gives the reason.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    if (!out) {
        error = "cannot write the trace file: " + std::string(std::strerror(errno));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<EventTrace>(new EventTrace(world, file, std::move(out)));
}

EventTrace::EventTrace(World& world, std::filesystem::path file, std::ofstream out)
    : world_(world), file_(std::move(file)), out_(std::move(out)) {
    // The handler captures this object, which is why the class cannot be copied and the connection
    // is dropped on closing.
    listener_ = world_.Get<EventBus>().Subscribe([this](const EventMessage& m) { Write(m); });
}

EventTrace::~EventTrace() {
    Close();
}

bool EventTrace::Close() {
    // Disconnecting first keeps a late message from reaching a closed stream. A second call skips
    // the closing and returns the same result as the first.
    listener_.Disconnect();
    if (out_.is_open()) {
        errno = 0;
        out_.close();
        if (!out_) NoteFailure();
    }
    return error_.empty();
}

void EventTrace::NoteFailure() {
    if (!error_.empty()) return;
    // Copied before the message is built, since the string work and the logging may change errno.
    const int e = errno;
    error_ = "cannot write the trace '" + file_.string() +
             "': " + (e != 0 ? std::strerror(e) : "the file refused the write");
    log::Error("{}", error_);
}

GameManager* EventTrace::LevelController() {
    // Found again after a scene change has taken the last one away.
    if (!levelController_) levelController_ = world_.FindObjectOfType<GameManager>();
    return levelController_.Get();
}

std::string EventTrace::SourcePowerup(const EventMessage& message) {
    GameObject* source = message.source.Get();
    if (!source) return {};
    const ShooterController* shooter = source->GetComponent<ShooterController>();
    if (!shooter) {
        // A bullet holds no powerup itself, so the label comes from the shooter it reports. With
        // neither component the shooter stays null and the label is empty.
        if (const auto* bullet = source->GetComponent<BulletController>())
            shooter = bullet->Shooter();
    }
    return HeldPowerupLabel(world_.Get<AssetDatabase>(), shooter);
}

void EventTrace::Write(const EventMessage& message) {
    if (!error_.empty()) return;
    const Time& time = world_.time();
    nlohmann::ordered_json line;
    line["frame"] = time.frameCount();
    line["time"] = time.timeAsDouble();
    line["realTime"] = time.unscaledTimeAsDouble();
    line["event"] = message.name;
    line["source"] = message.source ? nlohmann::ordered_json(message.source->name()) : nullptr;
    if (message.custom) line["custom"] = message.custom->name();
    if (const std::string powerup = SourcePowerup(message); !powerup.empty())
        line["powerup"] = powerup;
    if (GameManager* gm = LevelController()) {
        line["level"] = gm->CurrentLevel();
        line["stage"] = gm->CurrentStage();
        if (gm->IsRegularEnemyStage()) {
            line["stageKind"] = "regular";
        } else if (gm->IsBossEnemyStage()) {
            line["stageKind"] = "boss";
        } else if (gm->IsBonusStage()) {
            line["stageKind"] = "bonus";
        } else {
            line["stageKind"] = nullptr;
        }
    } else {
        line["level"] = nullptr;
        line["stage"] = nullptr;
        line["stageKind"] = nullptr;
    }
    // Cleared so that a failure below is not explained by an error left over from an earlier,
    // unrelated call.
    errno = 0;
    out_ << line.dump() << '\n';
    out_.flush();
    if (!out_) {
        NoteFailure();
        return;
    }
    // Reached only after a good flush, so a refused line is not counted.
    ++lines_;
}

}  // namespace duel
