#pragma once
// Internal to the render module: the GLSL 3.30 sources of the scene's programs.
//
// Mesh program: one instanced draw per primitive shape. Per instance: the
// primitive's matrix, the normal matrix, the scale (size, or the radius of a
// capsule) with the capsule's half straight length, the colours and
// (rampSmooth, mode). Modes: 0 toon, 1 unlit, 2 unlit with alpha (transparent and
// additive kinds, blended by the draw's state), 3 the dummy look.

namespace duel::shaders {

// Attribute locations of the mesh program.
constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kCap = 2;
constexpr unsigned kModel = 3;         // four columns: 3..6
constexpr unsigned kNormalMatrix = 7;  // three columns: 7..9
constexpr unsigned kScaleCap = 10;
constexpr unsigned kColor = 11;
constexpr unsigned kShadow = 12;
constexpr unsigned kParams = 13;

constexpr float kModeToon = 0.0f;
constexpr float kModeUnlit = 1.0f;
constexpr float kModeTransparent = 2.0f;
constexpr float kModeDummy = 3.0f;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kGroundVertex;
extern const char* const kGroundFragment;

}  // namespace duel::shaders
