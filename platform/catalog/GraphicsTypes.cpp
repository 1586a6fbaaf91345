/*
 * Makes materials, meshes, sprites and the renderers available to data by tying their names to C++
 * types and members. Enums are registered first, then the plain records, then the renderer
 * components, so that a type is known before the ones built on it. The concrete renderers share
 * one abstract base, which carries the material slots. Most members are reached through plain
 * member pointers, while the particle system's playback calls go through small lambdas.
 */
#include "platform/catalog/CatalogCodecs.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/catalog/RegistrationExtras.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"

namespace duel {

namespace {

void RegisterGraphicsEnums(TypeRegistry& r) {
    // These tables are written by hand: an enumerator added in C++ cannot be named in data until
    // it has a pair here.
    r.Enum<ShaderKind>("ShaderKind", {{"Toon", ShaderKind::Toon},
                                      {"Unlit", ShaderKind::Unlit},
                                      {"TransparentUnlit", ShaderKind::TransparentUnlit},
                                      {"Additive", ShaderKind::Additive},
                                      {"Dummy", ShaderKind::Dummy}});
    r.Enum<PrimitiveShape>("PrimitiveShape", {{"Box", PrimitiveShape::Box},
                                              {"Sphere", PrimitiveShape::Sphere},
                                              {"Cylinder", PrimitiveShape::Cylinder},
                                              {"Capsule", PrimitiveShape::Capsule}});
    // Nested enums carry their owner's name in front, so this one is SpriteShape, apart from
    // PrimitiveShape and ParticleEmitterShape.
    r.Enum<Sprite::Shape>("SpriteShape", {{"Square", Sprite::Shape::Square},
                                          {"Circle", Sprite::Shape::Circle},
                                          {"Triangle", Sprite::Shape::Triangle},
                                          {"Diamond", Sprite::Shape::Diamond},
                                          {"Star", Sprite::Shape::Star},
                                          {"Heart", Sprite::Shape::Heart},
                                          {"Ring", Sprite::Shape::Ring}});
    using PS = ParticleSystem;
    r.Enum<PS::EmissionKind>(
        "ParticleEmissionKind",
        {{"Burst", PS::EmissionKind::Burst}, {"Continuous", PS::EmissionKind::Continuous}});
    // Sphere is also a PrimitiveShape name. The two do not clash, because the C++ type of the
    // field being read decides which enum its text is looked up in.
    r.Enum<PS::EmitterShape>("ParticleEmitterShape", {{"Cone", PS::EmitterShape::Cone},
                                                      {"Sphere", PS::EmitterShape::Sphere}});
    r.Enum<PS::SimulationSpace>("ParticleSimulationSpace", {{"Local", PS::SimulationSpace::Local},
                                                            {"World", PS::SimulationSpace::World}});
    r.Enum<PS::StopBehavior>("ParticleStopBehavior",
                             {{"StopEmitting", PS::StopBehavior::StopEmitting},
                              {"StopEmittingAndClear", PS::StopBehavior::StopEmittingAndClear}});
}

void RegisterGraphicsRecords(TypeRegistry& r) {
    r.Record<MaterialFloat>("MaterialFloat")
        .Field("name", &MaterialFloat::name)
        .Field("value", &MaterialFloat::value);
    r.Record<MaterialColor>("MaterialColor")
        .Field("name", &MaterialColor::name)
        .Field("value", &MaterialColor::value);
    // The string is the name in data and the pointer is the member. A member can be renamed in C++
    // without touching any asset, but changing a string breaks each material that writes it.
    r.Record<Material>("Material")
        .Field("name", &Material::name)
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("shadowColor", &Material::shadowColor)
        .Field("rampSmooth", &Material::rampSmooth)
        .Field("tintColor", &Material::tintColor)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors);

    // Positive() constrains the field named just before it, here size. Keep the two together: a
    // field inserted between them would take over the constraint and leave size without one.
    r.Record<MeshPrimitive>("MeshPrimitive")
        .Field("shape", &MeshPrimitive::shape)
        .Field("position", &MeshPrimitive::position)
        .Field("rotation", &MeshPrimitive::rotation)
        .Field("size", &MeshPrimitive::size)
        .Positive()
        .Field("bone", &MeshPrimitive::bone)
        .Field("materialIndex", &MeshPrimitive::materialIndex);
    // Registered after MeshPrimitive, which its primitives are made of. The built-in unit meshes,
    // such as asset:meshes/box, are data assets of this type, so a change to these names affects
    // them as well.
    r.Record<Mesh>("Mesh").Field("name", &Mesh::name).Field("primitives", &Mesh::primitives);

