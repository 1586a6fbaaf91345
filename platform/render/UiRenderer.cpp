/*
 * Owns the Dear ImGui context, its SDL2 and OpenGL backends and the text font, and runs one ImGui
 * frame per game frame. Create sets these up in stages; after that each frame is BeginFrame, then
 * DrawUi and DrawFrameStats, then EndFrame. The frameOpen flag guards that order: drawing or
 * ending without an open frame does nothing. Elements go to ImGui's background list and the
 * statistics to its foreground list, so the overlay is on top whichever is drawn first.
 */
#include "platform/render/UiRenderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "platform/base/Log.h"
#include "platform/render/FrameTimer.h"
#include "platform/render/UiPainter.h"
#include "platform/render/Window.h"
#include "platform/render/WindowNative.h"
#include "platform/ui/UiService.h"

namespace duel {
namespace {

// Latin with the accents of the game's languages, punctuation, currency signs,
// arrows and the symbol blocks icons' glyphs use (shapes, stars, hearts, checks).
const ImWchar kGlyphRanges[] = {
    0x0020, 0x017F, 0x2010, 0x205E, 0x20A0, 0x20CF, 0x2190, 0x21FF,
    0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0,
};

// Tried in this order, after the style's own font if it names one.
const char* const kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The font file's bytes, or empty with the reason in `error`. Checked here because
// ImGui treats an unreadable font file as a programmer error (an assert).
std::vector<char> ReadFont(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read the font {}: no such file or no permission", path);
        return {};
    }
    // The extra parentheses around the first iterator make this a variable; without them it would
    // parse as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signatures in a font's first four bytes: two for TrueType outlines, one for OpenType
    // with CFF outlines and one for font collections.
    static const std::array<std::array<char, 4>, 4> kMagic = {
        {{0, 1, 0, 0}, {'t', 'r', 'u', 'e'}, {'O', 'T', 'T', 'O'}, {'t', 't', 'c', 'f'}}};
    // The size is tested first, so memcmp never reads past a short file. An empty file is also
    // refused here.
    const bool known =
        bytes.size() > 12 && std::any_of(kMagic.begin(), kMagic.end(), [&](const auto& m) {
            return std::memcmp(bytes.data(), m.data(), 4) == 0;
        });
    if (!known) {
        error = fmt::format("cannot use the font {}: not a TrueType or OpenType file", path);
        return {};
    }
    return bytes;
}

}  // namespace

// The two backend flags record what has started, so the destructor undoes just that, even when
// Create gives up halfway.
struct UiRenderer::State {
    ImGuiContext* context = nullptr;
    bool sdlBackend = false;
    bool glBackend = false;
    ImFont* textFont = nullptr;
    UiStyle style;
    glm::ivec2 size{1, 1};
    bool frameOpen = false;

    ~State() {
        if (!context) return;
        // The backends shut down through the current context, so it is made current first and
        // destroyed last.
        ImGui::SetCurrentContext(context);
        if (glBackend) ImGui_ImplOpenGL3_Shutdown();
        if (sdlBackend) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
    }
};

UiRenderer::UiRenderer() = default;

// Defined here, where State is complete, because the unique_ptr's deleter needs the full type.
UiRenderer::~UiRenderer() = default;

