/*
 * Drives the main camera from the virtual cameras: Tick updates them, picks a winner, starts a
 * blend when the winner changes and writes the resulting pose. Tick runs only while the
 * end-of-frame connection made in OnEnable is held; OnDisable drops it but keeps the active
 * camera, the blend and the last output. The order inside Tick matters, because StartBlend reads
 * output_ as last frame's pose before Tick overwrites it.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

namespace {
bool Matches(const std::string& pattern, const VirtualCamera* camera) {
    return pattern == "*" || (camera && pattern == camera->gameObject().name());
}
}  // namespace

void CameraBrain::OnEnable() {
    endOfFrame_ = world().OnPhase(FramePhase::EndOfFrame).Connect([this] { Tick(); });
}

void CameraBrain::OnDisable() {
    endOfFrame_.Disconnect();
}

float CameraBrain::blendWeight() const {
    // StartBlend sets blending_ only for blends that are not cuts, so blend_.time is above 0 in
    // this division.
    return blending_ ? blend_.Weight(elapsed_ / blend_.time) : 1.0f;
}

CameraBlend CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const {
    // The most specific match wins: both names, then the destination's, then the source's.
    const CustomBlend* best = nullptr;
    // Scores run from 0 (both patterns "*") to 3 (both named), so starting at -1 lets a full
    // wildcard entry beat defaultBlend. The strict comparison below keeps the earliest entry among
    // equal scores.
    int bestScore = -1;
    for (const CustomBlend& b : customBlends) {
        if (!Matches(b.from, from) || !Matches(b.to, to)) continue;
        const int score = (b.to != "*" ? 2 : 0) + (b.from != "*" ? 1 : 0);
        if (score > bestScore) {
            best = &b;
            bestScore = score;
        }
    }
    return best ? best->blend : defaultBlend;
}

VirtualCamera* CameraBrain::PickCamera() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : world().Get<VirtualCameraRegistry>().cameras()) {
        VirtualCamera* c = ref.Get();
        if (!c->isLive()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationStamp() > best->activationStamp())) {
            best = c;
        }
    }
    return best;
}

void CameraBrain::StartBlend(VirtualCamera* to) {
    VirtualCamera* previous = active_.Get();
    const bool previousLive = previous && previous->isLive();
    blend_ = BlendBetween(previousLive ? previous : nullptr, to);
    if (!hasOutput_ || blend_.isCut()) {
        blending_ = false;
        return;
    }
    // Only a settled, live camera is followed as a moving source. In the middle of a blend the
    // screen shows a mix that no single camera holds, so the new blend starts from the frozen
    // output_ to avoid a jump.
    if (!blending_ && previousLive) {
        from_ = Ref<VirtualCamera>(previous);
        fromLive_ = true;
    } else {
        from_.Reset();
        fromLive_ = false;
    }
    fromState_ = output_;
    elapsed_ = 0.0f;
    blending_ = true;
}

void CameraBrain::Tick() {
    const Time& time = world().time();
    const float dt = ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime();

    // Copy: a camera's update may not change the list, but be safe against it.
    const auto& cameras = world().Get<VirtualCameraRegistry>().cameras();
    walked_.assign(cameras.begin(), cameras.end());
    for (const Ref<VirtualCamera>& c : walked_) {
        if (c) c->UpdateState(dt);
    }

    // Advanced before StartBlend can reset it to 0, so a new blend's first frame is drawn at
    // weight 0 instead of one frame in.
    if (blending_) elapsed_ += dt;

    VirtualCamera* best = PickCamera();
    if (best != active_.Get()) {
        if (best) StartBlend(best);
        active_ = Ref<VirtualCamera>(best);
    }
    // active_ is null by now, but output_ and hasOutput_ stay set, so the next camera to go live
    // can blend from the last pose shown.
    if (!best) {
        blending_ = false;
        return;
    }

    CameraState shown = best->state();
    if (blending_) {
        if (fromLive_) {
            if (VirtualCamera* from = from_.Get(); from && from->isLive()) {
                // Refreshed each frame while the source is live, so the last pose is already
                // stored when the source goes away.
                fromState_ = from->state();
            } else {
                fromLive_ = false;  // the source went away: blend on from its last pose
            }
        }
        // A hair of slack: ten frames of 0.1 s must finish a 1 s blend despite float sums.
        if (elapsed_ + 1e-5f >= blend_.time) {
            blending_ = false;
        } else {
            shown = BlendStates(fromState_, shown, blend_.Weight(elapsed_ / blend_.time));
        }
    }

    output_ = shown;
    hasOutput_ = true;
    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (Camera* camera = gameObject().GetComponent<Camera>())
        camera->fieldOfView = output_.fieldOfView;
}

}  // namespace duel
