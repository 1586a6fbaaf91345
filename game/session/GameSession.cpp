#include "game/session/GameSession.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "game/data/ABTestManager.h"
#include "game/economy/EconomyTypes.h"
#include "game/reactive/LocalizationService.h"
#include "game/session/EventTrace.h"
#include "game/session/GameTypes.h"
#include "game/session/TesterPowerup.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/SavedPrefs.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/UiService.h"

namespace duel {
namespace {

// The animation and language loaders say "<file>: <what>"; a fault of a file under the
// assets root names it as the asset loader does (relative to the root), else the folder.
LoadError FileFault(const std::filesystem::path& root, const std::string& folder,
                    const std::string& line) {
    const std::string prefix = (root / "").string();
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos && line.starts_with(prefix) && colon > prefix.size())
        return LoadError{line.substr(prefix.size(), colon - prefix.size()), "",
                         line.substr(colon + 2)};
    return LoadError{folder, "", line};
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Open(const SessionOptions& options, LoadReport& report) {
    std::unique_ptr<GameSession> session(new GameSession());
    session->options_ = options;
    if (!options.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.saveDir, ec);
        if (ec) {
            report.Add(LoadError{options.saveDir.string(), "",
                                 "cannot create the save directory: " + ec.message()});
            return nullptr;
        }
        session->prefs_ = std::make_unique<PrefsStore>(options.saveDir);
    } else {
        session->prefs_ = std::make_unique<PrefsStore>();
    }

    // The switches are process-wide: a new game starts from their defaults.
    ABTestManager::ResetSwitches();
    session->world_ = std::make_unique<World>(WorldSettings{options.seed});
    World& world = *session->world_;
    world.Get<SavedPrefs>().store = session->prefs_.get();
    if (!options.tracePath.empty()) {
        std::string error;
        session->trace_ = EventTrace::Open(world, options.tracePath, error);
        if (!session->trace_) {
            report.Add(LoadError{options.tracePath.string(), "", error});
            return nullptr;
        }
    }

    std::vector<std::string> animationErrors;
    auto animations = LoadAnimations(options.assetsDir, animationErrors);
    for (const std::string& e : animationErrors)
        report.Add(FileFault(options.assetsDir, "animations", e));
    if (!report.ok()) return nullptr;

    // Screens show terms in the player's language. Loaded before the assets, so that
    // every term the data names is checked against the game's own language.
    auto& localization = world.Get<LocalizationService>().localization;
    const std::filesystem::path terms = options.assetsDir / "localization";
    const bool hasTerms = std::filesystem::is_directory(terms);
    if (hasTerms) {
        for (const std::string& e : localization.LoadFolder(terms))
            report.Add(FileFault(options.assetsDir, "localization", e));
    }

    session->assets_ = &world.Get<AssetDatabase>();
    AssetLoadOptions load;
    load.root = options.assetsDir;
    load.types = MakeGameTypeRegistry(std::move(animations));
    load.prefs = session->prefs_.get();
    load.needsAScene = true;  // the game starts with the build list's first scene
    if (hasTerms && report.ok()) {
        load.names["term"] = [&localization](std::string_view term) -> std::string {
            if (localization.Has(term)) return "";
            return "no term \"" + std::string(term) + "\" in localization/" +
                   localization.CurrentLanguage() + ".json";
        };
    }
    report.Append(session->assets_->Load(std::move(load)));
    if (!report.ok()) return nullptr;
    // The designer's gravity, solver, friction, sleep and fall floor, and which pairs of
    // layers pass through each other (named as project.json names them), before any scene.
    PhysicsService& physics = world.Get<PhysicsService>();
    report.Append(physics.LoadSettings(*session->assets_));
    if (const auto* layers = session->assets_->Get<PhysicsLayerTable>(kPhysicsLayersId)) {
        const std::string file = "data/" + std::string(kPhysicsLayersId) + ".json";
        for (std::string& fault : physics.ApplyLayerTable(*layers, file)) {
            // Each fault reads "<file>: <where>: <what>".
            report.Add(LoadError{file, "", fault.substr(std::min(fault.size(), file.size() + 2))});
        }
    }
    if (!report.ok()) return nullptr;
    EnableUpgrades(*session->assets_);

    world.Get<UiService>().SetLocalization(&localization);

    if (!options.playerPowerup.empty()) {
        const PowerupAsset* powerup = FindPowerup(*session->assets_, options.playerPowerup);
        if (!powerup) {
            report.Add(LoadError{"data/" + std::string(kPowerupFolder), "",
                                 "no powerup '" + options.playerPowerup +
                                     "'; known: " + JoinNames(PowerupNames(*session->assets_))});
            return nullptr;
        }
        // The main scene is the one the level controller and the player live in.
        session->powerupGift_ =
            world.scenes().sceneLoaded.Connect([&world, powerup](Scene& scene, LoadSceneMode) {
                if (scene.buildIndex() == 0) GivePlayerPowerup(world, *powerup);
            });
    }

    TesselSettings settings;
    if (const auto* fromData = session->assets_->Get<TesselSettings>(kSdkSettingsId))
        settings = *fromData;
    session->sdk_ = &world.Get<TesselKitSimulation>();
    session->sdk_->Configure(settings, options.cohort, options.saveDir);
    session->sdk_->SetRewardedPolicy(options.rewardedPolicy);
    return session;
}

GameSession::~GameSession() {
    // The World (and every persistent var in it) goes before the store it writes to.
    powerupGift_.Disconnect();
    trace_.reset();
    world_.reset();
    if (prefs_) prefs_->Flush();
}

}  // namespace duel
