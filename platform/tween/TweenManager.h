#pragma once
// TweenManager: the World's tweens. Made on first use by world.Get<TweenManager>();
// it advances every playing tween once per frame, in the World's FramePhase::Tweens
// (after Update and the routines, before animation and LateUpdate), by the frame's
// game time, or by its real time for tweens set to real time.
//
// Timing, shared with the World's routines: a tween made (or restarted) during
// frame N first advances in frame N + 1, by that frame's time; one made between
// frames advances in the next frame. It starts when its delay has run out (the
// time left over in that frame is played at once), reads its start values then,
// fires OnStart, and from then on writes its value every frame it advances.
// Tweens advance in the order they were made. A tween that completes is killed at
// once unless auto-kill is off.
//
// Ownership: the manager owns every tween; callers hold TweenHandle values (Tween,
// Sequence), which go stale when the tween dies and never dangle. Callbacks are
// stored when set and released when the tween's slot is reused; they may make,
// kill or change any tween, this one included. When the World (and so the manager)
// goes, the remaining tweens die without callbacks.
//
// Memory: storage is reused; a frame in which tweens only advance makes no heap
// allocation (making a tween may allocate its callbacks and grow the storage).
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/base/Signal.h"
#include "platform/core/WorldService.h"
#include "platform/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace duel {

struct TweenChannel;
struct TweenRecord;
struct TweenManagerAnchor;

// The value types a tween can write.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> ||
    std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
    std::is_same_v<T, Color> || std::is_same_v<T, glm::quat>;

class TweenManager : public WorldService {
  public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of a value from the getter's value at the start to `end` over
    // `duration` seconds. Name the type: To<float>(...). Ints blend as floats and
    // are written rounded to the nearest (halves to even); quaternions turn along
    // the shorter arc; colours blend channel by channel. Unbound until SetTarget.
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, std::type_identity_t<T> end,
             float duration);

    // Calls `callback` (as the tween's OnComplete) once `delay` seconds of game
    // time, or of real time, have passed. Killing it first skips the call (OnKill
    // still fires).
    Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);

    // An empty sequence to build (see Sequence.h).
    Sequence CreateSequence();

    // Kills every tween bound to `target`, and every sequence holding such a tween;
    // with `complete` each is completed first. Returns how many root tweens died.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillAll(bool complete = false);

    // Tweens alive (nested ones included).
    int ActiveCount() const { return live_; }
    // Makes room for `tweens` tweens without growing later.
    void Reserve(std::size_t tweens);

    // For the module's own builders (TransformTweens): a value tween writing
    // `channel`, bound to `target` when given.
    Tween CreateTween(TweenChannel&& channel, float duration, Object* target);

  private:
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    // Storage.
    std::uint32_t Allocate();
    std::uint32_t AddRecord();
    TweenRecord& Rec(std::uint32_t index) const;  // TweenRecord.h
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    template <class H>
    H HandleOf(std::uint32_t index) const;

    // Frame.
    void OnFrame();
    void TickRoot(std::uint32_t index, double gameDt, double realDt, std::int64_t frame);
    void Sweep();

    // Playback (TweenPlayback.cpp). A walk holds a token of the tween it plays;
    // a callback that kills, completes or restarts that tween voids the token, and
    // the walk stops (the callback already moved the tween where it belongs).
    struct PlayToken {
        std::uint32_t generation;
        std::uint32_t epoch;
    };
    struct LoopFrame {
        double start;
        double length;
        bool reversed;
    };
    static PlayToken TokenOf(const TweenRecord& r);
    void Begin(TweenRecord& r);
    bool Intact(std::uint32_t index, PlayToken token) const;
    bool Fire(std::uint32_t index, PlayToken token, int callback);
    bool Alive(std::uint32_t index, std::uint32_t generation) const;
    void Advance(std::uint32_t index, double time);
    void AdvanceValue(std::uint32_t index, double time);
    void AdvanceSequence(std::uint32_t index, double time);
    bool RunSegment(std::uint32_t index, PlayToken token, const LoopFrame& loop, double from,
                    double to, bool inclusive);
    bool DriveChildren(std::uint32_t index, PlayToken token, double position, bool forward);
    void Seek(std::uint32_t index, double time);
    void RewindChildren(std::uint32_t index);
    bool TargetsAlive(const TweenRecord& r) const;
    bool BoundTo(const TweenRecord& r, const Object* target) const;

    // Control (from handles).
    void Restart(std::uint32_t index);
    void Complete(std::uint32_t index);
    void Kill(std::uint32_t index, bool callbacks);
    void MarkDead(std::uint32_t index);
    void FireKills(std::uint32_t index);

    // Sequence building (from Sequence handles).
    bool AddToSequence(std::uint32_t sequence, const TweenHandle& tween, double at);
    void AddCallback(std::uint32_t sequence, double at, std::function<void()> callback);
    void AddInterval(std::uint32_t sequence, double seconds, bool atStart);

    World& world_;
    std::unique_ptr<TweenManagerAnchor> anchor_;
    // Records in chunks: they keep their address as the storage grows, so a
    // callback that makes tweens never moves the record being played.
    static constexpr std::uint32_t kChunkSize = 64;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::uint32_t recordCount_ = 0;
    std::vector<std::uint32_t> free_;   // reusable slots
    std::vector<std::uint32_t> roots_;  // tweens not in a sequence, in the order made
    std::vector<std::uint32_t> dead_;   // killed since the last sweep
    int live_ = 0;
    Connection frame_;
};

}  // namespace duel
