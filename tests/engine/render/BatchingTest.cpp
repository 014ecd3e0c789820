/*
 * Checks what the renderer hands to its backend for small scenes: how meshes are grouped into draw
 * calls, in which order they come, when textures are uploaded and where 2D lists are drawn. A test
 * fills the scene of the fixture's own engine and calls Draw, which updates the scene and renders
 * one frame. The recording backend copies each pass as it arrives, and the test compares those
 * copies and the frame's statistics with what it expects. Passes are dropped when a new frame
 * begins, while texture uploads pile up over all frames.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureRegistry.h"

using namespace engine;

namespace {

// Records what the renderer hands over, in order.
class RecordingBackend : public NullRenderBackend {
  public:
    struct Pass {
        PassInfo info;
        std::vector<MeshBatch> batches;
        // Instances of all batches one after another, in the order drawn, so a batch's
        // firstInstance is no index into this vector.
        std::vector<InstanceData> instances;
    };
    std::vector<Pass> passes;
    // Not cleared by BeginFrame, so a test sees the uploads of all its frames in order.
    std::vector<int> uploads;
    int overlayLists = 0;
    bool inOverlay = false;

    void BeginFrame(int, int) override {
        passes.clear();
        inOverlay = false;
        overlayLists = 0;
    }
    void UploadTexture(int id, const Image&, bool) override { uploads.push_back(id); }
    bool NeedsTexturePixels() const override { return true; }
    void BeginPass(const PassInfo& info) override { passes.push_back({info, {}, {}}); }
    // The spans don't own their data, so everything needed later is copied. A batch with
    // firstInstance 3 and instanceCount 2 appends instances 3 and 4. Needs a pass begun before it,
    // as passes.back() on an empty vector is undefined.
    void DrawMeshes(std::span<const InstanceData> instances,
                    std::span<const MeshBatch> batches) override {
        for (const MeshBatch& batch : batches) {
            passes.back().batches.push_back(batch);
            for (std::uint32_t i = 0; i < batch.instanceCount; ++i)
                passes.back().instances.push_back(instances[batch.firstInstance + i]);
        }
    }
    // Counts only the lists that arrive after BeginOverlay; those drawn inside a camera's pass add
    // nothing.
    void DrawList(const DrawList2D&) override { overlayLists += inOverlay ? 1 : 0; }
    void BeginOverlay() override { inOverlay = true; }
};

class BatchingTest : public ::testing::Test {
  protected:
    BatchingTest() {
        Screen::Set(750, 1624);
        auto backend = std::make_unique<RecordingBackend>();
        // The raw pointer has to be taken before the move, which leaves backend empty.
        recorder_ = backend.get();
        renderer_ = std::make_unique<Renderer>(std::move(backend));
    }

    // An orthographic size of 50 is half the view's height. At 750 by 1624 the view reaches about
    // 23 units to either side, which decides what the tests can place inside it.
    Camera* AddCamera(const Vec3& position, const Vec3& target, std::uint32_t mask = 0xffffffffu) {
        Node* node = GetScene().CreateNode("camera");
        node->SetLocalPosition(position);
        node->LookAt(target);
        auto* camera = node->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 50;
        camera->cullingMask = mask;
        return camera;
    }

    MeshRenderer* AddMesh(MeshKind kind, const Vec3& position, const Vec4& color = Vec4(1.0f),
                          bool transparent = false, int layer = 0) {
        Node* node = GetScene().CreateNode("mesh");
        node->SetLocalPosition(position);
        node->SetLayer(layer);
        MeshShape shape;
        shape.kind = kind;
        Material material;
        material.color = color;
        material.state.transparent = transparent;
        return node->AddComponent<MeshRenderer>(shape, material);
    }

    const RenderStats& Draw() {
        GetScene().Update();  // enables what was added
        renderer_->RenderFrame();
        return renderer_->LastFrame();
    }

    Scene& GetScene() { return engine_.GetScene(); }

    Engine engine_{EngineConfig{}};  // an engine of its own: no files, the null backend
    // Points to the backend owned by renderer_, so it is valid only as long as that renderer
    // lives.
    RecordingBackend* recorder_;
    // Declared after engine_, so it is destroyed before the engine whose scene it draws.
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

TEST_F(BatchingTest, DrawCallsFollowMeshesAndMaterialsNotObjects) {
    AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0));
    const MeshKind kinds[] = {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Wedge};
    int triangles = 0;
    for (MeshKind kind : kinds) {
        MeshShape shape;
        shape.kind = kind;
        Vec3 scale;
        // Adds up one mesh of each kind. Every kind is used objects / 4 times, so 400 objects give
        // 100 times this sum.
        triangles += MeshLibrary::Get(MeshLibrary::ForShape(shape, scale)).TriangleCount();
    }
    for (int objects : {8, 400}) {
        for (int i = 0; i < objects; ++i) {
            // Every object its own colour: colours travel per instance and never split a batch.
            Vec4 color(static_cast<float>(i) / objects, 0.5f, 0.5f, 1.0f);
            // Rows of 20 fill x and z from -10 to 9, inside the view. Index 1 of the four kinds is
            // the sphere, so i % 8 == 1 makes every second sphere transparent: i = 1 is, i = 5
            // isn't. Opaque spheres remain, which keeps the opaque batches at four.
            AddMesh(kinds[i % 4],
                    Vec3(static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) - 10),
                    color, i % 8 == 1);
        }
        const RenderStats& stats = Draw();
        EXPECT_EQ(stats.instances, objects) << objects;
        EXPECT_EQ(stats.triangles, static_cast<long long>(triangles) * objects / 4) << objects;
        EXPECT_EQ(stats.passes, 1);
        // Four meshes opaque, and the transparent spheres: back to front, but next to each other
        // in depth order, so one call.
        EXPECT_EQ(stats.drawCalls, 5) << objects;
        // The next round counts only its own objects, so these must be gone first; the update
        // finishes the destruction.
        for (auto* renderer : GetScene().FindComponents<MeshRenderer>())
            renderer->GetNode().Destroy();
        GetScene().Update();
    }
}

TEST_F(BatchingTest, InstancesKeepTheirOwnTransformAndColour) {
    AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0));
    AddMesh(MeshKind::Box, Vec3(1, 2, 3), Vec4(1, 0, 0, 1));
    AddMesh(MeshKind::Box, Vec3(-4, 0, 6), Vec4(0, 1, 0, 1))
        ->GetNode()
        .SetLocalScale(Vec3(2, 3, 4));
    Draw();
    ASSERT_EQ(recorder_->passes.size(), 1u);
    const auto& pass = recorder_->passes[0];
    ASSERT_EQ(pass.batches.size(), 1u);
    ASSERT_EQ(pass.instances.size(), 2u);
    // glm matrices are stored by column: column 3 holds the translation, and column 1 is the
    // transformed y axis, whose length is the y scale, here 3 from (2, 3, 4).
    EXPECT_EQ(Vec3(pass.instances[0].model[3]), Vec3(1, 2, 3));
    EXPECT_EQ(pass.instances[0].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(Vec3(pass.instances[1].model[3]), Vec3(-4, 0, 6));
    EXPECT_EQ(glm::length(Vec3(pass.instances[1].model[1])), 3.0f);
    EXPECT_EQ(pass.instances[1].color, Vec4(0, 1, 0, 1));
}

TEST_F(BatchingTest, EachCameraDrawsItsLayersAndWhatItCanSee) {
    AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0), 1u << 0);
    // The greater depth draws this camera second. Clearing depth alone keeps the colours of the
    // first pass beneath it.
    Camera* overlay = AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0), 1u << 5);
    overlay->depth = 1;
    overlay->clearFlags = Camera::ClearFlags::Depth;
    AddMesh(MeshKind::Box, Vec3(0, 0, 0));
    AddMesh(MeshKind::Sphere, Vec3(2, 0, 0));
    AddMesh(MeshKind::Cone, Vec3(0, 0, 0), Vec4(1.0f), false, 5);
    AddMesh(MeshKind::Box, Vec3(5000, 0, 0));                     // far outside every view
    AddMesh(MeshKind::Box, Vec3(0, 0, 0), Vec4(1.0f), false, 7);  // a layer nobody draws
    MeshRenderer* hidden = AddMesh(MeshKind::Box, Vec3(1, 0, 0));
    hidden->GetNode().SetActive(false);
    MeshRenderer* disabled = AddMesh(MeshKind::Box, Vec3(1, 0, 0));
    disabled->SetEnabled(false);

    const RenderStats& stats = Draw();
    // Seven meshes are made; the inactive and the disabled one aren't submitted, which leaves
    // five. The far box and the one on layer 7 are then drawn by no camera, so three instances
    // remain: box and sphere in the first pass, the cone in the second.
    EXPECT_EQ(stats.submitted, 5);
    EXPECT_EQ(stats.passes, 2);
    EXPECT_EQ(stats.instances, 3);
    EXPECT_EQ(stats.drawCalls, 3);
    ASSERT_EQ(recorder_->passes.size(), 2u);
    EXPECT_EQ(recorder_->passes[0].batches.size(), 2u);
    EXPECT_TRUE(recorder_->passes[0].info.clearColor);
    ASSERT_EQ(recorder_->passes[1].batches.size(), 1u);
    EXPECT_FALSE(recorder_->passes[1].info.clearColor);
    EXPECT_TRUE(recorder_->passes[1].info.clearDepth);
}

TEST_F(BatchingTest, TransparentMeshesGoBackToFrontAfterTheOpaqueOnes) {
    AddCamera(Vec3(0, 0, -50), Vec3(0, 0, 0));
    // Alternating meshes in depth: each needs its own call to keep the order right; two of the
    // same mesh next to each other in depth share one.
    AddMesh(MeshKind::Plane, Vec3(0, 0, 10), Vec4(1, 0, 0, 0.5f), true);
    AddMesh(MeshKind::Sphere, Vec3(0, 0, 15), Vec4(0, 1, 0, 0.5f), true);
    AddMesh(MeshKind::Plane, Vec3(0, 0, 20), Vec4(0, 0, 1, 0.5f), true);
    AddMesh(MeshKind::Plane, Vec3(0, 0, 0), Vec4(1, 1, 0, 0.5f), true);
    AddMesh(MeshKind::Box, Vec3(0, 0, 40));
    // The camera looks along +z, so a larger z is farther away. Expected batches are the opaque
    // box, the plane at 20, the sphere at 15, and the planes at 10 and 0 together.
    Draw();
    const auto& pass = recorder_->passes.at(0);
    ASSERT_EQ(pass.batches.size(), 4u);
    EXPECT_FALSE(pass.batches[0].state.transparent);
    std::vector<float> depths;
    // Starts at 1 because instance 0 is the opaque box. It is the farthest of all at z = 40, yet
    // it comes first, since opaque meshes aren't part of the back to front order.
    for (size_t i = 1; i < pass.instances.size(); ++i)
        depths.push_back(pass.instances[i].model[3].z);
    EXPECT_EQ(depths, (std::vector<float>{20, 15, 10, 0}));
    EXPECT_EQ(pass.batches[3].instanceCount, 2u);
}

TEST_F(BatchingTest, TexturesUploadOnceForEachChange) {
    // The registry is static, so leftovers of another test would show up among the uploads. No
    // camera is added here: uploading doesn't depend on a pass being drawn.
    TextureRegistry::Reset();
    int a = TextureRegistry::Create(Image(4, 4));
    int b = TextureRegistry::Create(Image(2, 2));
    Draw();
    EXPECT_EQ(recorder_->uploads, (std::vector<int>{a, b}));
    Draw();
    EXPECT_EQ(recorder_->uploads.size(), 2u) << "nothing changed";
    TextureRegistry::MarkChanged(b);
    Draw();
    EXPECT_EQ(recorder_->uploads, (std::vector<int>{a, b, b}));

    // A fresh registry reuses the ids for other images: they upload again.
    TextureRegistry::Reset();
    int fresh = TextureRegistry::Create(Image(8, 8));
    Draw();
    EXPECT_EQ(recorder_->uploads, (std::vector<int>{a, b, b, fresh}));
    TextureRegistry::Reset();
}

// Pixels painted on their first read are painted for a backend that shows them and never for
// one that draws nothing.
TEST_F(BatchingTest, OnlyABackendThatShowsTexturesReadsTheirPixels) {
    TextureRegistry::Reset();
    int lazy = TextureRegistry::Create(2, 2, [] { return Image(2, 2); });
    // A temporary renderer draws one frame without reading pixels, so the function given to Create
    // hasn't run when Painted is checked. The same texture is then painted by the recorder's
    // frame.
    Renderer(std::make_unique<NullRenderBackend>()).RenderFrame();
    EXPECT_FALSE(TextureRegistry::Painted(lazy));
    Draw();
    EXPECT_TRUE(TextureRegistry::Painted(lazy));
    EXPECT_EQ(recorder_->uploads, std::vector<int>{lazy});
    TextureRegistry::Reset();
}

TEST_F(BatchingTest, WorldListsDrawInEachPassAndOverlayListsAfterAll) {
    AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0), 1u << 0);
    AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0), 1u << 5)->depth = 1;
    DrawList2D worldList, overlayList;
    Vec3 corners[4] = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)};
    Vec2 uvs[4] = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    // One quad in the world list, and two in the overlay list whose textures 0 and 3 differ and so
    // need a command each. That makes three commands and six triangles, though the overlay arrives
    // as a single list.
    worldList.AddQuad(corners, uvs, Vec4(1.0f), 0);
    overlayList.AddQuad(corners, uvs, Vec4(1.0f), 0);
    overlayList.AddQuad(corners, uvs, Vec4(1.0f), 3);
    std::vector<std::uint32_t> masksAsked;
    // Called once per pass with that camera's mask. Only the mask with bit 5 gets the list, so the
    // first camera draws none.
    int world = DrawListSources::AddWorldCollector(
        [&](const Mat4&, std::uint32_t mask, std::vector<const DrawList2D*>& out) {
            masksAsked.push_back(mask);
            if (mask & (1u << 5)) out.push_back(&worldList);
        });
    int overlay = DrawListSources::AddOverlayCollector(
        [&](std::vector<const DrawList2D*>& out) { out.push_back(&overlayList); });

    const RenderStats& stats = Draw();
    EXPECT_EQ(masksAsked, (std::vector<std::uint32_t>{1u << 0, 1u << 5}));
    EXPECT_EQ(stats.listCommands, 3);  // one in the second camera, two in the overlay
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.triangles, 6);
    EXPECT_EQ(recorder_->overlayLists, 1);
    // Both collectors refer to local variables of this test, so they have to be removed before
    // those go out of scope.
    DrawListSources::Remove(world);
    DrawListSources::Remove(overlay);
}

// Frame after frame of random changes, the renderer that keeps its passes hands the backend
// exactly what a renderer building every pass afresh does; and now and then, what it would draw
// once every mesh renderer wrote its slot again (no change went unheard).
TEST_F(BatchingTest, PatchedPassesDrawWhatFreshOnesDo) {
    Camera* main = AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0));
    AddCamera(Vec3(0, 50, -50), Vec3(0, 0, 0), 1u << 1)->depth = 1;
    // A fixed seed makes a failing frame come up again on the next run.
    std::mt19937 random(7);
    auto pick = [&](int count) {
        return static_cast<int>(random() % static_cast<unsigned>(count));
    };
    // Whole numbers from -70 to 69 on both axes. This is far wider than the view, so meshes start
    // and land on both sides of its edges.
    auto place = [&] {
        return Vec3(static_cast<float>(pick(140) - 70), 0, static_cast<float>(pick(140) - 70));
    };
    const MeshKind kinds[] = {MeshKind::Box, MeshKind::Sphere, MeshKind::Plane};
    std::vector<Node*> groups;
    for (int g = 0; g < 4; ++g)
        groups.push_back(GetScene().CreateNode("group"));
    std::vector<MeshRenderer*> meshes;
    for (int i = 0; i < 60; ++i) {
        // Every fifth mesh starts transparent and every seventh on layer 1, which both cameras
        // draw; layer 0 is seen by the main camera only.
        MeshRenderer* mesh = AddMesh(kinds[i % 3], place(), Vec4(1.0f), i % 5 == 0, i % 7 == 0);
        // Some ride on the one before, so that moves reach meshes below moved meshes.
        Node* parent =
            i % 3 == 2 ? &meshes.back()->GetNode() : groups[static_cast<std::size_t>(i % 4)];
        mesh->GetNode().SetParent(parent);
        meshes.push_back(mesh);
    }
    int built = 0, passes = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Zero to three changes a frame. Frames without a change matter too: kept passes must then
        // come out the same as before.
        for (int change = pick(4); change > 0; --change) {
            MeshRenderer* mesh = meshes[static_cast<std::size_t>(pick(60))];
            switch (pick(9)) {
                case 0:
                    mesh->GetNode().SetPosition(place());
                    break;
                case 1:
                    // Far out of every view, so the mesh has to leave the passes it was in.
                    mesh->GetNode().SetPosition(Vec3(5000, 0, 0));
                    break;
                case 2:
                    mesh->SetEnabled(!mesh->Enabled());
                    break;
                case 3:
                    mesh->SetColor(Vec4(0.1f * static_cast<float>(pick(10)), 0.5f, 0.5f, 1));
                    break;
                case 4: {
                    Material material = mesh->GetMaterial();
                    material.state.transparent = !material.state.transparent;
                    mesh->SetMaterial(material);
                    break;
                }
                case 5:
                    mesh->GetNode().SetLayer(pick(2));
                    break;
                case 6:
                    groups[static_cast<std::size_t>(pick(4))]->SetLocalPosition(place() * 0.1f);
                    break;
                case 7:
                    // On in two of three draws, so that groups switched off tend to come back and
                    // the scene doesn't empty out.
                    groups[static_cast<std::size_t>(pick(4))]->SetActive(pick(3) != 0);
                    break;
                default:
                    // The remaining value, 8. A mesh that rode on another one leaves it here, and
                    // whatever rides on the moved mesh goes along to the new group.
                    mesh->GetNode().SetParent(groups[static_cast<std::size_t>(pick(4))]);
            }
        }
        // Now and then the view jumps; for a while it shakes a little every frame, so that
        // meshes at its edges come into it and leave it.
        if (frame % 50 == 49) main->GetNode().SetLocalPosition(Vec3(0, 50, -50) + place() * 0.1f);
        if (frame % 100 < 30)
            main->GetNode().SetLocalPosition(
                main->GetNode().LocalPosition() +
                Vec3(static_cast<float>(pick(7) - 3), 0, static_cast<float>(pick(7) - 3)));
        const RenderStats& stats = Draw();
        built += stats.passesBuilt;
        passes += stats.passes;
        // The first round compares each frame as drawn. The second runs on every tenth frame only:
        // it sets each material to itself, which writes the slots again, and then draws a new
        // reference. The recorder still holds the passes from before, so a change the renderer
        // missed shows up as a difference.
        for (bool rewritten : {false, true}) {
            if (rewritten && frame % 10 != 9) break;
            if (rewritten)
                for (MeshRenderer* mesh : GetScene().FindComponents<MeshRenderer>())
                    mesh->SetMaterial(mesh->GetMaterial());
            // Made anew for each comparison, so it has no earlier passes to keep and must build
            // them all.
            Renderer reference(std::make_unique<RecordingBackend>());
            reference.RenderFrame();
            const auto& expected = static_cast<RecordingBackend&>(reference.Backend()).passes;
            // Sizes are asserted, not just expected, because the loops below index both sides by
            // them.
            ASSERT_EQ(recorder_->passes.size(), expected.size()) << frame;
            for (std::size_t p = 0; p < expected.size(); ++p) {
                const auto& got = recorder_->passes[p];
                const auto& want = expected[p];
                ASSERT_EQ(got.batches.size(), want.batches.size()) << frame;
                for (std::size_t b = 0; b < want.batches.size(); ++b) {
                    EXPECT_EQ(got.batches[b].mesh, want.batches[b].mesh) << frame;
                    EXPECT_EQ(got.batches[b].state, want.batches[b].state) << frame;
                    EXPECT_EQ(got.batches[b].instanceCount, want.batches[b].instanceCount) << frame;
                }
                ASSERT_EQ(got.instances, want.instances)
                    << frame << (rewritten ? " rewritten" : "");
            }
        }
    }
    EXPECT_LT(built, passes) << "most passes are patched";
    // The two cameras need one build each on the first frame, so only a count above 2 proves that
    // a later change caused another.
    EXPECT_GT(built, 2) << "and some changes build them afresh";
}
