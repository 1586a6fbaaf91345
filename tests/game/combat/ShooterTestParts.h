#pragma once
// Test parts for the shooter tests: a powerup that records the hooks the shooter calls
// (and can change what they answer), a damaging object that is not a bullet, and the
// data files that put the powerup into the assets.

#include <string>
#include <utility>
#include <vector>

#include "game/combat/IDamaging.h"
#include "game/combat/ShooterController.h"
#include "game/combat/ShooterPowerup.h"
#include "platform/assets/TypeRegistry.h"
#include "tests/game/combat/TestDamager.h"

namespace duel::test {

class RecordingPowerup : public ShooterPowerup {
  public:
    std::vector<std::string> calls;
    bool detectHeadshots = true;
    const WeaponAsset* replacement = nullptr;  // OverrideSetWeapon's answer when set
    float damageFactor = 1.0f;                 // ModifyDamage multiplies by it

    void OnShoot(BulletController*, GameObject*) override { calls.push_back("OnShoot"); }
    void OnHit(Rigidbody*, PuppetMuscle*, const glm::vec3&, IDamaging*) override {
        calls.push_back("OnHit");
    }
    float ModifyDamage(float damage) override { return damage * damageFactor; }
    bool DoHeadshotDetect() override { return detectHeadshots; }
    void OnStart() override { calls.push_back("OnStart"); }
    void OnSetActive(bool active, bool shoot) override {
        calls.push_back(std::string("OnSetActive ") + (active ? "1" : "0") + (shoot ? "1" : "0"));
    }
    void OnSet() override { calls.push_back("OnSet"); }
    void Unset() override { calls.push_back("Unset"); }
    void Reset() override { calls.push_back("Reset"); }
    const WeaponAsset* OverrideSetWeapon(const WeaponAsset* w) override {
        calls.push_back("OverrideSetWeapon");
        return replacement ? replacement : w;
    }
    void OnSetWeapon(const WeaponAsset*, std::optional<ShaderKind>, Color, bool) override {
        calls.push_back("OnSetWeapon");
    }
    void OnDeath() override { calls.push_back("OnDeath"); }
    void OnInputDown() override { calls.push_back("OnInputDown"); }
    void OnInputUp() override { calls.push_back("OnInputUp"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

inline void RegisterRecordingPowerup(TypeRegistry& r) {
    r.Component<RecordingPowerup>("RecordingPowerup").Base<ShooterPowerup>();
}

// The recording powerup as a template and an asset ("powerups/recorder").
inline std::vector<std::pair<std::string, std::string>> RecordingPowerupFiles() {
    return {
        {"templates/powerups/recorder.json", R"({"components": [{"type": "RecordingPowerup"}]})"},
        {"data/powerups/recorder.json",
         R"({"type": "PowerupAsset", "powerupName": {"term": "Recorder"},
                 "representationTemplate": "template:powerups/recorder", "relativeValue": 1})"}};
}

}  // namespace duel::test
