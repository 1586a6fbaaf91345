#pragma once
// SoundRequest: one call to play a sound, as the SoundManager recorded it.

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

namespace duel {

struct SoundRequest {
    // The sound's name, e.g. "Revolver_Shoot": the SoundManager's own copy, kept while it
    // lives, so that a request (asked every shot) copies no text.
    std::string_view name;
    glm::vec3 position{0.0f};  // world space; meaningful when `positional`
    bool positional = true;    // false for sounds without a place (interface sounds)
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;        // playback speed factor, above 0
    std::int64_t frame = 0;    // the World frame it was asked in
    bool muted = false;        // asked while everything was muted: not to be heard
};

}  // namespace duel
