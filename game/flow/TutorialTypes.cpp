/*
 * Binds four game types to the asset layer by name: each Field or Method call pairs a text name
 * with a pointer to the member it stands for. The compiler checks the pointer but not the text, so
 * a renamed member needs both halves changed by hand. Two of the types are plain records and two
 * are components.
 */
#include "game/flow/TutorialTypes.h"

#include "game/flow/FullScreenMessage.h"
#include "game/flow/SwingTutorialSettings.h"
#include "game/flow/TutorialView.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace duel {

void RegisterTutorialTypes(TypeRegistry& r) {
    using S = SwingTutorialSettings;
    // Comes ahead of TutorialView, whose settings field has this type. Default values are not
    // repeated here; they are the member initialisers in the struct.
    r.Record<S>("SwingTutorialSettings")
        .Field("farDistance", &S::farDistance)
        .Field("nearDistance", &S::nearDistance)
        .Field("slowTimeScale", &S::slowTimeScale)
        .Field("hitDistance", &S::hitDistance)
        .Field("ringFarDistance", &S::ringFarDistance)
        .Field("ringFarScale", &S::ringFarScale)
        .Field("ringNearScale", &S::ringNearScale)
        .Field("ringFarColor", &S::ringFarColor)
        .Field("ringNearColor", &S::ringNearColor);

    // The on... fields hold the events and the methods fire them: calling ShowSwingingTutorial by
    // name invokes onShowSwingingTutorial.
    r.Component<TutorialView>("TutorialView")
        .Field("swingTutorialAimTarget", &TutorialView::swingTutorialAimTarget)
        .Field("swingTutorialAimTargetRing", &TutorialView::swingTutorialAimTargetRing)
        .Field("onShowSwingingTutorial", &TutorialView::onShowSwingingTutorial)
        .Field("onHideSwingingTutorial", &TutorialView::onHideSwingingTutorial)
        .Field("settings", &TutorialView::settings)
        .Method("ShowSwingingTutorial", &TutorialView::ShowSwingingTutorial)
        .Method("HideSwingingTutorial", &TutorialView::HideSwingingTutorial)
        .Method("SetDistanceToAimTarget", &TutorialView::SetDistanceToAimTarget);

    using A = FullScreenMessageAnimation;
    // singleLineSpacing belongs to this record while MultiLineSpacing is a field of the component
    // below, so the two spacings are set in different places.
    r.Record<A>("FullScreenMessageAnimation")
        .Field("bannerOvershoot", &A::bannerOvershoot)
        .Field("bannerGrowDuration", &A::bannerGrowDuration)
        .Field("bannerSettleAt", &A::bannerSettleAt)
        .Field("bannerSettleDuration", &A::bannerSettleDuration)
        .Field("fadeInDuration", &A::fadeInDuration)
        .Field("fadeOutAt", &A::fadeOutAt)
        .Field("fadeOutDuration", &A::fadeOutDuration)
        .Field("startOffset", &A::startOffset)
        .Field("slideAt", &A::slideAt)
        .Field("slideDuration", &A::slideDuration)
        .Field("slideOvershoot", &A::slideOvershoot)
        .Field("textSettleAt", &A::textSettleAt)
        .Field("textSettleDuration", &A::textSettleDuration)
        .Field("singleLineSpacing", &A::singleLineSpacing);

    using M = FullScreenMessage;
    // The names keep the capitals of the C++ members, animation being the one lower-case field.
    // CanvasGroup is also the name of a type; &M::CanvasGroup picks the member.
    r.Component<M>("FullScreenMessage")
        .Field("CanvasGroup", &M::CanvasGroup)
        .Field("TextParent", &M::TextParent)
        .Field("Text", &M::Text)
        .Field("BackgroundShadow", &M::BackgroundShadow)
        .Field("MinTwoLineTextAnchor", &M::MinTwoLineTextAnchor)
        .Field("MaxTwoLineTextAnchor", &M::MaxTwoLineTextAnchor)
        .Field("BackgroundAnchorRatio", &M::BackgroundAnchorRatio)
        .Field("MultiLineSpacing", &M::MultiLineSpacing)
        .Field("animation", &M::animation)
        .Method("ShowText", &M::ShowText);
}

}  // namespace duel
