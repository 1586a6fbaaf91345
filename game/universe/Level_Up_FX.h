#pragma once
// Level_Up_FX: the level-up effect. Both effect objects are off from its first
// frame. Play() runs the effect once, in game time:
//   end of the frame of the call: levelUpFX_A on, and the spiral starts: the main
//     texture offset of the spiral renderer's own material goes from 0 to -1 in y at
//     0.4 per second;
//   0.47 s later: levelUpFX_B on, fadeStart := 5, and the light's intensity goes
//     linearly from fadeStart to fadeEnd over fadeTime seconds;
//   2.5 s after that: both effect objects off, then onFinish is invoked.
// A Play() during a running effect starts it over. Missing parts are skipped.
// spiralMeshRenderer, when data leaves it out, is the renderer on spiralMesh.

#include "game/universe/Light.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"
#include "platform/graphics/Renderer.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class Level_Up_FX : public Component {
  public:
    static constexpr float kSpiralSpeed = 0.4f;  // texture units per second
    static constexpr float kSpiralEnd = -1.0f;
    static constexpr double kSecondPartDelay = 0.47;  // seconds after the first part
    static constexpr double kFinishDelay = 2.5;       // seconds after the second part
    static constexpr float kFadeStart = 5.0f;

    Ref<GameObject> levelUpFX_A;
    Ref<GameObject> levelUpFX_B;
    Ref<GameObject> spiralMesh;
    Ref<Light> levelup_Light;
    float fadeStart = 5.0f;
    float fadeEnd = 0.0f;
    float fadeTime = 2.0f;
    Ref<Renderer> spiralMeshRenderer;
    EditorEvent onFinish;

    void Start() override;
    void Update() override;
    void Play();

    bool spiralRunning() const { return spiralRunning_; }
    bool fading() const { return fading_; }

  private:
    Routine PlaySequence();
    static void SetActive(const Ref<GameObject>& go, bool active);

    RoutineHandle sequence_;
    bool spiralRunning_ = false;
    bool fading_ = false;
    float fadeElapsed_ = 0.0f;
};

}  // namespace duel
