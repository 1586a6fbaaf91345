/*
 * Turns sound calls into corrected records in two bounded logs. Both PlaySound overloads store the
 * name with Keep and pass the request to Record, which corrects the numbers, stamps the frame and
 * mute state, and appends to requests_ and, unless muted, to pending_. TakePending empties
 * pending_ and leaves requests_ alone.
 */
#include "platform/audio/SoundManager.h"

#include "platform/audio/RequestHistory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/World.h"
#include "platform/math/Scalar.h"

namespace duel {

SoundManager::SoundManager(World& world) : world_(world) {}

void SoundManager::PlaySound(std::string_view name, const glm::vec3& position, float volume,
                             float pitch) {
    SoundRequest r;
    r.name = Keep(name);
    r.position = position;
    r.positional = true;
    r.volume = volume;
    r.pitch = pitch;
    Record(std::move(r));
}

void SoundManager::PlaySound(std::string_view name, float volume, float pitch) {
    SoundRequest r;
    r.name = Keep(name);
    r.positional = false;
    r.volume = volume;
    r.pitch = pitch;
    Record(std::move(r));
}

std::string_view SoundManager::Keep(std::string_view name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(name).first;
    return *it;
}

void SoundManager::Record(SoundRequest request) {
    if (request.name.empty()) return;
    // A NaN or infinite volume becomes 0, while a finite 1.7 becomes 1.
    request.volume = std::isfinite(request.volume) ? Clamp01(request.volume) : 0.0f;
    // Pitches of 0, -0.5, NaN and infinity all become 1.
    if (!(request.pitch > 0.0f) || !std::isfinite(request.pitch)) request.pitch = 1.0f;
    request.frame = world_.time().frameCount();
    request.muted = muted_;
    if (!muted_) AppendBounded(pending_, request);
    AppendBounded(requests_, std::move(request));
}

void SoundManager::MuteEverything() {
    muted_ = true;
    pending_.clear();  // what was asked but not yet played stays silent too
}

void SoundManager::UnMuteEverything() {
    muted_ = false;
}

// Counts only what the log still holds: the 4097th request first drops the oldest 2048, so a count
// can fall.
std::size_t SoundManager::CountOf(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        requests_.begin(), requests_.end(), [&](const SoundRequest& r) { return r.name == name; }));
}

void SoundManager::ClearRequests() {
    // names_ stays, because pending and already taken requests still view its strings.
    requests_.clear();
}

std::vector<SoundRequest> SoundManager::TakePending() {
    return std::exchange(pending_, {});
}

}  // namespace duel
