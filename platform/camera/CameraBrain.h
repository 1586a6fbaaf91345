#pragma once
// CameraBrain: shows the virtual cameras through the main camera.
//
// Put it on the main camera's object (the one tagged "MainCamera", with a Camera).
// Once per frame, at FramePhase::EndOfFrame (after every LateUpdate and end-of-
// frame routine, so it sees where everything ended up this frame), it:
//   1. updates every live virtual camera (they place themselves, see VirtualCamera.h);
//   2. picks the live camera with the highest priority, among equals the one that
//      went live most recently;
//   3. when that is a different camera from last frame, starts a blend to it: from
//      the camera shown until now while it is still live (a blend from a moving
//      camera follows it), else from the pose last shown; a change in the middle of
//      a blend starts the new one from the pose shown at that moment. The first
//      camera ever shown is cut to. The blend is the custom blend matching the two
//      cameras' object names, else defaultBlend (ease in-out over 2 s);
//   4. writes the blended position and rotation to its object's transform and the
//      field of view to the Camera beside it.
// The frame a blend starts shows its start pose; each later frame moves it on by
// that frame's time. With no live camera the main camera is left where it is.
//
// Its clock is real time by default: the game's slow motion lowers the time scale
// to a few percent, and the cut to the bullet camera and the way back must still
// take their designed time. With ignoreTimeScale off it runs on game time.
// The virtual cameras' damping and noise run on the same clock.

#include <vector>

#include "platform/base/Signal.h"
#include "platform/camera/CameraBlend.h"
#include "platform/camera/CameraState.h"
#include "platform/camera/CustomBlend.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class VirtualCamera;

class CameraBrain : public Component {
  public:
    CameraBlend defaultBlend;
    std::vector<CustomBlend> customBlends;
    bool ignoreTimeScale = true;

    // The camera shown (or being blended to), or null.
    VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
    bool isBlending() const { return blending_; }
    // The weight of the active camera in the blend, 0..1 (1 when not blending).
    float blendWeight() const;
    // The pose written last frame; hasOutput() is false until a camera was first shown.
    const CameraState& output() const { return output_; }
    bool hasOutput() const { return hasOutput_; }

    // The blend used from one camera to another (either may be null: "*" only).
    CameraBlend BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Tick();
    VirtualCamera* PickCamera();
    void StartBlend(VirtualCamera* to);

    Connection endOfFrame_;
    Ref<VirtualCamera> active_;
    std::vector<Ref<VirtualCamera>> walked_;  // this frame's cameras; its room is kept
    // The blend's source: a live camera while `fromLive_`, else the frozen `fromState_`.
    Ref<VirtualCamera> from_;
    bool fromLive_ = false;
    CameraState fromState_;
    CameraBlend blend_;
    float elapsed_ = 0.0f;
    bool blending_ = false;
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace duel
