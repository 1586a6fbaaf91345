/*
 * Describes the UI enums, records and components to a TypeRegistry, so that data can name them,
 * fill their fields and wire events to their methods. RegisterUiTypes runs one helper per group:
 * enums, layout, elements, views, then effects. Each helper chains calls on the builder for one
 * type, and a limit or a Names call applies to the field just before it. The strings are the names
 * data uses, apart from the C++ ones: renaming a member needs only its pointer changed here, while
 * changing a string breaks the data that uses it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/PosterFx.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimator.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiText.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/ViewBinding.h"

namespace duel {
namespace {

// An enumerator added in C++ cannot be named in data until it gets a row in its table here.
void RegisterEnums(TypeRegistry& r) {
    r.Enum<UiAlignment>("UiAlignment", {{"UpperLeft", UiAlignment::UpperLeft},
                                        {"UpperCenter", UiAlignment::UpperCenter},
                                        {"UpperRight", UiAlignment::UpperRight},
                                        {"MiddleLeft", UiAlignment::MiddleLeft},
                                        {"MiddleCenter", UiAlignment::MiddleCenter},
                                        {"MiddleRight", UiAlignment::MiddleRight},
                                        {"LowerLeft", UiAlignment::LowerLeft},
                                        {"LowerCenter", UiAlignment::LowerCenter},
                                        {"LowerRight", UiAlignment::LowerRight}});
    // Type and FillMethod are nested in UiImage, so their registered names carry the owner's name
    // in front, as one flat word.
    r.Enum<UiImage::Type>("UiImageType",
                          {{"Simple", UiImage::Type::Simple}, {"Filled", UiImage::Type::Filled}});
    r.Enum<UiImage::FillMethod>("UiImageFillMethod",
                                {{"Horizontal", UiImage::FillMethod::Horizontal},
                                 {"Vertical", UiImage::FillMethod::Vertical},
                                 {"Radial360", UiImage::FillMethod::Radial360}});
    using Grid = GridLayoutGroup;
    // Strings such as "UpperLeft" also stand in the UiAlignment table, but here they map to values
    // of a different enum.
    r.Enum<Grid::Corner>("GridLayoutGroupCorner", {{"UpperLeft", Grid::Corner::UpperLeft},
                                                   {"UpperRight", Grid::Corner::UpperRight},
                                                   {"LowerLeft", Grid::Corner::LowerLeft},
                                                   {"LowerRight", Grid::Corner::LowerRight}});
    r.Enum<Grid::Axis>("GridLayoutGroupAxis", {{"Horizontal", Grid::Axis::Horizontal},
                                               {"Vertical", Grid::Axis::Vertical}});
    r.Enum<Grid::Constraint>("GridLayoutGroupConstraint",
                             {{"Flexible", Grid::Constraint::Flexible},
                              {"FixedColumnCount", Grid::Constraint::FixedColumnCount},
                              {"FixedRowCount", Grid::Constraint::FixedRowCount}});
}

// The row and column groups share their base's fields; the base itself cannot be
// made (its constructor picks the axis), so each registers them.
template <class G>
void RegisterLinearGroup(TypeRegistry& r, std::string name) {
    // Base brings in the padding, the child alignment and Apply, so they are not repeated here.
    // Naming an inherited member through G gives a pointer typed on the class that declares it, so
    // Field has to accept members of G's bases.
    r.Component<G>(std::move(name))
        .template Base<LayoutGroup>()
        .Field("spacing", &G::spacing)
        .Field("childControlWidth", &G::childControlWidth)
        .Field("childControlHeight", &G::childControlHeight)
        .Field("childForceExpandWidth", &G::childForceExpandWidth)
        .Field("childForceExpandHeight", &G::childForceExpandHeight)
        .Field("reverseArrangement", &G::reverseArrangement);
}

void RegisterLayout(TypeRegistry& r) {
    // Canvases() sorts again on each call, so a changed sortingOrder takes effect at the next walk
    // or hit test without any notice being sent.
    r.Component<UiCanvas>("UiCanvas")
        .Field("referenceResolution", &UiCanvas::referenceResolution)
        .Field("matchWidthOrHeight", &UiCanvas::matchWidthOrHeight)
        .Field("sortingOrder", &UiCanvas::sortingOrder);
    // Stretch takes no argument, so an event can call it without supplying a value. The fields
    // have no setter calls of their own here.
    r.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Method("Stretch", &RectTransform::Stretch);
    // Fields only: no method is registered, so this entry gives a wired event nothing to call.
    r.Component<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // The three groups below name this type as their Base, so it stands ahead of them. It is
    // abstract and is registered for what it shares, not to be placed on an object.
    r.Component<LayoutGroup>("LayoutGroup")
        .Field("paddingLeft", &LayoutGroup::paddingLeft)
        .Field("paddingRight", &LayoutGroup::paddingRight)
        .Field("paddingTop", &LayoutGroup::paddingTop)
        .Field("paddingBottom", &LayoutGroup::paddingBottom)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Method("Apply", &LayoutGroup::Apply);
    // Both go through one template, so a field added there reaches the row and the column group
    // together.
    RegisterLinearGroup<HorizontalLayoutGroup>(r, "HorizontalLayoutGroup");
    RegisterLinearGroup<VerticalLayoutGroup>(r, "VerticalLayoutGroup");
    // `spacing` is not among LayoutGroup's fields, so the grid registers its own, as the row and
    // column groups do.
    r.Component<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void RegisterElements(TypeRegistry& r) {
    // The builder is kept in a variable so that the calls below can be added to the same
    // registration.
    auto group = r.Component<CanvasGroup>("CanvasGroup")
                     .Field("alpha", &CanvasGroup::alpha)
                     .Field("interactable", &CanvasGroup::interactable)
                     .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
                     .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // CanvasGroup's values are plain fields, so Call wraps a lambda as the method an event can
    // name; the template argument is the type of the event's argument. The value is stored as
    // given.
    group.template Call<float>("SetAlpha", [](CanvasGroup& g, float a) { g.alpha = a; });
    // Writes only this group's own flag. The walk combines it with the groups above, so the change
    // reaches elements at the next Walk.
    group.template Call<bool>("SetInteractable",
                              [](CanvasGroup& g, bool on) { g.interactable = on; });
    group.template Call<bool>("SetBlocksRaycasts",
                              [](CanvasGroup& g, bool on) { g.blocksRaycasts = on; });

    // `text` and `term` can both be set in data, and DisplayText then prefers the term. An event
    // calling SetText clears the term, which writing the field does not.
    auto text = r.Component<UiText>("UiText")
                    .Field("text", &UiText::text)
                    .Field("term", &UiText::term)
                    .Field("fontSize", &UiText::fontSize)
                    .Field("color", &UiText::color)
                    .Field("alignment", &UiText::alignment)
                    .Field("lineSpacing", &UiText::lineSpacing)
                    .Field("wordWrap", &UiText::wordWrap)
                    .Field("raycastTarget", &UiText::raycastTarget)
                    .Method("SetText", &UiText::SetText);
    // Leaves `text` in place as the fallback: with text "Play", SetTerm("menu.play") shows the
    // translation, and SetTerm("") brings "Play" back.
    text.template Call<std::string>("SetTerm",
                                    [](UiText& t, std::string term) { t.term = std::move(term); });

    // Names marks `sprite` as naming a Sprite asset. The fillAmount field is bound to the member
    // itself, whereas an event's SetFillAmount goes through the method and its clamp.
    r.Component<UiImage>("UiImage")
        .Field("sprite", &UiImage::sprite)
        .Names("asset:Sprite")
        .Field("color", &UiImage::color)
        .Field("imageType", &UiImage::type)  // "type" names the component itself
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("raycastTarget", &UiImage::raycastTarget)
        .Method("SetFillAmount", &UiImage::SetFillAmount)
        .Method("SetSprite", &UiImage::SetSprite);

    // The cast picks the AnimateTo overload that takes one float, the form an event with a single
    // argument can call; a bare member address would not say which overload is meant.
    auto bar = r.Component<UiProgressBar>("UiProgressBar")
                   .Field("value", &UiProgressBar::value)
                   .Field("minValue", &UiProgressBar::minValue)
                   .Field("maxValue", &UiProgressBar::maxValue)
                   .Field("fillImage", &UiProgressBar::fillImage)
                   .Field("fillColor", &UiProgressBar::fillColor)
                   .Field("backgroundColor", &UiProgressBar::backgroundColor)
                   .Field("animationDuration", &UiProgressBar::animationDuration)
                   .Field("realTime", &UiProgressBar::realTime)
                   .Method("SetValue", &UiProgressBar::SetValue)
                   .Method("AnimateTo",
                           static_cast<void (UiProgressBar::*)(float)>(&UiProgressBar::AnimateTo))
                   .Method("SetMaxValue", &UiProgressBar::SetMaxValue);
    // Goes through SetRange with the current maximum, so only the lower end moves: on a bar from 0
    // to 100, SetMinValue(20) calls SetRange(20, 100).
    bar.template Call<float>("SetMinValue",
                             [](UiProgressBar& b, float min) { b.SetRange(min, b.maxValue); });

    // Registering Click lets an event on some other object press this button, just as a call from
    // code would.
    auto button = r.Component<UiButton>("UiButton")
                      .Field("interactable", &UiButton::interactable)
                      .Field("onClick", &UiButton::onClick)
                      .Method("Click", &UiButton::Click);
    // Sets the button's own flag, which is separate from the `interactable` a canvas group hands
    // down to its elements.
    button.template Call<bool>("SetInteractable",
                               [](UiButton& b, bool on) { b.interactable = on; });
}

void RegisterEffects(TypeRegistry& r) {
    // A record, not a component: slices are plain values that live inside a wheel's `slices` and
    // cannot be put on an object. Names applies to `icon`.
    r.Record<PrizeWheelSlice>("PrizeWheelSlice")
        .Field("text", &PrizeWheelSlice::text)
        .Field("icon", &PrizeWheelSlice::icon)
        .Names("asset:Sprite")
        .Field("chance", &PrizeWheelSlice::chance)
        .Field("color", &PrizeWheelSlice::color);
    // Min(0) lets a duration or the minimum turns be 0, but Positive rules out 0 for the speed: at
    // zero turns per second no number of turns would ever be completed.
    r.Record<PrizeWheelSpinSettings>("PrizeWheelSpinSettings")
        .Field("spinUpDuration", &PrizeWheelSpinSettings::spinUpDuration)
        .Min(0)
        .Field("turnsPerSecond", &PrizeWheelSpinSettings::turnsPerSecond)
        .Positive()
        .Field("minimumTurns", &PrizeWheelSpinSettings::minimumTurns)
        .Min(0)
        .Field("slowDownDuration", &PrizeWheelSpinSettings::slowDownDuration)
        .Min(0);
    // The field `spin` and the method `Spin` differ only in case, so the spelling matters in data.
    r.Component<PrizeWheel>("PrizeWheel")
        .Field("slices", &PrizeWheel::slices)
        .Field("spin", &PrizeWheel::spin)
        .Field("realTime", &PrizeWheel::realTime)
        .Field("onSpinEnd", &PrizeWheel::onSpinEnd)
        .Method("Spin", &PrizeWheel::Spin)
        .Method("Generate", &PrizeWheel::Generate)
        .Method("ClearSlices", &PrizeWheel::ClearSlices);
    // Each Min(0) belongs to the field before it, so startScale and popDuration are limited while
    // image and realTime are not.
    r.Component<PosterFx>("PosterFx")
        .Field("image", &PosterFx::image)
        .Field("startScale", &PosterFx::startScale)
        .Min(0)
        .Field("popDuration", &PosterFx::popDuration)
        .Min(0)
        .Field("realTime", &PosterFx::realTime)
        .Method("SetImage", &PosterFx::SetImage);
    // Play picks a state by name, hence NonEmpty. The scale has only a lower limit, so a state may
    // grow its object beyond 1, while alpha is held between 0 and 1.
    r.Record<UiAnimator::State>("UiAnimatorState")
        .Field("name", &UiAnimator::State::name)
        .NonEmpty()
        .Field("scale", &UiAnimator::State::scale)
        .Min(0)
        .Field("alpha", &UiAnimator::State::alpha)
        .Range(0, 1)
        .Field("interactable", &UiAnimator::State::interactable)
        .Field("duration", &UiAnimator::State::duration)
        .Min(0)
        .Field("ease", &UiAnimator::State::ease);
    // Play is overloaded too; the cast chooses the form that takes just the state's name.
    r.Component<UiAnimator>("UiAnimator")
        .Field("states", &UiAnimator::states)
        .Field("canvasGroup", &UiAnimator::canvasGroup)
        .Field("realTime", &UiAnimator::realTime)
        .Method("Play", static_cast<void (UiAnimator::*)(std::string_view)>(&UiAnimator::Play));
}

void RegisterViews(TypeRegistry& r) {
    // SetShown is also the call ViewBinding makes, so an event wired with a bool and a binding
    // take the same path into the popup.
    r.Component<PopupView>("PopupView")
        .Field("popupName", &PopupView::popupName)
        .Field("fadeIn", &PopupView::fadeIn)
        .Field("fadeInDuration", &PopupView::fadeInDuration)
        .Field("fadeOut", &PopupView::fadeOut)
        .Field("fadeOutDuration", &PopupView::fadeOutDuration)
        .Field("realTime", &PopupView::realTime)
        .Field("fadeEase", &PopupView::fadeEase)
        .Field("canvasGroup", &PopupView::canvasGroup)
        .Field("onShown", &PopupView::onShown)
        .Field("onHidden", &PopupView::onHidden)
        .Method("Show", &PopupView::Show)
        .Method("Hide", &PopupView::Hide)
        .Method("SetShown", &PopupView::SetShown);
    // ShowTarget and HideTarget act at once, without showDelay or hideDelay, but a show still has
    // to pass unlessShown and onlyWhileShown.
    r.Component<ViewBinding>("ViewBinding")
        .Field("target", &ViewBinding::target)
        .Field("popupName", &ViewBinding::popupName)
        .Field("showOn", &ViewBinding::showOn)
        .Field("hideOn", &ViewBinding::hideOn)
        .Field("showDelay", &ViewBinding::showDelay)
        .Field("hideDelay", &ViewBinding::hideDelay)
        .Field("realTime", &ViewBinding::realTime)
        .Field("unlessShown", &ViewBinding::unlessShown)
        .Field("onlyWhileShown", &ViewBinding::onlyWhileShown)
        .Method("ShowTarget", &ViewBinding::ShowTarget)
        .Method("HideTarget", &ViewBinding::HideTarget);
}

}  // namespace

// The helpers share no names. A type listed in two of them would count as a double registration
// and throw, so move an entry instead of copying it.
void RegisterUiTypes(TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterLayout(registry);
    RegisterElements(registry);
    RegisterViews(registry);
    RegisterEffects(registry);
}

}  // namespace duel
