#pragma once
// Registers the fight's cameras and slow motion (SlowMotionController and its
// settings) and the level's presentation (the stage progress bar and its nodes,
// the countdown and its view) for the asset layer, with their fields and the
// methods data may call.

namespace duel {

class TypeRegistry;
void RegisterFightViewTypes(TypeRegistry& registry);

}  // namespace duel
