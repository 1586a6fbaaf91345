/*
 * Synthesizes four short sounds and mixes them into SDL's audio stream. The constructor fills the
 * sample buffers before it opens the device, and they stay unchanged afterwards, so voices can
 * point into them without copying. Play turns requests into voices on the caller's thread, and
 * SDL's callback advances and removes them on its own thread. The voice list is the state both
 * threads change, and the mixer's mutex guards it.
 */
#include "app/FrontEndAudio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>

#include "platform/base/Log.h"

namespace duel::app {

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kMaxVoices = 24;  // a burst of shots must not pile up without end

// Compares without regard to case. The cast to unsigned char is needed because std::tolower is
// undefined for negative values other than EOF.
bool Contains(std::string_view name, std::string_view word) {
    auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return std::search(name.begin(), name.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

// Samples in [-1, 1] at kRate, short enough to make at start-up without notice.
std::vector<float> MakeSound(FrontEndAudio::Kind kind) {
    using Kind = FrontEndAudio::Kind;
    const float pi2 = 2.0f * std::numbers::pi_v<float>;
    // A fixed, nonzero seed makes the noise the same on each start; an xorshift generator stuck at
    // zero would give only zeros.
    std::uint32_t noise = 0x9e3779b9u;
    auto white = [&] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Dividing by 2^31 maps the 32-bit range to 0 to 2, and subtracting 1 centres it on
        // silence.
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    };
    const float seconds = kind == Kind::Click  ? 0.03f
                          : kind == Kind::Shot ? 0.35f
                          : kind == Kind::Oof  ? 0.3f
                                               : 0.25f;
    // At 44100 samples a second, the 0.25 s voice takes 11025 samples.
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float left = 1.0f - t / seconds;
        float s = 0.0f;
        switch (kind) {
            case Kind::Click:  // a tick: a fast-decaying high tone
                s = std::sin(pi2 * 2200.0f * t) * std::exp(-t * 180.0f);
                break;
            case Kind::Shot: {  // a crack of noise over a falling thump
                // A one-pole low-pass filter: each step moves a quarter of the way towards new
                // noise, which leaves a duller rumble than the raw crack.
                low += 0.25f * (white() - low);
                const float crack = white() * std::exp(-t * 40.0f);
                // The phase is summed step by step because the pitch changes, here from 120 Hz
                // down to 40 Hz. Multiplying the current pitch by t instead would bend the sweep.
                phase += pi2 * (120.0f - 80.0f * t / seconds) / kRate;
                s = 0.6f * crack + 0.5f * low * std::exp(-t * 12.0f) +
                    0.5f * std::sin(phase) * std::exp(-t * 15.0f);
                break;
            }
            case Kind::Oof:  // a low vowel whose pitch drops
                phase += pi2 * (220.0f - 110.0f * t / seconds) / kRate;
                // The half sine over the whole length starts and ends at zero, so the sound swells
                // and fades without a click.
                s = (0.7f * std::sin(phase) + 0.3f * std::sin(2.0f * phase)) *
                    std::sin(std::numbers::pi_v<float> * t / seconds);
                break;
            case Kind::Voice:  // a rising chirp
                phase += pi2 * (300.0f + 500.0f * t / seconds) / kRate;
                s = std::sin(phase) * std::sin(std::numbers::pi_v<float> * t / seconds);
                break;
        }
        // The last eighth of each sound fades out in a straight line: left * 8 drops below 1 once
        // less than 1/8 remains. The clamp holds the summed parts of a shot within range.
        out[i] = std::clamp(s * std::min(1.0f, left * 8.0f), -1.0f, 1.0f);
    }
    return out;
}

}  // namespace

struct FrontEndAudio::Mixer {
    // One sound being played. The position is fractional and moves by step for each output sample,
    // so a step of 2 plays an octave higher in half the time.
    struct Voice {
        const std::vector<float>* samples;
        double at;
        float step;
        float volume;
    };
    std::array<std::vector<float>, 4> sounds;
    std::mutex mutex;
    std::vector<Voice> voices;

