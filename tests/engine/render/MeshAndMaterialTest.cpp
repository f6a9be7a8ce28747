/*
 * Checks the built-in and composed meshes, and how renderers share, copy and reload materials.
 * Meshes and materials are looked up by name in static libraries, and the tests compare pointers
 * to tell a shared object from a copy. A renderer starts on the shared material, moves to an
 * instance of its own when it is recoloured, and leaves that instance when another shared material
 * is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Color;
using Engine::MeshLibrary;
using Engine::MeshRenderer;
using Engine::SceneObject;

// A primitive's library name, also used as the test name, with the corners of its expected
// bounding box.
struct BoundsCase {
    const char* Name;
    glm::vec3 Min;
    glm::vec3 Max;
};

class PrimitiveBoundsTest : public FrontierTest::RenderTest,
                            public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(PrimitiveBoundsTest, HasTheDocumentedSize) {
    const BoundsCase& c = GetParam();
    const auto mesh = MeshLibrary::Get(c.Name);
    // These two stop the test at once, since the later checks read through the mesh and would
    // prove nothing on an empty index list.
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->Indices().empty());
    // Three indices make a triangle, so a remainder would mean an incomplete one.
    EXPECT_EQ(mesh->Indices().size() % 3, 0u);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->BoundsMin()[axis], c.Min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh->BoundsMax()[axis], c.Max[axis], 1e-4f) << "axis " << axis;
    }
    // An index at or past the vertex count would make drawing read outside the vertex data.
    for (uint32_t index : mesh->Indices()) {
        ASSERT_LT(index, mesh->Vertices().size());
    }
}

// Sizes differ by shape: Cylinder and Capsule are 2 high and 1 wide, Plane is 10 by 10 and Quad 1
// by 1. The two flat shapes have no thickness, on y for Plane and on z for Quad.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveBoundsTest,
                         ::testing::Values(BoundsCase{"Box", glm::vec3(-0.5f), glm::vec3(0.5f)},
                                           BoundsCase{"Sphere", glm::vec3(-0.5f), glm::vec3(0.5f)},
                                           BoundsCase{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           BoundsCase{"Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           BoundsCase{"Cone", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                           BoundsCase{"Plane", {-5, 0, -5}, {5, 0, 5}},
                                           BoundsCase{"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

class MeshLibraryTest : public FrontierTest::RenderTest {};

TEST_F(MeshLibraryTest, ComposedMeshPlacesAndTintsItsParts) {
    // Each part gives a mesh name, position, rotation, scale and tint. The box centred at y 0.5
    // spans 0 to 1 and the cone at 1.5 spans 1 to 2, so the tower is 2 high. The cone's x scale of
    // 2 widens it to 1 on either side.
    const auto tower =
        MeshLibrary::Compose("Tower", {{"Box", {0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, Color(1, 0, 0)},
                                       {"Cone", {0, 1.5f, 0}, {0, 0, 0}, {2, 1, 2}, Color(0, 0, 1)}});
    const auto box = MeshLibrary::Get("Box");
    ASSERT_EQ(tower->Vertices().size(), box->Vertices().size() + MeshLibrary::Get("Cone")->Vertices().size());
    EXPECT_NEAR(tower->BoundsMin().y, 0.0f, 1e-4f);
    EXPECT_NEAR(tower->BoundsMax().y, 2.0f, 1e-4f);
    EXPECT_NEAR(tower->BoundsMax().x, 1.0f, 1e-4f);
    // Parts are appended in the order listed, so the first vertex belongs to the box and the last
    // to the cone.
    EXPECT_EQ(tower->Vertices().front().Tint, Color(1, 0, 0));
    EXPECT_EQ(tower->Vertices().back().Tint, Color(0, 0, 1));
    // Composing also registers the mesh, so a lookup by name returns the same object.
    EXPECT_EQ(MeshLibrary::Get("Tower"), tower);
}

TEST_F(MeshLibraryTest, UnknownNameIsNullAndWarnedOnce) {
    Engine::LogCapture capture;
    EXPECT_EQ(MeshLibrary::Get("Spaceship"), nullptr);
    // The second lookup fails in the same way but adds no warning, so a name missing in every
    // frame would not flood the log.
    EXPECT_EQ(MeshLibrary::Get("Spaceship"), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
}

class MaterialTest : public FrontierTest::RenderTest {
protected:
    // Gives each call a new object, while the material comes from the library by name. Two calls
    // with one name therefore share a single material.
    MeshRenderer* Renderer(const std::string& material) {
        auto* renderer = SceneObject::Create("Crate")->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Engine::Materials::Get(material));
        return renderer;
    }
};

TEST_F(MaterialTest, SharedMaterialRecoloursEveryUserButAnInstanceIsOwn) {
    MeshRenderer* a = Renderer("Ground");
    MeshRenderer* b = Renderer("Ground");
    a->SharedMaterial()->SetColor(Color(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color(0.2f, 0.3f, 0.4f));

    // Colouring through the renderer, not through its material, is what splits it off from the
    // other users.
    a->SetColor(Color(1, 0, 0));
    EXPECT_EQ(a->SharedMaterial()->GetColor(), Color(1, 0, 0)) << "the renderer now draws its instance";
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(a->Material()->Name(), "Ground (Instance)");
    EXPECT_EQ(a->Material(), a->Material()) << "one instance per renderer";
}

TEST_F(MaterialTest, SwappingTheSharedMaterialDropsTheInstance) {
    MeshRenderer* renderer = Renderer("Ground");
    renderer->SetColor(Color(1, 0, 0));
    renderer->SetSharedMaterial(Engine::Materials::Get("Night"));
    // After the swap the renderer returns the library's own object, not the red instance or a
    // fresh copy.
    EXPECT_EQ(renderer->SharedMaterial(), Engine::Materials::Get("Night"));
}

TEST_F(MaterialTest, NamesReadFromATemplateOntoADrawnRendererAreFollowed) {
    MeshRenderer* renderer = Renderer("Ground");
    // Asking for the mesh and material first makes the renderer resolve its starting names, so the
    // read below has to replace results already in use.
    ASSERT_EQ(renderer->GetMesh()->Name(), "Box");
    ASSERT_EQ(renderer->SharedMaterial(), Engine::Materials::Get("Ground"));
    // The registered reader fills the renderer from JSON, without the test calling
    // SetSharedMaterial or any other setter.
    Engine::TypeRegistry::Find(typeid(MeshRenderer))
        ->Read(Engine::Json{{"_mesh", "Sphere"}, {"_material", "Night"}}, *renderer);
    EXPECT_EQ(renderer->GetMesh()->Name(), "Sphere");
    EXPECT_EQ(renderer->SharedMaterial(), Engine::Materials::Get("Night"));
}

TEST_F(MaterialTest, ColoursComeFromTheMaterialsAsset) {
    const auto folder = std::filesystem::temp_directory_path() / "frontier_materials_test";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the asset is complete before any
    // material is looked up.
    std::ofstream(folder / "Materials.json")
        << R"({"Grass": {"color": {"r": 0.1, "g": 0.8, "b": 0.2, "a": 1}, "unlit": true}})";
    const auto previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(folder);
    // Drops materials loaded under the earlier root, so the lookups below use the new asset. Both
    // must come before the root is put back.
    Engine::Materials::Reset();
    const auto grass = Engine::Materials::Get("Grass");
    const auto other = Engine::Materials::Get("Unlisted");
    Engine::Resources::SetRoot(previous);
    EXPECT_EQ(grass->GetColor(), Color(0.1f, 0.8f, 0.2f, 1));
    EXPECT_TRUE(grass->Unlit());
    // A name the asset does not list still gives a usable material, in white, and not null.
    EXPECT_EQ(other->GetColor(), Color::White());
    std::filesystem::remove_all(folder);
}

}  // namespace
