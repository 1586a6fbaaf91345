#pragma once
// RicochetBulletController: the bouncing bullet of the ricochet powerup. Its collider
// is solid (on a kinematic body without contact response), so it meets things through
// OnCollisionEnter:
//   - a body: hit as a plain bullet hits it (its damageable component, else the
//     opponents owning it);
//   - anything without a body (a wall): one bounce per frame at most, counted in
//     `ricochetDone`; the contact past `maxRicochets` ends it with an impact, the
//     others reflect its velocity about the contact normal and keep it in its
//     shooter's duel plane (with no opponent the velocity stays as it was).
// The attachables are placed at its first contact of any kind.

#include "game/combat/BulletController.h"

namespace duel {

struct Collision;

class RicochetBulletController : public BulletController {
  public:
    int maxRicochets = 4;       // bounces allowed
    int ricochetDone = 0;       // bounces so far
    bool collidedOnce = false;  // a bounce was counted this frame

    void Init() override;
    void Update() override { collidedOnce = false; }
    void OnCollisionEnter(const Collision& collision) override;

  private:
    void Bounce(const Collision& collision);
};

}  // namespace duel
