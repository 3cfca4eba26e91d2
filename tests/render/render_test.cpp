/*
 * Draws small scenes into a 320 by 240 frame and checks single pixels against the colours the
 * scene should give. The tests build a camera and flat-coloured objects with the fixture helpers,
 * render through Capture(), and find most pixels by projecting a world point with the camera that
 * drew it. Some also read the renderer's frame statistics or load back a file written to the
 * temporary directory. The texture tests extend the same fixture with a picture made for each
 * test.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/World.h"
#include "render/RenderFixture.h"

namespace rs::test {
namespace {

const glm::vec4 kBackground{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGround{0.5f, 0.5f, 0.5f, 1.0f};

// Compares red, green and blue on the 0 to 255 scale and leaves alpha out. An expected 0.8 becomes
// 204, so with the default tolerance 192 to 216 pass.
testing::AssertionResult Near(const glm::ivec4& pixel, const glm::vec4& expected, int tolerance = 12) {
    const glm::ivec4 want(glm::round(expected * 255.0f));
    for (int i = 0; i < 3; ++i) {
        if (std::abs(pixel[i] - want[i]) > tolerance) {
            return testing::AssertionFailure()
                   << "pixel (" << pixel.r << ", " << pixel.g << ", " << pixel.b << ") is not near ("
                   << want.r << ", " << want.g << ", " << want.b << ")";
        }
    }
    return testing::AssertionSuccess();
}

class RenderTest : public WindowTest {
protected:
    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler, bool orthographic = false) {
        GameObject* object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->backgroundColor = kBackground;
        return camera;
    }

    // Each call adds a separate object that stays in the scene, so a later capture in the same
    // test shows it too. A test about shading has to switch unlit off again.
    MeshRenderer* MakePrimitive(PrimitiveType mesh, const glm::vec3& position, const glm::vec4& color,
                                const glm::vec3& scale = glm::vec3(1.0f)) {
        GameObject* object = GameObject::Create("Primitive");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material.color = color;
        renderer->material.unlit = true;  // exact colours on screen
        return renderer;
    }

    // The projection and the image both count rows from the bottom, so no flip is needed. The
    // point must lie inside the view, and the pixel shows the nearest surface on that line of
    // sight, not necessarily the point itself.
    glm::ivec4 PixelAt(const Image& image, const Camera& camera, const glm::vec3& world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        return image.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(RenderTest, PrimitivesShowTheirColoursWhereTheCameraProjectsThem) {
    Camera* camera = MakeCamera({0, 12, -8}, {55, 0, 0});
    MakePrimitive(PrimitiveType::Plane, {0, 0, 0}, kGround, glm::vec3(3.0f));
    struct Case {
        PrimitiveType mesh;
        glm::vec3 position;
        glm::vec4 color;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {-4, 0.5f, 0}, {1, 0, 0, 1}},
        {PrimitiveType::Sphere, {4, 0.5f, 0}, {0, 1, 0, 1}},
        {PrimitiveType::Cylinder, {0, 1, 4}, {0, 0, 1, 1}},
        {PrimitiveType::Capsule, {-4, 1, 4}, {1, 1, 0, 1}},
        {PrimitiveType::Cone, {4, 0.5f, 4}, {1, 0, 1, 1}},
        {PrimitiveType::Quad, {0, 1, -3}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        MakePrimitive(c.mesh, c.position, c.color, glm::vec3(1.5f));
    }
    const Image& image = Capture();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(PixelAt(image, *camera, c.position), c.color))
            << "mesh " << static_cast<int>(c.mesh);
    }
    EXPECT_TRUE(Near(PixelAt(image, *camera, {-8, 0, -6}), kGround));
    // Row 238 is next to the top row. With the half-angle of 30 degrees used in the next test, a
    // camera pitched 55 degrees still looks about 25 degrees down there and meets y = 0 near z =
    // 17, so the ground has to end before that.
    EXPECT_TRUE(Near(image.Pixel(160, 238), kBackground)) << "the sky beyond the ground";
}

TEST_F(RenderTest, LeftHandedViewPutsPlusXOnTheRightAndPlusZUpTheScreen) {
    MakeCamera({0, 10, 0}, {90, 0, 0});
    MakePrimitive(PrimitiveType::Box, {3, 0, 0}, {1, 0, 0, 1});
    MakePrimitive(PrimitiveType::Box, {0, 0, 3}, {0, 0, 1, 1});
    const Image& image = Capture();
    // Looking straight down with the camera's up along +Z.
    const float half = std::tan(glm::radians(30.0f)) * 10.0f;  // world half-height seen at the ground
    // half is about 5.77 and the half-width 4/3 of that, 7.70. An x of 3 is then 0.39 of the
    // half-width, or 62 pixels, which gives column 222.
    const int right = 160 + static_cast<int>(3.0f / (half * 320.0f / 240.0f) * 160.0f);
    // The same 3 units along +Z are 0.52 of the half-height, again 62 pixels, so the row is 182.
    const int up = 120 + static_cast<int>(3.0f / half * 120.0f);
    EXPECT_TRUE(Near(image.Pixel(right, 120), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(image.Pixel(160, up), {0, 0, 1, 1}));
    // Column 98 mirrors the red box; a view flipped left to right would show red here.
    EXPECT_TRUE(Near(image.Pixel(320 - right, 120), kBackground));
}

TEST_F(RenderTest, CameraLayerMaskHidesObjectsOfOtherLayers) {
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0}, true);
    MeshRenderer* hidden = MakePrimitive(PrimitiveType::Box, {-2, 0, 0}, {1, 0, 0, 1});
    hidden->gameObject()->SetLayer(5);
    MakePrimitive(PrimitiveType::Box, {2, 0, 0}, {0, 1, 0, 1});
    // Clears bit 5 alone. The green box is the control: it shows that the camera still draws the
    // other objects.
    camera->cullingMask = ~(1 << 5);
    const Image& image = Capture();
    EXPECT_TRUE(Near(PixelAt(image, *camera, {-2, 0, 0}), kBackground));
    EXPECT_TRUE(Near(PixelAt(image, *camera, {2, 0, 0}), {0, 1, 0, 1}));
}

TEST_F(RenderTest, IdenticalMeshesDrawInOneInstancedCallWithTheirOwnColours) {
    Camera* camera = MakeCamera({0, 20, 0}, {90, 0, 0}, true);
    camera->orthographicSize = 10;
    MeshRenderer* first = MakePrimitive(PrimitiveType::Box, {-6, 0, 0}, {1, 1, 1, 1});
    for (int i = 1; i < 50; ++i) {
        MakePrimitive(PrimitiveType::Box, {-6.0f + 0.25f * static_cast<float>(i), 0, -5}, {1, 1, 1, 1},
                      glm::vec3(0.2f));
    }
    // A copy of a template keeps its own material: tinting it leaves the original white.
    GameObject* copy = World::Current()->Instantiate(*first->gameObject(), nullptr, glm::vec3(6, 0, 0));
    copy->GetComponent<MeshRenderer>()->material.color = {1, 0, 0, 1};
    const Image& image = Capture();
    // The first box, 49 small ones and the copy make 51. With two draw calls at most, the red tint
    // can't cost a call for each box.
    EXPECT_EQ(renderer.lastFrameStats().meshInstances, 51);
    EXPECT_LE(renderer.lastFrameStats().drawCalls, 2);
    EXPECT_TRUE(Near(PixelAt(image, *camera, {-6, 0, 0}), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(image, *camera, {6, 0, 0}), {1, 0, 0, 1}));
}

TEST_F(RenderTest, BlurSpreadsAnEdgeAndSizeZeroKeepsItSharp) {
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0}, true);
    MakePrimitive(PrimitiveType::Box, {-5, 0, 0}, {1, 1, 1, 1}, glm::vec3(10.0f, 1.0f, 20.0f));  // left half
    auto* blur = camera->gameObject()->AddComponent<BlurEffect>();
    blur->blurSize = 0.0f;
    // World x = 0 is the right-hand side of the box, so white meets black at this column.
    const int edge = static_cast<int>(camera->WorldToScreenPoint({0, 0, 0}).x);
    const glm::ivec4 sharpInside = Capture().Pixel(edge - 3, 120);
    // Reads the frame that Capture() has just made, so both sharp samples come from one picture.
    // They are kept by value, so later captures can't change them.
    const glm::ivec4 sharpOutside = renderer.capturedFrame().Pixel(edge + 3, 120);
    EXPECT_TRUE(Near(sharpInside, {1, 1, 1, 1}));
    EXPECT_TRUE(Near(sharpOutside, kBackground));
    blur->blurSize = 3.0f;
    const glm::ivec4 blurredOutside = Capture().Pixel(edge + 3, 120);
    // A sharp edge would leave this pixel near 0 and full cover would make it 255, so a value in
    // between shows white spreading over from the left.
    EXPECT_GT(blurredOutside.r, 40);
    EXPECT_LT(blurredOutside.r, 215);
    // blurSize is still 3 here, so the sharp edge can only come back because the component is
    // disabled.
    blur->SetEnabled(false);
    EXPECT_TRUE(Near(Capture().Pixel(edge + 3, 120), kBackground));
}

TEST_F(RenderTest, LinesSpritesAndParticlesAreDrawnFacingTheCamera) {
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0}, true);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-4, 0, 2}, {4, 0, 2}};
    line->SetWidth(0.5f, 0.5f);
    line->SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    GameObject* spriteObject = GameObject::Create("Sprite");
    spriteObject->transform()->SetPosition({-3, 0, -2});
    spriteObject->AddComponent<SpriteRenderer>()->color = {1, 0, 1, 1};
    GameObject* emitter = GameObject::Create("Burst");
    emitter->transform()->SetPosition({3, 0, -2});
    auto* particles = emitter->AddComponent<ParticleSystem>();
    // With no steady emission and one burst of 30 at time zero, the particle count is known
    // exactly. No starting speed means they aren't thrown away from the sampled spot.
    particles->rateOverTime = 0;
    particles->bursts = {{0.0f, 30}};
    particles->startSpeed = {0, 0};
    particles->startSize = 1.0f;
    particles->texture = "";
    particles->startColor = {1, 1, 0, 1};
    const Image& image = Capture();
    EXPECT_TRUE(Near(PixelAt(image, *camera, {0, 0, 2}), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(image, *camera, {-3, 0, -2}), {1, 0, 1, 1}));
    EXPECT_EQ(particles->particleCount(), 30);
    // One quad for the line, one for the sprite and 30 for the particles make 32, each with six
    // vertices for its two triangles: at least 192.
    EXPECT_GE(renderer.lastFrameStats().billboardVertices, 6 * 32);
    const glm::ivec4 dot = PixelAt(image, *camera, {3, 0, -2});
    EXPECT_GT(dot.r, 200);
    EXPECT_GT(dot.g, 200);
    EXPECT_LT(dot.b, 60);
    EXPECT_TRUE(Near(PixelAt(image, *camera, {0, 0, -2}), kBackground));
}

// A sheet whose top half is red and bottom half blue: each region of it shows its own half only.
TEST_F(RenderTest, ASpriteRendererShowsOnlyTheRegionOfItsPictureItNames) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rs_sprite_region_test";
    std::filesystem::create_directories(dir);
    Image sheet{8, 16, std::vector<uint8_t>(8 * 16 * 4)};
    for (int y = 0; y < sheet.height; ++y) {
        const bool topHalf = y >= sheet.height / 2;  // image rows count from the bottom
        for (int x = 0; x < sheet.width; ++x) {
            const uint8_t pixel[4] = {static_cast<uint8_t>(topHalf ? 255 : 0), 0,
                                      static_cast<uint8_t>(topHalf ? 0 : 255), 255};
            // Pixels lie row after row, four bytes each: x = 3, y = 8 starts at (8 * 8 + 3) * 4 =
            // 268, in the first red row. The vector already has its full 512 bytes.
            std::copy_n(pixel, 4, sheet.rgba.begin() + (y * sheet.width + x) * 4);
        }
    }
    std::string error;
    ASSERT_TRUE(sheet.SavePng((dir / "sheet.png").string(), error)) << error;
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0}, true);
    struct Case {
        glm::vec4 region;
        glm::vec3 position;
        glm::vec4 color;
    };
    // A region reads left, bottom, right, top as fractions of the picture. Heights 0.5 to 1 are
    // the red half, 0 to 0.5 the blue one.
    const Case cases[] = {{{0, 0.5f, 1, 1}, {-3, 0, 0}, {1, 0, 0, 1}},
                          {{0, 0, 1, 0.5f}, {3, 0, 0}, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition(c.position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = (dir / "sheet.png").string();
        sprite->region = c.region;
        sprite->size = glm::vec2(3.0f);
    }
    const Image& image = Capture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.x);
        EXPECT_TRUE(Near(PixelAt(image, *camera, c.position), c.color));
        // The sprite reaches 1.5 units from its centre, so 1.2 lands near two opposite corners. If
        // the other half leaked in, one of them would have the wrong colour.
        EXPECT_TRUE(Near(PixelAt(image, *camera, c.position + glm::vec3(1.2f, 0, 1.2f)), c.color));
        EXPECT_TRUE(Near(PixelAt(image, *camera, c.position - glm::vec3(1.2f, 0, 1.2f)), c.color));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, OverlayPassesRunAfterTheScenePictureInOrder) {
    MakeCamera({0, 10, 0}, {90, 0, 0}, true);
    MakePrimitive(PrimitiveType::Plane, {0, 0, 0}, {1, 0, 0, 1}, glm::vec3(5.0f));
    std::string order;
    // Makes a pass that notes its letter and paints the left half of the frame. Letter and colour
    // are copied, since the arguments are gone when the renderer calls the pass; order is shared
    // by reference and must outlive it.
    const auto paint = [&order](char name, const glm::vec4& color) {
        return [&order, name, color](const RenderContext& context) {
            order += name;
            // glClear obeys the scissor box, which keeps the right half as the scene left it. Left
            // enabled, the scissor would clip whatever is drawn next.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, context.width / 2, context.height);
            glClearColor(color.r, color.g, color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        };
    };
    int token = 0;
    // Registered in reverse, so the order "ab" has to come from the numbers 10 and 20 and not from
    // the order of these calls.
    renderer.AddOverlayPass(20, &token, paint('b', {0, 0, 1, 1}));
    renderer.AddOverlayPass(10, &token, paint('a', {0, 1, 0, 1}));
    const Image& image = Capture();
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(Near(image.Pixel(40, 120), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(image.Pixel(280, 120), {1, 0, 0, 1}));
    // One call drops both passes, since they were added with the same token address.
    renderer.RemoveOverlayPass(&token);
    EXPECT_TRUE(Near(Capture().Pixel(40, 120), {1, 0, 0, 1}));
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheCapturedFrame) {
    MakeCamera({0, 10, 0}, {90, 0, 0}, true)->backgroundColor = {0, 0, 1, 1};
    const Image& image = Capture();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "rs_render_test_shot.png";
    std::string error;
    ASSERT_TRUE(image.SavePng(path.string(), error)) << error;
    // Reading the file back shows that it is a picture of the right size, not just that SavePng
    // returned true. The caller has to free the surface.
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 320);
    EXPECT_EQ(loaded->h, 240);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    EXPECT_FALSE(Image{}.SavePng(path.string(), error));
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

// Gives each test a two-colour picture on disk and a way to read back how it lies across a quad. A
// test must set camera before calling RowOfColours, which projects its sample points through it.
class TextureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Eight texels: four red on the left, four blue on the right.
        Image texture{8, 1, {}};
        for (int i = 0; i < 8; ++i) {
            const bool red = i < 4;
            texture.rgba.insert(texture.rgba.end(), {static_cast<uint8_t>(red ? 255 : 0), 0,
                                                     static_cast<uint8_t>(red ? 0 : 255), 255});
        }
        path = (std::filesystem::temp_directory_path() / "rs_render_test_texture.png").string();
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // picture.
        ASSERT_TRUE(texture.SavePng(path, error)) << error;
    }
    void TearDown() override {
        RenderTest::TearDown();
        std::filesystem::remove(path);
    }

    // A quad filling the view, facing the camera, showing the texture with the given tiling.
    std::vector<int> RowOfColours(const glm::vec2& scale, const glm::vec2& offset) {
        MeshRenderer* quad = MakePrimitive(PrimitiveType::Quad, {0, 0, 0}, {1, 1, 1, 1}, {8, 8, 1});
        quad->material.mainTexture = path;
        quad->material.mainTextureScale = scale;
        quad->material.mainTextureOffset = offset;
        const Image& image = Capture();
        std::vector<int> row;  // 0 red, 1 blue, -1 other, sampled at the eighths of the quad
        // The quad spans x from -4 to 4, so the samples at -3, -1, 1 and 3 lie at 1/8, 3/8, 5/8
        // and 7/8 of its width, clear of the colour change in the middle.
        for (int i = 1; i < 8; i += 2) {
            const glm::vec3 at = camera->WorldToScreenPoint({-4.0f + static_cast<float>(i), 0, 0});
            const glm::ivec4 p = image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            row.push_back(p.r > 200 && p.b < 50 ? 0 : p.b > 200 && p.r < 50 ? 1 : -1);
        }
        // The next call puts a new quad in the same place, so this one has to leave the scene
        // first.
        quad->gameObject()->SetActive(false);
        return row;
    }

    std::string path;
    Camera* camera = nullptr;
};

TEST_F(TextureTest, MainTextureFollowsItsTilingAndOffset) {
    camera = MakeCamera({0, 0, -5}, {0, 0, 0}, true);
    EXPECT_EQ(RowOfColours({1, 1}, {0, 0}), (std::vector<int>{0, 0, 1, 1}));
    // The samples fall at 0.25, 0.75, 1.25 and 1.75 of the picture, which repeats past 1, so red
    // and blue alternate.
    EXPECT_EQ(RowOfColours({2, 1}, {0, 0}), (std::vector<int>{0, 1, 0, 1}));
    // The offset moves the samples to 0.625, 0.875, 1.125 and 1.375: blue twice, then red twice
    // after wrapping round.
    EXPECT_EQ(RowOfColours({1, 1}, {0.5f, 0}), (std::vector<int>{1, 1, 0, 0}));
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

TEST_F(RenderTest, DirectionalLightBrightensFacesTurnedToItAboveTheAmbient) {
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0}, true);
    MeshRenderer* box = MakePrimitive(PrimitiveType::Box, {0, 0, 0}, {1, 1, 1, 1}, glm::vec3(4.0f));
    box->material.unlit = false;
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = {1, 1, 1, 1};
    light->intensity = 0.6f;
    light->ambient = {0.2f, 0.2f, 0.2f, 1};
    sun->transform()->SetEulerAngles({90, 0, 0});  // shining straight down on the top face
    const glm::ivec4 lit = PixelAt(Capture(), *camera, {0, 2, 0});
    sun->transform()->SetEulerAngles({-90, 0, 0});  // shining up from below
    const glm::ivec4 dark = PixelAt(Capture(), *camera, {0, 2, 0});
    // Light falling square on the face adds 0.6 to the ambient 0.2, giving 0.8, or 204. Lit from
    // below, the top face gets no direct light and keeps 0.2, or 51.
    EXPECT_TRUE(Near(lit, {0.8f, 0.8f, 0.8f, 1}));
    EXPECT_TRUE(Near(dark, {0.2f, 0.2f, 0.2f, 1}));
}

}  // namespace
}  // namespace rs::test
