#pragma once
// NoProgressWatch: a run that sets the same stage of the same level up again without a
// fight in between goes nowhere (a backdrop that loads the whole game again beside
// itself, say) and would loop for ever without a word. The level controllers of a
// World report to its one watch (a second controller, loaded by such a loop, shares
// it), which logs that as an error naming the level and stage: autoplay fails on the
// error instead of looping, and a person's log says where the game stuck.

#include <optional>
#include <utility>

#include "platform/core/WorldService.h"

namespace duel {

class NoProgressWatch : public WorldService {
  public:
    explicit NoProgressWatch(World& /*world*/) {}

    // A stage was set up. False, after the error log, when it is the stage set up last
    // and no fight has begun since.
    bool StageSetUp(int level, int stage);
    // A fight began (the play prompt was answered).
    void FightBegan() { fought_ = true; }

  private:
    std::optional<std::pair<int, int>> last_;
    bool fought_ = false;
};

}  // namespace duel
