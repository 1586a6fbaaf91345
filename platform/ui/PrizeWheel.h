#pragma once
// PrizeWheel: a spin wheel of equal slices under a pointer at its top, that stops on a
// slice chosen by the slices' chance weights.
//
// `slices` are the wheel as set up (in data or by ClearSlices/AddSlice); Generate()
// builds the wheel that shows and spins from them: later changes to `slices` show only
// after the next Generate(). Slice i covers the i-th equal share of the turn,
// clockwise from the top when the wheel stands at angle 0.
//
// Spin() (nothing while a spin runs or with no slice) chooses the winning slice with
// the World's Random (weight over the sum of weights; equal chances when no weight is
// above 0) and a point inside it, then turns the wheel there (PrizeWheelSpin.h) in
// real time with `realTime`, else in game time. When it stops, `spinEnded` and then
// `onSpinEnd` are raised with the winning slice's index. The angle is in degrees,
// clockwise, within [0, 360) between spins.

#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/ui/PrizeWheelSlice.h"
#include "platform/ui/PrizeWheelSpin.h"

namespace duel {

class Random;

class PrizeWheel : public Component {
  public:
    std::vector<PrizeWheelSlice> slices;
    PrizeWheelSpinSettings spin;
    bool realTime = true;
    EditorEvent onSpinEnd;  // with the winning slice's index
    Signal<int> spinEnded;  // the same, for code

    void ClearSlices() { slices.clear(); }
    void AddSlice(PrizeWheelSlice slice) { slices.push_back(std::move(slice)); }
    void Generate() { wheel_ = slices; }
    void Spin();

    // The wheel that shows (as last generated).
    const std::vector<PrizeWheelSlice>& wheel() const { return wheel_; }
    float angle() const { return angle_; }
    bool IsSpinning() const { return spinning_; }
    // The slice of the last spin (while it runs too); -1 before the first.
    int winningIndex() const { return winner_; }
    // The slice under the pointer at wheel angle `angle` (-1 without slices).
    int SliceAt(float angle) const;

    // The slice a draw picks: by weight; -1 for no slice.
    static int ChooseByWeight(const std::vector<PrizeWheelSlice>& slices, Random& random);

    void Update() override;

  private:
    std::vector<PrizeWheelSlice> wheel_;
    PrizeWheelSpin plan_;
    float target_ = 0.0f;
    float elapsed_ = 0.0f;
    float angle_ = 0.0f;
    bool spinning_ = false;
    int winner_ = -1;
};

}  // namespace duel
