/*
 * Components that stand in for text, image and progress views and append each value they receive
 * to a public vector, so a test can check the sequence of updates as well as the latest one.
 */
#pragma once
// View parts for tests: components that keep what they were told to show.

#include <string>
#include <vector>

#include "game/economy/IProgressTarget.h"
#include "game/reactive/IImageTarget.h"
#include "game/reactive/ITextTarget.h"
#include "platform/core/Component.h"

namespace duel::test {

class RecordingText : public Component, public ITextTarget {
  public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    // The marker for an empty list lets a test tell "nothing shown yet" from an empty string that
    // was shown.
    std::string last() const { return texts.empty() ? "<nothing shown>" : texts.back(); }
    std::vector<std::string> texts;
};

class RecordingImage : public Component, public IImageTarget {
  public:
    void SetImage(const Picture& picture) override { pictures.push_back(picture); }
    std::vector<Picture> pictures;
};

class RecordingProgress : public Component, public IProgressTarget {
  public:
    void SetProgress(float progress) override { values.push_back(progress); }
    std::vector<float> values;
};

}  // namespace duel::test
