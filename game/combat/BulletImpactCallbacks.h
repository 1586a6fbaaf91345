#pragma once
// BulletImpactCallbacks: the `onImpact` list of a bullet: callbacks (bullet, position)
// called when the bullet's flight ends. Powerups add one to a bullet they fire to learn
// where it ended; the bullet clears the list after every flight, so an adder keeps no
// handle unless it wants to remove its callback earlier.
//
// Invoke calls the callbacks present when it starts, in the order they were added; a
// callback removed meanwhile is skipped, one added meanwhile waits for the next
// Invoke. Callbacks may add, remove and clear freely.

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace duel {

class BulletController;

class BulletImpactCallbacks {
  public:
    using Callback = std::function<void(BulletController& bullet, const glm::vec3& position)>;
    using Id = std::uint32_t;  // 0 names no callback

    Id Add(Callback callback);
    // Removing an unknown or already removed id does nothing.
    void Remove(Id id);
    void Clear();
    bool empty() const { return size() == 0; }
    std::size_t size() const;

    void Invoke(BulletController& bullet, const glm::vec3& position);

  private:
    struct Entry {
        Id id;
        Callback callback;
    };
    void Compact();

    std::deque<Entry>
        entries_;  // a deque: an add during Invoke must not move the callback that runs
    Id nextId_ = 0;
    int invoking_ = 0;
};

}  // namespace duel