    static void Callback(void* self, Uint8* stream, int bytes) {
        static_cast<Mixer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                       static_cast<std::size_t>(bytes) / sizeof(float));
    }
    void Mix(float* out, std::size_t count) {
        // SDL does not clear the buffer before calling, and the voices below are added to what it
        // holds.
        std::fill(out, out + count, 0.0f);
        std::lock_guard lock(mutex);
        for (Voice& v : voices) {
            const std::size_t size = v.samples->size();
            // A voice may end inside the buffer; the rest of its share stays silent. Otherwise its
            // position carries over to the next callback.
            for (std::size_t i = 0; i < count && v.at < static_cast<double>(size);
                 ++i, v.at += v.step) {
                out[i] += (*v.samples)[static_cast<std::size_t>(v.at)] * v.volume;
            }
        }
        // Finished voices go while the lock is still held, since Play may be appending to the same
        // list.
        std::erase_if(
            voices, [](const Voice& v) { return v.at >= static_cast<double>(v.samples->size()); });
        for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
};

FrontEndAudio::FrontEndAudio() : mixer_(std::make_unique<Mixer>()) {
    for (Kind kind : {Kind::Click, Kind::Shot, Kind::Oof, Kind::Voice}) {
        mixer_->sounds[static_cast<std::size_t>(kind)] = MakeSound(kind);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("no audio: {}; the game plays silent", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Mixer::Callback;
    want.userdata = mixer_.get();
    // With no changes allowed, SDL converts to whatever the hardware uses, so the callback can
    // count on mono floats at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        log::Info("no audio device: {}; the game plays silent", SDL_GetError());
        // Balances the successful init here, because the destructor shuts audio down only when a
        // device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
}

FrontEndAudio::~FrontEndAudio() {
    // Closing the device ends the callbacks, and it must come before the mixer they use is
    // destroyed with the members.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The table's order settles names that hold several words: "ButtonHit" gives Oof, because "hit"
// stands before "button".
std::optional<FrontEndAudio::Kind> FrontEndAudio::KindFor(std::string_view name) {
    // The game's sound names say what they are; the first word that matches wins.
    static constexpr std::pair<std::string_view, Kind> kWords[] = {
        {"shoot", Kind::Shot},   {"shot", Kind::Shot},   {"gun", Kind::Shot},
        {"oof", Kind::Oof},      {"death", Kind::Oof},   {"impact", Kind::Oof},
        {"hurt", Kind::Oof},     {"hit", Kind::Oof},     {"click", Kind::Click},
        {"button", Kind::Click}, {"tap", Kind::Click},   {"ui_", Kind::Click},
        {"spoken", Kind::Voice}, {"voice", Kind::Voice}, {"joy", Kind::Voice},
    };
    for (const auto& [word, kind] : kWords) {
        if (Contains(name, word)) return kind;
    }
    return std::nullopt;
}

void FrontEndAudio::Play(const std::vector<SoundRequest>& requests) {
    std::vector<Mixer::Voice> started;
    for (const SoundRequest& request : requests) {
        // Muted requests are skipped before the name is looked up, so they never count as missing.
        if (request.muted) continue;
        const auto kind = KindFor(request.name);
        if (!kind) {
            if (missing_.insert(std::string(request.name)).second)
                log::Warning("sound '{}' does not exist: not played", request.name);
            continue;
        }
        // The lowest step of 0.05 makes sure a voice reaches its end. Halving the volume lets two
        // full-volume sounds add up to 1 before the mixer has to clip.
        started.push_back({&mixer_->sounds[static_cast<std::size_t>(*kind)], 0.0,
                           std::max(request.pitch, 0.05f),
                           std::clamp(request.volume, 0.0f, 1.0f) * 0.5f});
    }
    // Without a device nothing would drain the voices, so none are queued. Missing names have been
    // recorded by then all the same.
    if (started.empty() || device_ == 0) return;
    std::lock_guard lock(mixer_->mutex);
    for (const auto& v : started) {
        // At the limit the oldest voice is cut off, so the newest sound is the one heard.
        if (mixer_->voices.size() >= kMaxVoices) mixer_->voices.erase(mixer_->voices.begin());
        mixer_->voices.push_back(v);
    }
}

void FrontEndAudio::StopAll() {
    if (device_ == 0) return;
    std::lock_guard lock(mixer_->mutex);
    mixer_->voices.clear();
}

}  // namespace duel::app
