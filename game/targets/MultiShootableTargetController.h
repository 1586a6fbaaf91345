#pragma once
// MultiShootableTargetController: a group of shootable targets that counts as one enemy
// (a row of bottles, a stack of cans). Its health is the rounded percentage of the
// targets' health left (the sum of their current health over the sum of their starting
// health); when it first reaches 0 the group sends "ShooterDefeated" with its own object.
//
// The group is the targets under its object (itself included) found on its first frame;
// it follows their hits while it is enabled. Its targets should have `onlyTarget` off, so
// that only the group announces the defeat.

#include <string>
#include <vector>

#include "game/data/CharacterData.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class ShootableTargetController;

class MultiShootableTargetController : public Component {
  public:
    std::vector<Ref<ShootableTargetController>> shootableTargets;
    bool targetsExist = true;                // some target has health above 0
    SharedRef<float> currentHealth{100.0f};  // percent; CurrentHealth reads it rounded
    SharedRef<CharacterData> currentEnemy;   // used only when it holds a shared value
    std::string shootableTargetName;
    bool sentDefeatEvent = false;

    int CurrentHealth() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Subscribe();
    void OnTargetHit();

    bool started_ = false;
    std::vector<int> startingHealths_;  // kept for targets destroyed since
    std::vector<Connection> connections_;
};

}  // namespace duel
