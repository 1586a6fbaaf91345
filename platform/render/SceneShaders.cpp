/*
 * Four vertex and fragment shader pairs, kept as GLSL source strings: lit meshes, blended effects,
 * the sky and the ground. Mesh and effect vertices come from buffers, while the sky and ground
 * build theirs from gl_VertexID and need no attributes. Within a pair, each input of the fragment
 * stage must match a vertex output in name, type and flat qualifier, or the program fails to link.
 */
#include "platform/render/SceneShaders.h"

namespace duel::shaders {

// The locations repeat the constants in SceneShaders.h, so change both together. Scale is applied
// before iModel and never to aNormal, so the iNormal columns must already allow for it. With
// radius 0.5 and half length 0.7, a capsule's top pole lands at 0.5 + 0.7 = 1.2.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aCap;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iScaleCap;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iShadow;
layout(location = 13) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
flat out vec4 vShadow;
flat out vec2 vParams;
void main() {
    // Capsules: unit hemispheres scaled by the radius, pushed apart along y.
    vec3 local = aPosition * iScaleCap.xyz + vec3(0.0, aCap * iScaleCap.w, 0.0);
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vShadow = iShadow;
    vParams = iParams.xy;
    gl_Position = uViewProjection * (iModel * vec4(local, 1.0));
}
)";

// Modes 1 and 2 pass vColor through. A smoothness of 0.2 blends between light 0.4 and 0.6; the
// 0.001 floor keeps smoothstep's edges apart, since equal edges are undefined.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
flat in vec4 vShadow;
flat in vec2 vParams;
uniform vec3 uToLight;
out vec4 fragColor;
void main() {
    int mode = int(vParams.y + 0.5);
    vec4 color = vColor;
    if (mode == 0) {
        // The toon ramp: half-Lambert light, its edge at the terminator, the edge's
        // width the ramp's smoothness; main colour in the light, shade colour beyond.
        float light = dot(normalize(vNormal), uToLight) * 0.5 + 0.5;
        float half_width = max(vParams.x, 0.001) * 0.5;
        float ramp = smoothstep(0.5 - half_width, 0.5 + half_width, light);
        color = vec4(mix(vShadow.rgb, vColor.rgb, ramp), vColor.a);
    } else if (mode == 3) {
        // Washed-out colour with a soft shade, so the shape still reads.
        float grey = dot(vColor.rgb, vec3(0.299, 0.587, 0.114));
        vec3 flat_color = mix(vec3(grey), vColor.rgb, 0.3);
        float light = dot(normalize(vNormal), uToLight) * 0.5 + 0.5;
        color = vec4(flat_color * mix(0.75, 1.0, smoothstep(0.3, 0.7, light)), vColor.a);
    }
    fragColor = color;
}
)";

// Positions are already in world space. A round item needs uv centred on zero, with length 1 at
// its rim.
const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aRound;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
flat out float vRound;
void main() {
    vColor = aColor;
    vUv = aUv;
    vRound = aRound;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Round items keep full alpha out to 0.55 of the radius and half of it at 0.775.
const char* const kEffectFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
flat in float vRound;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (vRound > 0.5) {
        float r = length(vUv);
        if (r > 1.0) discard;
        alpha *= 1.0 - smoothstep(0.55, 1.0, r);
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// Vertices 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3). Depth is exactly 1, so a strict less test
// against a depth buffer cleared to 1 would reject the sky.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    // One triangle over the whole screen, on the far plane.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The square root lifts the gradient quickly: a direction.y of 0.25 is already halfway to uTop.
// Below the horizon stays uHorizon.
const char* const kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w - uEye);
    float height = clamp(direction.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uTop, sqrt(height)), 1.0);
}
)";

// Drawn as six vertices, both triangles counter-clockwise seen from above. The side is twice
// uExtent.
const char* const kGroundVertex = R"(#version 330 core
uniform mat4 uViewProjection;
uniform float uHeight;
uniform float uExtent;
out vec3 vWorld;
void main() {
    // A square of two triangles about the origin.
    const vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, 1), vec2(1, -1), vec2(-1, -1), vec2(-1, 1), vec2(1, 1));
    vec2 c = corners[gl_VertexID] * uExtent;
    vWorld = vec3(c.x, uHeight, c.y);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// GLSL's mod is never negative here, so the checker continues across the origin: cells -1 and 0
// sum to -1, which gives 1.
const char* const kGroundFragment = R"(#version 330 core
in vec3 vWorld;
uniform vec3 uEye;
uniform vec3 uColor;
uniform vec3 uAltColor;
uniform vec3 uFogColor;
uniform float uTile;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec2 cell = floor(vWorld.xz / max(uTile, 0.001));
    float alt = mod(cell.x + cell.y, 2.0);
    vec3 color = mix(uColor, uAltColor, alt);
    float fog = smoothstep(uFog.x, max(uFog.y, uFog.x + 0.001), distance(vWorld, uEye));
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

}  // namespace duel::shaders