std::unique_ptr<UiRenderer> UiRenderer::Create(Window& window, const UiStyle& style,
                                               std::string* error) {
    std::unique_ptr<UiRenderer> ui(new UiRenderer());
    // Filled in stage by stage. A later early return destroys `ui`, and State's destructor then
    // cleans up whatever had been started.
    ui->state_ = std::make_unique<State>();
    State& s = *ui->state_;
    s.style = style;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved: it holds no state of ours
    io.LogFilename = nullptr;
    // Stops the SDL2 backend from changing the mouse cursor.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;

    // The texts' font: the one asked for, else a system one, else ImGui's own.
    std::vector<std::string> candidates;
    if (!style.fontPath.empty()) candidates.push_back(style.fontPath);
    for (const char* path : kSystemFonts) candidates.emplace_back(path);
    ImFontConfig config;
    config.OversampleH = 1;  // rasterised large already: oversampling would only grow the atlas
    config.OversampleV = 1;
    for (const std::string& path : candidates) {
        std::string why;
        std::vector<char> bytes = ReadFont(path, why);
        if (bytes.empty()) {
            // Only a font the style asked for is worth an error. A missing system font just moves
            // the search on to the next one.
            if (path == style.fontPath) log::Error("{}", why);
            continue;
        }
        // This copy has to come from ImGui's allocator, because the atlas releases it with ImGui's
        // own free; the vector's memory can't be handed over.
        void* owned = ImGui::MemAlloc(bytes.size());  // the atlas frees it
        std::memcpy(owned, bytes.data(), bytes.size());
        // The atlas keeps the pointer to kGlyphRanges and reads it when it is built later, so that
        // array must stay alive: a local one would not do.
        s.textFont = io.Fonts->AddFontFromMemoryTTF(owned, static_cast<int>(bytes.size()),
                                                    style.fontRasterSize, &config, kGlyphRanges);
        if (s.textFont) {
            ui->fontName_ = path;
            break;
        }
    }
    if (!s.textFont) {
        ImFontConfig builtIn;
        builtIn.SizePixels = 13.0f;
        s.textFont = io.Fonts->AddFontDefault(&builtIn);
        ui->fontName_ = "built-in";
    }

    ImGuiStyle& look = ImGui::GetStyle();
    look.AntiAliasedFill = true;
    look.AntiAliasedLines = true;

    s.sdlBackend =
        ImGui_ImplSDL2_InitForOpenGL(WindowAccess::Handle(window), WindowAccess::GlContext(window));
    if (!s.sdlBackend) {
        if (error) *error = "Dear ImGui's SDL2 backend did not start";
        return nullptr;
    }
    // The GLSL version has to suit the context; Window::Open asks for OpenGL 3.3 core, which
    // accepts 330.
    s.glBackend = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!s.glBackend) {
        if (error) *error = "Dear ImGui's OpenGL 3 backend did not start";
        return nullptr;
    }
    return ui;
}

void UiRenderer::BeginFrame(glm::ivec2 size) {
    State& s = *state_;
    ImGui::SetCurrentContext(s.context);
    // ImGui does not allow a second NewFrame while a frame is open. A frame that never reached
    // EndFrame is closed here and its drawing dropped.
    if (s.frameOpen) ImGui::EndFrame();
    // At least 1 by 1, so a size of zero never reaches ImGui or the layout in DrawUi.
    s.size = glm::max(size, glm::ivec2(1));
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Work in framebuffer pixels, as the UI model's screen rects are.
    ImGuiIO& io = ImGui::GetIO();
    // Must stand between the two NewFrame calls: the SDL2 backend writes the window's size in
    // points and its scale, and ImGui::NewFrame reads them. For a window of 800 by 600 points on a
    // display with scale 2, this replaces them with 1600 by 1200 and scale 1.
    io.DisplaySize = ImVec2(static_cast<float>(s.size.x), static_cast<float>(s.size.y));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui::NewFrame();
    s.frameOpen = true;
}

void UiRenderer::DrawUi(UiService& ui) {
    State& s = *state_;
    if (!s.frameOpen) return;
    // Only borrows pointers to this renderer's members, so it must not outlive the call.
    UiPaintContext context;
    context.draw = ImGui::GetBackgroundDrawList();
    context.font = s.textFont;
    context.screenHeight = static_cast<float>(s.size.y);
    context.style = &s.style;
    context.sprites = &spriteLookup_;
    // Set before the elements are asked for, so their rects belong to the same height that
    // PaintElement uses to flip them.
    ui.SetScreenSize(s.size.x, s.size.y);
    for (const UiElement& element : ui.VisibleElements()) PaintElement(element, context);
}

