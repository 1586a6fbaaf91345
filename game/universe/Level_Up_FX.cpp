/*
 * Splits the level-up effect between a routine and the per-frame update. Play() restarts the
 * routine, which switches the two objects and raises the spiral and fade flags at its timed steps,
 * and Update() advances whichever ramp is flagged, lowering the flag at the ramp's end.
 */
#include "game/universe/Level_Up_FX.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

void Level_Up_FX::SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

void Level_Up_FX::Start() {
    if (!spiralMeshRenderer && spiralMesh)
        spiralMeshRenderer = Ref<Renderer>(spiralMesh->GetComponent<Renderer>());
    SetActive(levelUpFX_A, false);
    SetActive(levelUpFX_B, false);
}

void Level_Up_FX::Play() {
    // Without this an earlier sequence would keep running beside the new one and invoke onFinish
    // too soon.
    StopRoutine(sequence_);
    spiralRunning_ = false;
    fading_ = false;
    sequence_ = StartRoutine(PlaySequence());
}

Routine Level_Up_FX::PlaySequence() {
    co_await EndOfFrame();
    SetActive(levelUpFX_A, true);
    if (Renderer* r = spiralMeshRenderer.Get()) r->material().mainTextureOffset.y = 0.0f;
    spiralRunning_ = true;
    co_await WaitSeconds(kSecondPartDelay);
    SetActive(levelUpFX_B, true);
    fadeStart = kFadeStart;
    fadeElapsed_ = 0.0f;
    fading_ = true;
    if (Light* light = levelup_Light.Get()) light->intensity = fadeStart;
    co_await WaitSeconds(kFinishDelay);
    SetActive(levelUpFX_A, false);
    SetActive(levelUpFX_B, false);
    onFinish.Invoke();
}

void Level_Up_FX::Update() {
    const float dt = world().time().deltaTime();
    if (spiralRunning_) {
        if (Renderer* r = spiralMeshRenderer.Get()) {
            float& y = r->material().mainTextureOffset.y;
            // The clamp makes the ramp end exactly on kSpiralEnd; from 0 at 0.4 per second that
            // takes 2.5 seconds.
            y = std::max(kSpiralEnd, y - kSpiralSpeed * dt);
            if (y <= kSpiralEnd) spiralRunning_ = false;
        } else {
            spiralRunning_ = false;
        }
    }
    if (fading_) {
        fadeElapsed_ += dt;
        // A fadeTime of 0 or less jumps straight to fadeEnd. With a fade from 5 to 0 over 2
        // seconds, 0.5 seconds in gives t = 0.25 and an intensity of 3.75.
        const float t = fadeTime > 0.0f ? std::min(1.0f, fadeElapsed_ / fadeTime) : 1.0f;
        if (Light* light = levelup_Light.Get())
            light->intensity = fadeStart + (fadeEnd - fadeStart) * t;
        if (t >= 1.0f) fading_ = false;
    }
}

}  // namespace duel
