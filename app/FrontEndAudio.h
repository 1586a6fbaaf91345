#pragma once
// FrontEndAudio: the game's sound requests heard through SDL's audio device.
//
// There are no sound files: at start-up a few short sounds are made in code (a
// click, a shot, an impact "oof", a voice chirp) and each requested name is
// matched to one by the words in it ("Shoot", "Oof", "Click" ...). A name that
// matches none is a missing sound: logged once, never fatal, then ignored.
//
// Each frame the loop hands over the SoundManager's pending requests (Play); when
// the game mutes everything, what plays stops (StopAll). Without an audio device
// (a headless machine) everything still works and nothing is heard: `open()` is
// false and that is logged once.
//
// Mixing runs on SDL's audio thread; Play and StopAll are for the main thread.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRequest.h"

namespace duel::app {

class FrontEndAudio {
  public:
    enum class Kind { Click, Shot, Oof, Voice };

    FrontEndAudio();
    ~FrontEndAudio();
    FrontEndAudio(const FrontEndAudio&) = delete;
    FrontEndAudio& operator=(const FrontEndAudio&) = delete;

    bool open() const { return device_ != 0; }
    void Play(const std::vector<SoundRequest>& requests);
    void StopAll();

    // Which made sound a name plays; nothing for a missing sound.
    static std::optional<Kind> KindFor(std::string_view name);
    // Names asked for that matched no sound, in name order.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }

  private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
    unsigned device_ = 0;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace duel::app