void UiRenderer::DrawFrameStats(const FrameTimer& timer, const RenderStats& scene) {
    State& s = *state_;
    if (!s.frameOpen) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const FrameStats f = timer.stats();
    // A sixtieth of the screen height, but no less than 13 pixels: 18 at 1080.
    const float size = std::max(13.0f, static_cast<float>(s.size.y) / 60.0f);
    const std::string lines[] = {
        fmt::format("{:.1f} fps  {:.2f} ms (min {:.2f}, max {:.2f})", f.fps, f.averageMs, f.minMs,
                    f.maxMs),
        fmt::format("game {:.2f}  scene {:.2f}  ui {:.2f}  present {:.2f} ms",
                    f.sectionMs[static_cast<std::size_t>(FrameSection::Game)],
                    f.sectionMs[static_cast<std::size_t>(FrameSection::Scene)],
                    f.sectionMs[static_cast<std::size_t>(FrameSection::Ui)],
                    f.sectionMs[static_cast<std::size_t>(FrameSection::Present)]),
        fmt::format("{} triangles  {} draws  {} meshes  {} quads", scene.triangles, scene.drawCalls,
                    scene.meshes, scene.effectQuads),
    };
    float width = 0.0f;
    for (const std::string& line : lines) {
        // The widest line sets the panel's width, which therefore changes with the numbers.
        width = std::max(width, s.textFont->CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x);
    }
    const float pad = size * 0.4f;
    const float graphHeight = size * 2.5f;
    const ImVec2 origin{pad, pad};
    const float textHeight = size * 3.0f;
    // Three pads: above the text, between text and graph, and below the graph. At size 18 that is
    // 54 + 45 + 21.6 = 120.6 pixels high.
    const ImVec2 end{origin.x + width + 2.0f * pad,
                     origin.y + textHeight + graphHeight + 3.0f * pad};
    draw->AddRectFilled(origin, end, IM_COL32(0, 0, 0, 170), pad);
    for (int i = 0; i < 3; ++i) {
        draw->AddText(s.textFont, size,
                      {origin.x + pad, origin.y + pad + size * static_cast<float>(i)},
                      IM_COL32(255, 255, 255, 255), lines[i].c_str());
    }
    // The recent frames as a graph, over a line at the 60 fps budget (16.7 ms),
    // the graph's top at twice the budget.
    const ImVec2 g0{origin.x + pad, origin.y + 2.0f * pad + textHeight};
    const ImVec2 g1{end.x - pad, g0.y + graphHeight};
    const float budget = 1000.0f / 60.0f;
    const float budgetY = g1.y - graphHeight * 0.5f;
    draw->AddLine({g0.x, budgetY}, {g1.x, budgetY}, IM_COL32(255, 200, 0, 160), 1.0f);
    const std::vector<double> history = timer.history();
    // A line needs two points, and with a single frame the division by size - 1 below would be by
    // zero.
    if (history.size() >= 2) {
        std::vector<ImVec2> points;
        points.reserve(history.size());
        for (std::size_t i = 0; i < history.size(); ++i) {
            const float x = g0.x + (g1.x - g0.x) * static_cast<float>(i) /
                                       static_cast<float>(history.size() - 1);
            // A frame of 8.33 ms reaches a quarter of the graph's height. Frames of 33.3 ms or
            // more are held at the top edge instead of leaving the panel.
            const float t = std::min(static_cast<float>(history[i]) / (2.0f * budget), 1.0f);
            points.push_back({x, g1.y - graphHeight * t});
        }
        draw->AddPolyline(points.data(), static_cast<int>(points.size()),
                          IM_COL32(120, 255, 140, 255), 0, 1.5f);
    }
}

void UiRenderer::EndFrame() {
    State& s = *state_;
    if (!s.frameOpen) return;
    // Also ends the ImGui frame, so BeginFrame must not end it again; clearing frameOpen below
    // sees to that.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    s.frameOpen = false;
}

}  // namespace duel
