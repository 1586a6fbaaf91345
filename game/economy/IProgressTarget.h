#pragma once
// IProgressTarget: a progress indicator on screen (a bar that fills from 0 to 1).
// The UI layer's progress elements implement it.

namespace duel {

class IProgressTarget {
  public:
    virtual ~IProgressTarget() = default;
    // `progress` from 0 (empty) to 1 (full).
    virtual void SetProgress(float progress) = 0;
};

}  // namespace duel
