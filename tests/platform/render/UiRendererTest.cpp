/*
 * Renders small UI trees into an offscreen window and judges the result by single pixels. Three
 * tests build a canvas in a World, let DrawUi render it over a black frame and read the window
 * back; the last draws the frame statistics over white instead. UI sample points are written in
 * canvas units from the screen's centre and turned into pixels by At, so the expected places
 * follow from the position and size given to Element. Thresholds replace colour matches where text
 * or blending leaves the exact value open.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/Sprite.h"
#include "platform/render/FrameTimer.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/platform/render/OffscreenContext.h"

namespace duel {
namespace {

constexpr Rgba8 kBlue{20, 40, 200, 255};
constexpr Rgba8 kRed{230, 30, 30, 255};

// The offset runs from the parent's middle to the element's middle, in canvas units: {0, 500} with
// size {720, 240} covers x -360 to 360 and y 380 to 620.
GameObject* Element(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    GameObject* go = parent->world().CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

Color ToColor(Rgba8 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
}

class UiDrawing : public test::OffscreenRenderTest {
  protected:
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before window_ is used.
        if (IsSkipped() || HasFatalFailure()) return;
        std::string error;
        ui_ = UiRenderer::Create(*window_, {}, &error);
        ASSERT_TRUE(ui_) << error;
    }
    void TearDown() override {
        // Created on *window_, so released before the base class tears down. GoogleTest runs
        // TearDown after a skipped SetUp too; ui_ is null then and the reset does nothing.
        ui_.reset();
        OffscreenRenderTest::TearDown();
    }
    // The UI over a black frame. Canvas units are a 1080 x 1920 screen: at this
    // window's size, 6 units make a pixel.
    Image DrawUi(UiService& service) {
        SceneEnvironment nothing;
        nothing.drawSky = nothing.drawGround = false;
        nothing.clearColor = Color::Black();
        renderer_->Render(DrawList{}, Look({0, 0, -1}, {0, 0, 0}), nothing, size());
        ui_->BeginFrame(size());
        ui_->DrawUi(service);
        ui_->EndFrame();
        return window_->ReadPixels();
    }
    // The pixel at canvas point (x, y) from the screen's centre, y up.
    static glm::ivec2 At(float x, float y) {
        // The casts truncate towards zero, and y is subtracted because pixel rows count downwards:
        // y = 560 gives 93 rows above the middle, y = 440 gives 73.
        return {kWidth / 2 + static_cast<int>(x / 6.0f), kHeight / 2 - static_cast<int>(y / 6.0f)};
    }

    std::unique_ptr<UiRenderer> ui_;
};

TEST_F(UiDrawing, DrawsImagesButtonsTextsAndBarsWhereTheModelPutsThem) {
    World world;
    UiService& service = world.Get<UiService>();
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<UiCanvas>();
    GameObject* backdrop = Element(canvas, "Backdrop", {0, 0}, {0, 0});
    backdrop->GetComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<UiImage>()->color = ToColor(kBlue);

    GameObject* play = Element(canvas, "Play", {0, 500}, {720, 240});
    play->AddComponent<UiImage>()->color = ToColor(kRed);
    play->AddComponent<UiButton>();
    GameObject* label = Element(play, "Label", {0, 0}, {720, 240});
    auto* text = label->AddComponent<UiText>();
    text->text = "PLAY";
    text->fontSize = 150.0f;

    GameObject* bar = Element(canvas, "Health", {0, -300}, {900, 120});
    auto* progress = bar->AddComponent<UiProgressBar>();
    progress->fillColor = {0.0f, 1.0f, 0.0f, 1.0f};
    progress->backgroundColor = Color::Black();
    // The bar runs from x = -450 to 450, so a value of 0.5 ends the fill at 0, and the samples at
    // -225 and 225 are the middles of the two halves.
    progress->SetValue(0.5f);

    GameObject* locked = Element(canvas, "Locked", {0, -700}, {600, 200});
    locked->AddComponent<UiImage>()->color = Color::White();
    locked->AddComponent<UiButton>()->interactable = false;

    const Image frame = DrawUi(service);
    auto pixel = [&](glm::ivec2 p) { return frame.At(p.x, p.y); };

    EXPECT_LE(ChannelDistance(pixel(At(0, 900)), kBlue), 2) << "the backdrop";
    EXPECT_LE(ChannelDistance(pixel(At(-320, 500)), kRed), 2) << "the button, beside its label";
    // Rounded: the button's very corner shows the backdrop.
    EXPECT_LE(ChannelDistance(pixel(At(-358, 618)), kBlue), 8);
    // The label: white ink in the middle of the button, none near its ends.
    int ink = 0;
    // Rows grow downwards, so the upper y = 560 starts the loop. The area is 67 x 21 pixels, and
    // green tells ink from button: kRed has green 30, white 255.
    for (int y = At(0, 560).y; y <= At(0, 440).y; ++y) {
        for (int x = At(-200, 0).x; x <= At(200, 0).x; ++x) ink += frame.At(x, y).g > 200 ? 1 : 0;
    }
    EXPECT_GT(ink, 40);
    // Half full: green on the left, the background on the right.
    EXPECT_LE(ChannelDistance(pixel(At(-225, -300)), {0, 255, 0, 255}), 2);
    EXPECT_LE(ChannelDistance(pixel(At(225, -300)), {0, 0, 0, 255}), 2);
    // The button that cannot be pressed is dimmed over the backdrop, not white.
    const Rgba8 dim = pixel(At(0, -700));
    // Plain white would read 255 and the bare backdrop 20, so a value between 100 and 200 shows a
    // mix of the two.
    EXPECT_LT(dim.r, 200);
    EXPECT_GT(dim.r, 100);
}

TEST_F(UiDrawing, SpritesDrawAsTheirShapeAndFilledImagesShowTheirFill) {
    World world;
    UiService& service = world.Get<UiService>();
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<UiCanvas>();
    const Sprite coin{"Coin", Color::Yellow(), Sprite::Shape::Circle, "", {}, {}};
    // The lookup captures coin by reference, so coin has to outlive the draw that resolves the
    // name.
    ui_->SetSpriteLookup([&](std::string_view name) { return name == "Coin" ? &coin : nullptr; });

    GameObject* icon = Element(canvas, "Icon", {-250, 400}, {360, 360});
    icon->AddComponent<UiImage>()->sprite = "Coin";

    // A horizontal fill from the right, a third shown.
    GameObject* gauge = Element(canvas, "Gauge", {0, -200}, {900, 120});
    auto* fill = gauge->AddComponent<UiImage>();
    fill->type = UiImage::Type::Filled;
    fill->fillOrigin = 1;
    // The gauge spans -450 to 450, so a third is 300 units wide and covers 150 to 450 when it
    // starts at the right; the sample at 300 lies in it, the one at -300 does not.
    fill->SetFillAmount(1.0f / 3.0f);

    // A radial fill from the top, clockwise, a quarter turn: the top-right quarter.
    GameObject* timer = Element(canvas, "Timer", {250, 400}, {360, 360});
    auto* pie = timer->AddComponent<UiImage>();
    pie->type = UiImage::Type::Filled;
    pie->fillMethod = UiImage::FillMethod::Radial360;
    pie->fillOrigin = 2;
    pie->SetFillAmount(0.25f);

    const Image frame = DrawUi(service);
    auto pixel = [&](glm::ivec2 p) { return frame.At(p.x, p.y); };
    EXPECT_LE(ChannelDistance(pixel(At(-250, 400)), {255, 235, 4, 255}), 2) << "the coin's middle";
    // 168 units along both axes is about 238 from the centre, beyond the radius of 180 yet inside
    // the square box, so a coin drawn as a square would fail here.
    EXPECT_LE(ChannelDistance(pixel(At(-250 - 168, 400 + 168)), {0, 0, 0, 255}), 2)
        << "outside the round coin";
    EXPECT_LE(ChannelDistance(pixel(At(300, -200)), {255, 255, 255, 255}), 2) << "the shown third";
    EXPECT_LE(ChannelDistance(pixel(At(-300, -200)), {0, 0, 0, 255}), 2) << "the empty part";
    EXPECT_LE(ChannelDistance(pixel(At(250 + 90, 400 + 90)), {255, 255, 255, 255}), 2)
        << "top-right quarter";
    EXPECT_LE(ChannelDistance(pixel(At(250 - 90, 400 + 90)), {0, 0, 0, 255}), 2)
        << "top-left quarter";
    EXPECT_LE(ChannelDistance(pixel(At(250 + 90, 400 - 90)), {0, 0, 0, 255}), 2)
        << "bottom-right quarter";
}

TEST_F(UiDrawing, APictureSpriteDrawsItsSquarePixelsCentredInTheBox) {
    World world;
    UiService& service = world.Get<UiService>();
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<UiCanvas>();
    // Two columns, three rows: red and clear over blue and red over a key past the palette.
    const Sprite flag{"Flag", Color::White(),    Sprite::Shape::Square,
                      "",     {"1.", "21", "3"}, {ToColor(kRed), ToColor(kBlue)}};
    // Keys count from 1: '1' is the first palette entry, red, and '2' the second, blue, while '3'
    // has no entry. The last row is also one character short.
    ui_->SetSpriteLookup([&](std::string_view name) { return name == "Flag" ? &flag : nullptr; });
    // A wide box: the 2 x 3 picture is 360 high, so its pixels are 120 square, centred.
    Element(canvas, "Icon", {0, 0}, {900, 360})->AddComponent<UiImage>()->sprite = "Flag";

    const Image frame = DrawUi(service);
    auto pixel = [&](float x, float y) { return frame.At(At(x, y).x, At(x, y).y); };
    // Height limits the scale: 360 / 3 = 120 against 900 / 2 = 450. The picture covers x -120 to
    // 120, which puts the cell centres at x = -60 and 60 and y = 120, 0 and -120, and leaves x =
    // -200 in the empty part of the box.
    EXPECT_LE(ChannelDistance(pixel(-60, 120), kRed), 2) << "top left";
    EXPECT_LE(ChannelDistance(pixel(60, 120), {0, 0, 0, 255}), 2) << "'.' is clear";
    EXPECT_LE(ChannelDistance(pixel(-60, 0), kBlue), 2) << "middle left";
    EXPECT_LE(ChannelDistance(pixel(60, 0), kRed), 2) << "middle right";
    EXPECT_LE(ChannelDistance(pixel(-60, -120), {0, 0, 0, 255}), 2) << "a key past the palette";
    EXPECT_LE(ChannelDistance(pixel(-200, 0), {0, 0, 0, 255}), 2) << "the box's free width";
}

TEST_F(UiDrawing, FrameStatsOverlayDrawsInTheTopLeftCorner) {
    World world;
    FrameTimer timer;
    for (int i = 0; i < 30; ++i) timer.AddFrame(16.0);
    SceneEnvironment nothing;
    nothing.drawSky = nothing.drawGround = false;
    nothing.clearColor = Color::White();
    renderer_->Render(DrawList{}, Look({0, 0, -1}, {0, 0, 0}), nothing, size());
    ui_->BeginFrame(size());
    ui_->DrawFrameStats(timer, renderer_->stats());
    ui_->EndFrame();
    const Image frame = window_->ReadPixels();
    EXPECT_LT(frame.At(12, 12).r, 128) << "the overlay's dark panel";
    EXPECT_EQ(frame.At(size().x - 2, size().y - 2).r, 255) << "the rest untouched";
}

}  // namespace
}  // namespace duel
