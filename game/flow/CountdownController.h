#pragma once
// CountdownController: the bonus stage's countdown, on the level controller's object.
//
// It runs only while enabled: the first frame switches it off, and the level
// controller switches it on when a fight with a countdown starts. Enabling it
// (Init) starts from countdownFrom seconds; every frame it counts down by the
// frame's game time and keeps `countdownReference` at the whole seconds left
// (fraction dropped: 45 s shows 45 only at the start, 44 as soon as any time has
// passed). At 0 it stays at 0 and sends "CountdownEnded" (source: its object) the
// first time only, once per enabling. Disabling it writes 0 to the shared value.

#include "game/flow/GameManagerCountdown.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class CountdownController : public GameManagerCountdown {
  public:
    float countdownValue = 0.0f;           // seconds left
    float countdownFrom = 60.0f;           // seconds
    SharedRef<int> countdownReference{0};  // the whole seconds shown
    bool countdownEnded = false;

    float CountdownFrom() const { return countdownFrom; }
    void SetCountdownFrom(float seconds) override { countdownFrom = seconds; }
    // Starts over from countdownFrom.
    void Init();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace duel
