#pragma once
// FieldCodec<T>: how a field of C++ type T is written in JSON. One specialisation
// per type; the loader finds it when a field is registered, so a field of a type
// without a codec does not compile.
//
//   int                  a whole number in the 32-bit range: 3
//   float, double        any number: 0.5, 3
//   bool                 true / false
//   std::string          "text"
//   registered enums     the value's registered name: "Fire"
//   std::vector<X>       an array of X: replaces the whole vector
//   std::map<string, X>  an object {"key": X, ...}: replaces the whole map
//   registered records   an object of the record's fields; fields left out keep
//                        the value the target already holds (its constructor's)
// and, in their own headers: vectors, quaternions (Euler degrees), Color,
// AnimationCurve (MathCodecs.h); Ref<T>, data-asset pointers, TemplateRef,
// SharedRef<T>, SharedVar<T>* (ReferenceCodecs.h); EditorEvent (EventCodec.h).
//
// To make another type loadable, specialise FieldCodec<T> with
//   static std::optional<Binder<T>> Decode(const nlohmann::json&, DecodeContext&);
// For a plain value, derive from ValueCodec<T, FieldCodec<T>> and write
//   static std::optional<T> Read(const nlohmann::json&, DecodeContext&);
// Report faults with ctx.Error(reason) and return nothing. This header brings the
// whole JSON library for that; the registry itself reads JSON only in .cpp files.

#include <nlohmann/json.hpp>

#include "platform/assets/BasicCodecs.h"
