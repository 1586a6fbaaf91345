#include "game/flow/EncounterController.h"

#include "game/data/ABTestManager.h"
#include "game/flow/EncounterLevelFlow.h"
#include "game/flow/EncounterRules.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/path/SplinePath.h"

namespace duel {

namespace {

// The hooks the controller puts into the GameManager. Each names its owner, so that
// a controller going away takes out only its own hooks.
struct FlowHook {
    Ref<EncounterController> owner;
    EncounterLevelFlow* flow() const { return owner ? owner->LevelFlow() : nullptr; }
};
struct CallHook : FlowHook {
    void (EncounterLevelFlow::*fn)();
    void operator()() const {
        if (EncounterLevelFlow* f = flow()) (f->*fn)();
    }
};
struct WireHook : FlowHook {
    void operator()(Transform& root) const {
        if (EncounterLevelFlow* f = flow()) f->WireScene(root);
    }
};
struct WalkHook : FlowHook {
    void operator()(GameManagerShooter& enemy) const {
        if (EncounterLevelFlow* f = flow()) f->StartEnemyWalk(enemy);
    }
};

}  // namespace

EncounterController::EncounterController() = default;
EncounterController::~EncounterController() = default;

const Encounter* EncounterController::CurrentEncounter() const {
    if (encounterIndex < 0 || encounterIndex >= EncounterCount()) return nullptr;
    return &opponentEncounters[static_cast<std::size_t>(encounterIndex)];
}

bool EncounterController::IsLastEncounter() const {
    return encounterIndex >= EncounterCount() - 1;
}

void EncounterController::MoveToEncounter() {
    onMoveStart.Emit();
}

void EncounterController::ReachEncounter() {
    onEncounterStart.Emit();
}

void EncounterController::ReachInGameShop() {
    if (ABTestManager::InGameShop && !onShopOpen.Empty()) onShopOpen.Emit();
}

void EncounterController::ReachStop(SplinePath* path) {
    onStop.Emit(path);
}

int EncounterController::GetMaxPotentialEnemiesForEncounter() const {
    return MaxPotentialEnemies(opponentEncounters);
}

void EncounterController::Awake() {
    GameObject* found = world().FindWithTag("GameManager");
    GameManager* gm = found ? found->GetComponent<GameManager>() : nullptr;
    if (!gm) return;
    flow_ = std::make_unique<EncounterLevelFlow>(*gm, *this);
    pluggedInto_ = gm;
    GameManagerHooks& hooks = gm->hooks;
    const Ref<EncounterController> self(this);
    hooks.wireEncounters = WireHook{{self}};
    hooks.registerEncounterListeners = CallHook{{self}, &EncounterLevelFlow::RegisterListeners};
    hooks.initializeEncounter = CallHook{{self}, &EncounterLevelFlow::InitializeEncounter};
    hooks.startEnemyWalk = WalkHook{{self}};
    hooks.leaveInGameShop = CallHook{{self}, &EncounterLevelFlow::LeaveInGameShop};
}

void EncounterController::OnDestroy() {
    if (GameManager* gm = pluggedInto_.Get()) {
        GameManagerHooks& hooks = gm->hooks;
        const WireHook* mine = hooks.wireEncounters.target<WireHook>();
        if (mine && mine->owner.Get() == this) {
            hooks.wireEncounters = nullptr;
            hooks.registerEncounterListeners = nullptr;
            hooks.initializeEncounter = nullptr;
            hooks.startEnemyWalk = nullptr;
            hooks.leaveInGameShop = nullptr;
        }
    }
    pluggedInto_.Reset();
    flow_.reset();
}

}  // namespace duel
