#pragma once
// The UI module's types as data can name them, registered with a TypeRegistry
// before the assets load (see AssetDatabase.h for the files):
//
//   components  UiCanvas, RectTransform, LayoutElement, LayoutGroup (abstract),
//               HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
//               CanvasGroup, UiText, UiImage, UiProgressBar, UiButton, PopupView,
//               ViewBinding; every public field under its member name, except
//               UiImage's `type`, written "imageType" ("type" names the component)
//   enums       UiAlignment, UiImageType, UiImageFillMethod, GridLayoutGroupCorner,
//               GridLayoutGroupAxis, GridLayoutGroupConstraint (values by their
//               C++ names: "MiddleCenter", "Filled", "Radial360", ...)
//
// Methods that wired events (EditorEvent) can call:
//   RectTransform      Stretch()
//   LayoutGroup        Apply()                  (on the three groups too)
//   CanvasGroup        SetAlpha(float), SetInteractable(bool), SetBlocksRaycasts(bool)
//   UiText             SetText(string), SetTerm(string)
//   UiImage            SetFillAmount(float), SetSprite(string)
//   UiProgressBar      SetValue(float), AnimateTo(float), SetMaxValue(float),
//                      SetMinValue(float)
//   UiButton           Click(), SetInteractable(bool)
//   PopupView          Show(), Hide(), SetShown(bool)
//   ViewBinding        ShowTarget(), HideTarget()
//
// The engine's catalog (RegisterEngineTypes, platform/catalog) calls this with the
// other engine modules. A PopupView's `fadeEase` is an Ease, which the catalog's
// RegisterTweenTypes registers: a registry made without the catalog needs it too
// before loading a popup that names one. Registering twice throws
// std::logic_error, as every double registration does.

namespace duel {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace duel
