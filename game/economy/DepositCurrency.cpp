#include "game/economy/DepositCurrency.h"

namespace duel {

void DepositCurrency::DepositAmount(std::function<void()> callback) {
    if (callback) depositCallback.push_back(std::move(callback));
    if (!useAnimation) Deposit();
}

glm::vec3 DepositCurrency::AnimationStartPoint() const {
    if (Transform* start = animationStart.Get()) return start->position();
    return transform().position();
}

void DepositCurrency::Deposit() {
    if (!currency) return;
    currency->Deposit(amount.Value());
    // Taken out first: a callback may start the next deposit, whose callbacks are its own.
    std::vector<std::function<void()>> callbacks = std::move(depositCallback);
    depositCallback.clear();
    for (auto& callback : callbacks) callback();
    onDeposited.Invoke();
}

}  // namespace duel
