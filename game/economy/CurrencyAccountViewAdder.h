#pragma once
// CurrencyAccountViewAdder: keeps a view in a shared list of the account views on
// screen while this component is enabled.

#include "game/economy/CurrencyAccountView.h"
#include "platform/core/Component.h"
#include "platform/shared/SharedList.h"

namespace duel {

class CurrencyAccountViewAdder : public Component {
  public:
    SharedList<Ref<CurrencyAccountView>>* runtimeCollection = nullptr;
    Ref<CurrencyAccountView> currencyAccountView;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace duel