    r.Record<Sprite>("Sprite")
        .Field("name", &Sprite::name)
        .Field("color", &Sprite::color)
        .Field("shape", &Sprite::shape)
        .Field("glyph", &Sprite::glyph)
        .Field("pixels", &Sprite::pixels)
        .Field("palette", &Sprite::palette);

    r.Record<ParticleRange>("ParticleRange")
        .Field("min", &ParticleRange::min)
        .Field("max", &ParticleRange::max);
}

// Registers Renderer before the components that name it as their Base. They get sharedMaterials
// through that base, which is why none of them lists the field again; a new renderer needs the
// same Base<Renderer>() call to have material slots in data.
void RegisterRenderers(TypeRegistry& r) {
    // Abstract: its slots are every renderer's, and Ref<Renderer> fields can name any of them.
    r.Component<Renderer>("Renderer").Field("sharedMaterials", &Renderer::sharedMaterials);

    r.Component<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Field("sharedMesh", &MeshRenderer::sharedMesh);

    r.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Method("RebindBones", &SkinnedMeshRenderer::RebindBones);

    // Min(0) follows each width because it applies only to the field before it. Unlike Positive(),
    // it admits zero, so a line with startWidth 0.2 and endWidth 0 may taper to a point, while a
    // width of -0.1 is out of range.
    r.Component<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Min(0)
        .Field("endWidth", &LineRenderer::endWidth)
        .Min(0)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Method("SetPositionCount", &LineRenderer::SetPositionCount);

    // The size must be positive, so a sprite is mirrored with flipX and flipY and not with a
    // negative size.
    r.Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Positive()
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);

    using PS = ParticleSystem;
    // The builder is kept in a variable because the playback calls are added to it in separate
    // statements after the chain of fields.
    auto particles = r.Component<PS>("ParticleSystem");
    particles.Base<Renderer>()
        .Field("duration", &PS::duration)
        .Field("loop", &PS::loop)
        .Field("playOnAwake", &PS::playOnAwake)
        .Field("maxParticles", &PS::maxParticles)
        .Field("emission", &PS::emission)
        .Field("burstCount", &PS::burstCount)
        .Field("rateOverTime", &PS::rateOverTime)
        .Field("startLifetime", &PS::startLifetime)
        .Field("startSpeed", &PS::startSpeed)
        .Field("startSize", &PS::startSize)
        .Field("startColor", &PS::startColor)
        .Field("endColor", &PS::endColor)
        .Field("endSizeScale", &PS::endSizeScale)
        .Field("gravityModifier", &PS::gravityModifier)
        .Field("shape", &PS::shape)
        .Field("coneAngle", &PS::coneAngle)
        .Field("radius", &PS::radius)
        .Field("simulationSpace", &PS::simulationSpace)
        .Field("useUnscaledTime", &PS::useUnscaledTime)
        .Field("randomSeed", &PS::randomSeed)
        .Method("Emit", &PS::Emit);
    // Without an argument as the engine's calls read in data: children included, Stop
    // leaving the live particles to die out; with a bool, whether the children join.
    particles.Call("Play", [](PS& p) { p.Play(); });
    // Shares its name with the call above and differs by its argument: Play with no argument
    // includes the children, Play with false leaves them out. Lambdas are used because a pointer
    // to a member function carries no default arguments.
    particles.template Call<bool>("Play", [](PS& p, bool withChildren) { p.Play(withChildren); });
    // Neither form of Stop passes a StopBehavior, so particles already alive live out their time.
    // Data that wants them gone at once has to call Clear as well.
    particles.Call("Stop", [](PS& p) { p.Stop(); });
    particles.template Call<bool>("Stop", [](PS& p, bool withChildren) { p.Stop(withChildren); });
    particles.Call("Clear", [](PS& p) { p.Clear(); });
    particles.template Call<bool>("Clear", [](PS& p, bool withChildren) { p.Clear(withChildren); });
}

}  // namespace

// Call once per registry: a second call throws std::logic_error at the first name it registers
// again. Keep the order of the three steps, since records have fields of the enum types and
// renderers have fields that refer to the records.
void RegisterGraphicsTypes(TypeRegistry& registry) {
    RegisterGraphicsEnums(registry);
    RegisterGraphicsRecords(registry);
    RegisterRenderers(registry);
}

}  // namespace duel
