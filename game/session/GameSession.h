#pragma once
// GameSession: one running game, as the `duel` program and the whole-game tests
// start it: the World, the save store, every asset loaded and checked, and the
// publisher SDK configured from data and options.
//
// Open() refuses to make a session when the data has any fault: the report lists
// them all (each naming the file, the JSON path and the reason) and its exit code
// is 2. Nothing is half-loaded.

#include <memory>

#include "game/session/SessionOptions.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/LoadError.h"
#include "platform/base/Signal.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace duel {

class EventTrace;
class TesselKitSimulation;

class GameSession {
  public:
    static std::unique_ptr<GameSession> Open(const SessionOptions& options, LoadReport& report);
    ~GameSession();

    World& world() { return *world_; }
    PrefsStore& prefs() { return *prefs_; }
    AssetDatabase& assets() { return *assets_; }
    TesselKitSimulation& sdk() { return *sdk_; }
    // The event trace of options().tracePath, or null without one.
    EventTrace* trace() { return trace_.get(); }
    const SessionOptions& options() const { return options_; }

    // The data asset holding the SDK's behaviour.
    static constexpr const char* kSdkSettingsId = "sdk/TesselSettings";
    static constexpr const char* kPhysicsLayersId = "physics/layers";

  private:
    GameSession() = default;
    SessionOptions options_;
    std::unique_ptr<PrefsStore> prefs_;  // outlives the World: persistent vars write to it
    std::unique_ptr<World> world_;
    std::unique_ptr<EventTrace> trace_;  // goes before the World it listens to
    Connection powerupGift_;             // gives options().playerPowerup as the main scene loads
    AssetDatabase* assets_ = nullptr;
    TesselKitSimulation* sdk_ = nullptr;
};

}  // namespace duel
