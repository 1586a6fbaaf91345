#include "platform/ui/PrizeWheel.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/time/Random.h"

namespace duel {

namespace {

float Normalized(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

int PrizeWheel::ChooseByWeight(const std::vector<PrizeWheelSlice>& slices, Random& random) {
    if (slices.empty()) return -1;
    long long total = 0;
    for (const PrizeWheelSlice& s : slices) total += s.chance > 0 ? s.chance : 0;
    if (total <= 0) return random.Range(0, static_cast<int>(slices.size()));
    // Weights are ints, and a wheel's sum stays far below the int range.
    int roll = random.Range(0, static_cast<int>(total));
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const int weight = slices[i].chance > 0 ? slices[i].chance : 0;
        if (roll < weight) return static_cast<int>(i);
        roll -= weight;
    }
    return static_cast<int>(slices.size()) - 1;
}

int PrizeWheel::SliceAt(float wheelAngle) const {
    if (wheel_.empty()) return -1;
    const float share = 360.0f / static_cast<float>(wheel_.size());
    // The pointer stands still at the top: it points at the wheel's own angle -angle.
    const int i = static_cast<int>(std::floor(Normalized(-wheelAngle) / share));
    return std::min(i, static_cast<int>(wheel_.size()) - 1);
}

void PrizeWheel::Spin() {
    if (spinning_ || wheel_.empty()) return;
    Random& random = world().random();
    winner_ = ChooseByWeight(wheel_, random);
    const float share = 360.0f / static_cast<float>(wheel_.size());
    // Somewhere well inside the slice, not on its edges, as a real wheel stops.
    const float inside = random.Range(0.2f, 0.8f);
    target_ = Normalized(-(static_cast<float>(winner_) + inside) * share);
    plan_ = PrizeWheelSpin::Plan(angle_, target_, spin);
    elapsed_ = 0.0f;
    spinning_ = true;
}

void PrizeWheel::Update() {
    if (!spinning_) return;
    const Time& time = world().time();
    elapsed_ += realTime ? time.unscaledDeltaTime() : time.deltaTime();
    if (elapsed_ < plan_.duration()) {
        angle_ = Normalized(plan_.AngleAt(elapsed_));
        return;
    }
    angle_ = target_;
    spinning_ = false;
    const int won = winner_;
    spinEnded.Emit(won);
    onSpinEnd.Invoke(EventArg{won});
}

}  // namespace duel
