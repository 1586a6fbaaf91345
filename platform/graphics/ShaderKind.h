#pragma once
// ShaderKind: how a material is shaded. The render module maps each kind to one
// of its programs; the data model only names them.
//
//   Toon              lit with a two-tone ramp: `color` in the light, `shadowColor`
//                     ("_SColor") in the shade, `rampSmooth` ("_RampSmooth") the
//                     width of the edge between them (0 hard, 1 fully smooth)
//   Unlit             `color`, no lighting
//   TransparentUnlit  `tintColor` ("_TintColor"), no lighting, alpha-blended: lines,
//                     particles, glows that fade
//   Additive          `tintColor` added to what is behind (fire, flashes); alpha
//                     scales the added light
//   Dummy             the training-dummy look: a flat, desaturated `color`

namespace duel {

enum class ShaderKind { Toon, Unlit, TransparentUnlit, Additive, Dummy };

}  // namespace duel
