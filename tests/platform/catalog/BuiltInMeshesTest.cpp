// The built-in unit meshes as the shipped data assets assets/data/meshes/ give
// them: the same shapes as Mesh::FindBuiltIn, so data and code draw alike.

#include <cctype>
#include <cstdlib>

#include "platform/core/World.h"
#include "platform/graphics/Mesh.h"
#include "tests/platform/catalog/CatalogTestSupport.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel::test {
namespace {

TEST(BuiltInMeshes, TheShippedMeshAssetsAreTheBuiltInMeshes) {
    // Only the mesh files: the rest of the shipped data needs the game's types.
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::copy(test::ShippedAssets() / "data" / "meshes", dir / "data" / "meshes");
    World world;
    auto& db = world.Get<AssetDatabase>();
    const LoadReport report = db.Load({dir.path(), MakeRegistry(nullptr)});
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());

    for (std::string name : {"Box", "Sphere", "Capsule", "Cylinder"}) {
        SCOPED_TRACE(name);
        std::string id = "meshes/" + name;
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const Mesh* asset = db.Get<Mesh>(id);
        const Mesh* builtIn = Mesh::FindBuiltIn(name);
        ASSERT_NE(asset, nullptr);
        ASSERT_NE(builtIn, nullptr);
        EXPECT_EQ(asset->name, builtIn->name);
        ASSERT_EQ(asset->primitives.size(), builtIn->primitives.size());
        for (std::size_t i = 0; i < asset->primitives.size(); ++i) {
            const MeshPrimitive& a = asset->primitives[i];
            const MeshPrimitive& b = builtIn->primitives[i];
            EXPECT_EQ(a.shape, b.shape);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.position, b.position);
            EXPECT_EQ(a.rotation, b.rotation);
            EXPECT_EQ(a.bone, b.bone);
            EXPECT_EQ(a.materialIndex, b.materialIndex);
        }
    }
    EXPECT_EQ(db.GetAll<Mesh>().size(), 4u);
}

}  // namespace
}  // namespace duel::test
