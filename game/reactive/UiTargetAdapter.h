#pragma once
// UiTargetAdapter<I>: which engine UI element can stand for the game's view
// interface I (a text, image or progress target), and the adapter component that
// makes it one. Specialised right after each interface (ITextTarget.h,
// IImageTarget.h, game/economy/IProgressTarget.h), so that no use can miss it, as
//
//   template <> struct UiTargetAdapter<ITextTarget> {
//       using Element = UiText;       // the engine element
//       using Adapter = UiTextTarget; // a Component and an ITextTarget writing to it
//       static constexpr const char* kWanted = "text element (...)";  // for messages
//   };
//
// The data codec of ViewRef<I> (ReactiveTypeCodecs.h) uses it: a ViewRef in data
// that names an object holding the Element but no I gets the object's Adapter
// (added when missing), so that a formatter pointing at a UiText shows on it. The
// primary template is empty: an interface without a specialisation takes only
// objects that already hold an I. The codec needs the adapter's full type where it
// is used: ReactiveTypeCodecs.h includes the text and image adapters, and
// game/economy/EconomyTypes.h the progress one.

namespace duel {

template <class I>
struct UiTargetAdapter {};

}  // namespace duel
