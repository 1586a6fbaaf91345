#include "game/session/EventTrace.h"

#include <nlohmann/json.hpp>

#include <cstring>

#include "game/flow/GameManager.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel {

std::unique_ptr<EventTrace> EventTrace::Open(World& world, const std::filesystem::path& file,
                                             std::string& error) {
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    if (!out) {
        error = "cannot write the trace file: " + std::string(std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<EventTrace>(new EventTrace(world, std::move(out)));
}

EventTrace::EventTrace(World& world, std::ofstream out) : world_(world), out_(std::move(out)) {
    listener_ = world_.Get<EventBus>().Subscribe([this](const EventMessage& m) { Write(m); });
}

EventTrace::~EventTrace() {
    listener_.Disconnect();
    out_.flush();
}

GameManager* EventTrace::LevelController() {
    // Found again after a scene change has taken the last one away.
    if (!levelController_) levelController_ = world_.FindObjectOfType<GameManager>();
    return levelController_.Get();
}

void EventTrace::Write(const EventMessage& message) {
    const Time& time = world_.time();
    nlohmann::ordered_json line;
    line["frame"] = time.frameCount();
    line["time"] = time.timeAsDouble();
    line["realTime"] = time.unscaledTimeAsDouble();
    line["event"] = message.name;
    line["source"] = message.source ? nlohmann::ordered_json(message.source->name()) : nullptr;
    if (message.custom) line["custom"] = message.custom->name();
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
    out_ << line.dump() << '\n';
    out_.flush();
    ++lines_;
}

}  // namespace duel
