/*
 * Tests what graphics hand to the renderer, without opening a window: sprite lookup and atlas
 * loading, the vertices built for filled, sliced and raw images, and the pixels text is drawn
 * into. Most mesh tests place an element on an 800x600 canvas, build its mesh on the CPU and
 * compare corners with positions worked out by hand. The atlas loading tests write small files
 * into a temporary folder and remove it at the end.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>

#include "UiFixture.h"
#include "platform/data/DataProblems.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"

namespace rs::test {
namespace {

class GraphicsTest : public UiTest {
protected:
    // The mesh of a graphic in its canvas's screen pixels.
    static UiMesh MeshOf(const Graphic& graphic) {
        // The element's world matrix goes into the mesh, so the vertices come out in screen pixels
        // rather than in the element's own units.
        UiMesh mesh(graphic.rectTransform()->transform()->localToWorldMatrix());
        graphic.BuildMesh(mesh);
        return mesh;
    }
    // Returns the lowest corner in x and y and the highest in z and w. An empty mesh gives an
    // inverted box (1e9 down to -1e9), so emptiness is tested on the vertices instead.
    static glm::vec4 Bounds(const UiMesh& mesh) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : mesh.vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return {lo, hi};
    }
};

TEST_F(GraphicsTest, TheGeneratedAtlasHoldsEverySpriteFamily) {
    for (const char* name :
         {"white", "panel", "button", "knob", "coins", "gems", "energy", "resgun", "resaccelerator",
          "frame_NOMAL", "frame_DIVINE", "item_Weapon", "item_Accelerator", "gun_Gatling", "skill_0"}) {
        const Sprite* sprite = SpriteAtlas::Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->size.x, 0) << name;
        // The sprite's right edge must lie within the texture; a sprite at x = 60 and 8 wide needs
        // a texture of at least 68.
        EXPECT_LE(sprite->position.x + sprite->size.x, sprite->texture->width()) << name;
    }
    EXPECT_GT(SpriteAtlas::Find("panel")->border.x, 0) << "panels are nine-sliced";
    EXPECT_EQ(SpriteAtlas::Find("no such sprite"), nullptr);
}

// Interface rows count from the top of the picture, world texture coordinates from its bottom.
TEST_F(GraphicsTest, AnAtlasSpriteShownOnASpriteRendererNamesThePictureAndItsRegion) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rs_atlas_region_test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it.
    std::ofstream(dir / "atlas.json") << R"({"texture": "sheet.png", "sprites": [
        {"name": "top", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "lowerRight", "x": 4, "y": 8, "w": 4, "h": 8}]})";
    // The sheet stays blank because only its size matters here: 8 wide and 16 tall, the divisors
    // for the regions below.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 8, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(IMG_SavePNG(sheet, (dir / "sheet.png").string().c_str()), 0);
    SDL_FreeSurface(sheet);
    const std::unique_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(dir / "atlas.json");
    ASSERT_NE(atlas, nullptr);
    GameObject* object = GameObject::Create("Icon");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    struct Case {
        const char* name;
        glm::vec4 region;
    };
    // Regions are left, bottom, right, top as fractions of the sheet. "top" fills rows 0 to 8 of
    // 16 from the top, which is 0.5 to 1 from the bottom; "lowerRight" starts at x = 4 of 8 and
    // fills the last 8 rows, giving 0.5..1 across and 0..0.5 up.
    const Case cases[] = {{"top", {0, 0.5f, 1, 1}}, {"lowerRight", {0.5f, 0, 1, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(atlas->Show(*renderer, c.name));
        EXPECT_EQ(renderer->sprite, (dir / "sheet.png").string());
        EXPECT_EQ(renderer->region, c.region);
    }
    EXPECT_FALSE(atlas->Show(*renderer, "missing"));
    // The loop showed "lowerRight" last, so its region must still be in place.
    EXPECT_EQ(renderer->region, cases[1].region) << "a missing sprite leaves the renderer as it was";
    std::filesystem::remove_all(dir);
}

TEST_F(GraphicsTest, AnAtlasWithValuesOfTheWrongKindLoadsWhatItCan) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rs_atlas_kinds_test";
    std::filesystem::create_directories(dir);
    // Mixes a texture that is no string, a coordinate that is text, a width far beyond range, a
    // border with one bad entry, a border that is too short and a sprite without a name.
    std::ofstream(dir / "atlas.json") << R"({"texture": 3, "sprites": [
        {"name": "coin", "x": "left", "y": 2, "w": 8, "h": 8, "border": [1, "b", 3, 4]},
        {"name": "gem", "x": 10, "y": 2, "w": 1e300, "h": 8, "border": [1, 2]},
        {"x": 1}]})";
    // The list of problems is shared, so entries left by earlier loads would otherwise end up in
    // the comparison below.
    DataProblems::Clear();
    const std::unique_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(dir / "atlas.json");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->texture(), UiTexture::White());
    ASSERT_NE(atlas->Get("coin"), nullptr);
    // Only the bad member falls back to 0: x is lost while y keeps its 2.
    EXPECT_EQ(atlas->Get("coin")->position, glm::vec2(0, 2));
    EXPECT_EQ(atlas->Get("coin")->border, glm::vec4(1, 0, 3, 4));
    ASSERT_NE(atlas->Get("gem"), nullptr);
    EXPECT_EQ(atlas->Get("gem")->size, glm::vec2(0, 8));
    // A border with one bad entry loses just that entry, but one with fewer than four numbers is
    // dropped whole.
    EXPECT_EQ(atlas->Get("gem")->border, glm::vec4(0));
    // The nameless third sprite is left out.
    EXPECT_EQ(atlas->sprites().size(), 2u);
    std::vector<std::string> members;
    for (const DataProblems::Problem& problem : DataProblems::All()) {
        EXPECT_EQ(problem.file, (dir / "atlas.json").string());
        members.push_back(problem.member);
    }
    // The comparison covers order and repeats as well as the names, so a change in the order
    // members are read shows up here.
    EXPECT_EQ(members,
              (std::vector<std::string>{"texture", "sprites[0].x", "sprites[0].border[1]", "sprites[1].w",
                                        "texture", "sprites[1].border", "sprites[2].name"}));
    std::filesystem::remove_all(dir);
}

TEST_F(GraphicsTest, FillAmountCutsTheImageAlongItsMethod) {
    Canvas* canvas = MakeCanvas();
    UiImage* bar = MakeImage("bar", canvas, {0, 0}, {200, 20});  // 300..500 x 290..310
    bar->type = UiImage::Type::Filled;
    bar->fillAmount = 0.25f;
    // A quarter of the 200 width is 50, so the bar ends at 350; filled from the end it starts at
    // 450 instead.
    EXPECT_EQ(Bounds(MeshOf(*bar)), glm::vec4(300, 290, 350, 310));
    bar->fillFromEnd = true;
    EXPECT_EQ(Bounds(MeshOf(*bar)), glm::vec4(450, 290, 500, 310));
    bar->fillMethod = UiImage::FillMethod::Vertical;
    // The same bar is used throughout, so the end flag is cleared before the vertical case, where
    // half of the 20 height leaves 290..300.
    bar->fillFromEnd = false;
    bar->fillAmount = 0.5f;
    EXPECT_EQ(Bounds(MeshOf(*bar)), glm::vec4(300, 290, 500, 300));
    bar->fillAmount = 0;
    EXPECT_TRUE(MeshOf(*bar).vertices().empty());
    // Radial: a quarter from the top, clockwise, covers the upper-right quarter.
    bar->rectTransform()->SetSize({100, 100});
    // At 100x100 the image spans 350..450 by 250..350 round the centre (400, 300), so its
    // upper-right quarter is 400..450 by 300..350.
    bar->fillMethod = UiImage::FillMethod::Radial360;
    bar->fillAmount = 0.25f;
    const glm::vec4 quarter = Bounds(MeshOf(*bar));
    EXPECT_NEAR(quarter.x, 400, 1e-3f);
    EXPECT_NEAR(quarter.y, 300, 1e-3f);
    EXPECT_NEAR(quarter.z, 450, 1e-3f);
    EXPECT_NEAR(quarter.w, 350, 1e-3f);
}

TEST_F(GraphicsTest, SlicedImageKeepsItsCornersWhenStretched) {
    Canvas* canvas = MakeCanvas();
    UiImage* panel = MakeImage("panel", canvas, {0, 0}, {300, 100});
    ASSERT_TRUE(panel->SetSprite("panel"));
    panel->type = UiImage::Type::Sliced;
    const UiMesh mesh = MeshOf(*panel);
    // Three columns by three rows of quads, each made of two triangles with six vertices of their
    // own.
    EXPECT_EQ(mesh.vertices().size(), 9u * 6u);
    const float border = panel->sprite->border.x;
    // The first quad is the lower-left corner at the border's size, whatever the stretch.
    EXPECT_EQ(mesh.vertices()[0].position, glm::vec2(250, 250));
    // Vertex 2 is the corner of the quad opposite vertex 0, so the two together give the size of
    // the quad.
    EXPECT_EQ(mesh.vertices()[2].position, glm::vec2(250 + border, 250 + border));
    // Borders kept at full size would spill past a rectangle narrower than the two of them
    // together.
    panel->rectTransform()->SetSize({10, 10});
    const glm::vec4 small = Bounds(MeshOf(*panel));
    EXPECT_EQ(small, glm::vec4(395, 295, 405, 305)) << "borders shrink to fit a small rectangle";
}

TEST_F(GraphicsTest, RawImageMapsItsUvRectAndGroupAlphaFadesEveryGraphic) {
    Canvas* canvas = MakeCanvas();
    RawImage* raw = MakeRect("raw", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<RawImage>();
    // The rectangle is x, y, width and height with y counted from the bottom. The texture's rows
    // run down, so v is flipped: the lower edge 0 becomes 1 and the upper edge 0.5 stays 0.5.
    raw->uvRect = {0.5f, 0.0f, 0.5f, 0.5f};
    raw->color = {1, 0, 0, 0.8f};
    canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const UiMesh mesh = MeshOf(*raw);
    ASSERT_EQ(mesh.vertices().size(), 6u);
    EXPECT_EQ(mesh.vertices()[0].uv, glm::vec2(0.5f, 1.0f)) << "lower-left of the UV rect; rows run top-down";
    EXPECT_EQ(mesh.vertices()[2].uv, glm::vec2(1.0f, 0.5f));
    // The image's own alpha of 0.8 times the 0.5 of the group on its parent canvas gives 0.4.
    EXPECT_FLOAT_EQ(mesh.vertices()[0].color.a, 0.4f);
}

TEST_F(GraphicsTest, TextRasterisesColouredRunsIntoItsTextureAtThePixelScale) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeRect("label", canvas, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    text->text = "<color=#FF0000>Red</color> white";
    text->fontSize = 20;
    text->PrepareTexture(2);
    const std::shared_ptr<UiTexture> texture = text->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 400) << "two pixels per unit";
    const auto& px = texture->pixels();
    int red = 0, white = 0;
    // Four bytes make a pixel, with alpha last. Faint edge pixels are skipped, and the green byte
    // then tells the runs apart: near 0 in red, near 255 in white.
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] > 200) {
            (px[i + 1] < 60 ? red : white) += 1;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0);
    // The version stands for a redraw of the pixels, so only whether it changed is checked, not by
    // how much.
    const uint64_t version = texture->version();
    text->PrepareTexture(2);
    EXPECT_EQ(texture->version(), version) << "unchanged text is not drawn again";
    text->text = "changed";
    text->PrepareTexture(2);
    EXPECT_NE(texture->version(), version);
}

}  // namespace
}  // namespace rs::test
