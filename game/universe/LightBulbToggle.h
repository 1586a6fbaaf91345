#pragma once
// LightBulbToggle: blinking lights. Once a second of game time, the first time one
// second after its first frame, it flips `value` and writes it to every onLights
// observer and its negation to every offLights observer (which switch the bulbs'
// looks through their wired calls). The beat keeps to whole seconds from the first
// frame, however the frames fall.

#include <vector>

#include "game/universe/BoolObserver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class LightBulbToggle : public Component {
  public:
    static constexpr double kInterval = 1.0;

    bool value = false;
    std::vector<Ref<BoolObserver>> onLights;
    std::vector<Ref<BoolObserver>> offLights;

    void Start() override;
    void Update() override;

    // Flips the value and writes it out (what each beat does).
    void Toggle();

  private:
    double nextToggle_ = 0.0;
};

}  // namespace duel
