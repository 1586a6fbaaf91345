/*
 * Binds the decoration classes to the names data uses for them. Each chain registers one type and
 * pairs strings with member pointers: fields for values that data sets, methods for calls that
 * data can wire up. The strings are what data depends on, so a C++ member can be renamed freely
 * while its string stays the same.
 */
#include "game/universe/UniverseTypes.h"

#include "game/universe/BoolObserver.h"
#include "game/universe/Controls.h"
#include "game/universe/Level_Up_FX.h"
#include "game/universe/Light.h"
#include "game/universe/LightBulbToggle.h"
#include "game/universe/MoveCamera.h"
#include "game/universe/ObjectType.h"
#include "game/universe/OpenSceneManager.h"
#include "game/universe/Rotator.h"
#include "game/universe/Universe.h"
#include "game/universe/UniverseModifier.h"
#include "game/universe/UniverseMovement.h"

namespace duel {

void RegisterUniverseTypes(TypeRegistry& r) {
    // Registered as a record because it is a plain struct, not a Component; it exists as an
    // element of Universe::objectTypes.
    r.Record<ObjectType>("ObjectType")
        .Field("name", &ObjectType::name)
        .Field("transform", &ObjectType::transform)
        .Field("chance", &ObjectType::chance);
    // Universe::speed is left out because Start() overwrites it from speedAlongZ, which is the
    // value for data to set.
    r.Component<Universe>("Universe")
        .Field("objectTypes", &Universe::objectTypes)
        .Field("spawnDistance", &Universe::spawnDistance)
        .Field("gridSize", &Universe::gridSize)
        .Field("originOffset", &Universe::originOffset)
        .Field("generateInitially", &Universe::generateInitially)
        .Field("maxOffset", &Universe::maxOffset)
        .Field("useMinX", &Universe::useMinX)
        .Field("minX", &Universe::minX)
        .Field("useMaxX", &Universe::useMaxX)
        .Field("maxX", &Universe::maxX)
        .Field("useMinY", &Universe::useMinY)
        .Field("minY", &Universe::minY)
        .Field("useMaxY", &Universe::useMaxY)
        .Field("maxY", &Universe::maxY)
        .Field("useMinZ", &Universe::useMinZ)
        .Field("minZ", &Universe::minZ)
        .Field("useMaxZ", &Universe::useMaxZ)
        .Field("maxZ", &Universe::maxZ)
        .Field("endlessAlongX", &Universe::endlessAlongX)
        .Field("endlessAlongY", &Universe::endlessAlongY)
        .Field("endlessAlongZ", &Universe::endlessAlongZ)
        .Field("speedAlongZ", &Universe::speedAlongZ)
        .Field("showHandles", &Universe::showHandles)
        .Field("gridPos", &Universe::gridPos);
    r.Component<UniverseModifier>("UniverseModifier")
        .Field("universe", &UniverseModifier::universe)
        .Method("SetSpeed", &UniverseModifier::SetSpeed);
    // Start() replaces the universe reference with the one found on the same object, so a value
    // from data lasts only until then.
    r.Component<UniverseMovement>("UniverseMovement")
        .Field("universe", &UniverseMovement::universe)
        .Field("obj", &UniverseMovement::obj)
        .Field("speed", &UniverseMovement::speed);
    // The only entry whose string differs from its class name.
    r.Component<Rotator>("Rotate")
        .Field("speed", &Rotator::speed)
        .Field("eulerAngles", &Rotator::eulerAngles);
    // The events are fields, so data fills in what they call; the methods are targets that other
    // events can call.
    r.Component<BoolObserver>("BoolObserver")
        .Field("value", &BoolObserver::value)
        .Field("onBoolTrue", &BoolObserver::onBoolTrue)
        .Field("onBoolFalse", &BoolObserver::onBoolFalse)
        .Method("SetValue", &BoolObserver::SetValue)
        .Method("OnValueChanged", &BoolObserver::OnValueChanged);
    // Toggle() flips value before writing it, so a starting value of false sends true to onLights
    // on the first beat.
    r.Component<LightBulbToggle>("LightBulbToggle")
        .Field("value", &LightBulbToggle::value)
        .Field("onLights", &LightBulbToggle::onLights)
        .Field("offLights", &LightBulbToggle::offLights);
    // Nothing to set: the speed is a constant of the class.
    r.Component<MoveCamera>("MoveCamera");
    r.Component<Controls>("Controls");
    // A Level_Up_FX that refers to this light overwrites its intensity during the fade, so the
    // value from data holds until then.
    r.Component<Light>("Light")
        .Field("intensity", &Light::intensity)
        .Field("color", &Light::color)
        .Field("range", &Light::range);
    // The effect resets fadeStart to kFadeStart when its second part begins, while fadeEnd and
    // fadeTime are used as data gives them. Play can be wired to an event, and onFinish lets data
    // chain something after the effect.
    r.Component<Level_Up_FX>("Level_Up_FX")
        .Field("levelUpFX_A", &Level_Up_FX::levelUpFX_A)
        .Field("levelUpFX_B", &Level_Up_FX::levelUpFX_B)
        .Field("spiralMesh", &Level_Up_FX::spiralMesh)
        .Field("levelup_Light", &Level_Up_FX::levelup_Light)
        .Field("fadeStart", &Level_Up_FX::fadeStart)
        .Field("fadeEnd", &Level_Up_FX::fadeEnd)
        .Field("fadeTime", &Level_Up_FX::fadeTime)
        .Field("spiralMeshRenderer", &Level_Up_FX::spiralMeshRenderer)
        .Field("onFinish", &Level_Up_FX::onFinish)
        .Method("Play", &Level_Up_FX::Play);
    // The scene name is an argument of the call, so one component can serve several buttons.
    r.Component<OpenSceneManager>("OpenSceneManager")
        .Method("OpenScene", &OpenSceneManager::OpenScene);
}

}  // namespace duel
