#pragma once
// DepositCurrency: pays an amount into an account when an editor-wired event calls
// DepositAmount.
//
// Without `useAnimation`, DepositAmount deposits the current `amount` at once,
// then runs the callbacks collected so far (in order, each once) and invokes
// `onDeposited`. With `useAnimation`, DepositAmount only collects the callback:
// the deposit is left to the coin animation that the screen plays from
// AnimationStartPoint() to the account's view, which calls
// FinishAnimatedDeposit() when the coins arrive; that deposits the then current
// `amount` and runs the same callbacks and `onDeposited`.
//
// Without an account nothing is paid, and nothing is run.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/economy/CurrencyAccount.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class DepositCurrency : public Component {
  public:
    const CurrencyAccount* currency = nullptr;
    SharedRef<float> amount;
    bool useAnimation = false;
    Ref<Transform> animationStart;  // optional
    EditorEvent onDeposited;
    std::vector<std::function<void()>> depositCallback;  // run once by the next deposit

    void DepositAmount() { DepositAmount({}); }
    void DepositAmount(std::function<void()> callback);

    // For the deposit animation: where its coins start (`animationStart`, or this
    // object) in world space, and the call that pays when they arrive.
    glm::vec3 AnimationStartPoint() const;
    void FinishAnimatedDeposit() { Deposit(); }

  private:
    void Deposit();
};

}  // namespace duel
