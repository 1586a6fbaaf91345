#pragma once
// SoundManager: the game's one way to make sounds.
//
// Headless, nothing is heard: every request is recorded (name, place, volume,
// frame, whether sound was muted), so tests read what the game asked for. The
// desktop front end drains the requests to play with TakePending() once a frame
// and plays them; while muted() it plays nothing and stops what it plays.
//
// Sound names are the game's data (weapon and voice assets, effect fields); a
// request with an empty name (a field left blank) is skipped without a record.
// Volumes are clamped to [0, 1]; a pitch that is not above 0 becomes 1.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/SoundRequest.h"
#include "platform/core/WorldService.h"

namespace duel {

class SoundManager : public WorldService {
  public:
    explicit SoundManager(World& world);

    // A sound at a world position.
    void PlaySound(std::string_view name, const glm::vec3& position, float volume = 1.0f,
                   float pitch = 1.0f);
    // A sound without a place.
    void PlaySound(std::string_view name, float volume = 1.0f, float pitch = 1.0f);

    void MuteEverything();
    void UnMuteEverything();
    bool muted() const { return muted_; }

    // Every request since the start or the last ClearRequests, oldest first (the
    // most recent few thousand: see RequestHistory.h). The
    // reference stays valid until the next request or clear.
    const std::vector<SoundRequest>& requests() const { return requests_; }
    // How many requests named `name` were recorded (muted ones included).
    std::size_t CountOf(std::string_view name) const;
    void ClearRequests();

    // The requests to be heard (not muted) since the last call, oldest first.
    std::vector<SoundRequest> TakePending();

  private:
    void Record(SoundRequest request);
    // The manager's copy of `name`, made at its first request.
    std::string_view Keep(std::string_view name);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    World& world_;
    std::vector<SoundRequest> requests_;
    std::vector<SoundRequest> pending_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> names_;  // nodes never move
    bool muted_ = false;
};

}  // namespace duel
