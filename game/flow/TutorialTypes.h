#pragma once
// Registers the tutorial's and the full-screen message's types for the asset layer:
// SwingTutorialSettings, TutorialView, FullScreenMessageAnimation, FullScreenMessage.

namespace duel {

class TypeRegistry;
void RegisterTutorialTypes(TypeRegistry& registry);

}  // namespace duel
