/*
 * Runs the stage editor either in a live window or as a single offscreen picture. Both ways load
 * the scene through StartScene and draw a frame in the same order: the ImGui frame is opened, the
 * front end draws, then the ImGui panels are rendered on top. The window adds input, which goes to
 * ImGui first and then to the front end, and steps the runtime by the real time passed, while a
 * screenshot steps a given number of frames. The editor and its toggle hub are looked up afresh
 * for each frame drawn.
 */
#include "app/EditorWindow.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdio>
#include <cstdlib>

#include "_Editor/EditorScene.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/ResourceLoader.h"
#include "_Module/ServicesBoot.h"
#include "app/DesktopWindow.h"
#include "app/EditorFrontEnd.h"
#include "app/PiecePainter.h"
#include "engine/Assets.h"
#include "engine/Draw2D.h"
#include "engine/GameObject.h"
#include "engine/OffscreenCanvas.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace app {

namespace {

// Looked up by object name on every call; null while the scene has no such object or the object
// lacks the component.
game::EditorToggleManager* Hub() {
    engine::GameObject* g = engine::Runtime::Get().Find("EditorToggleManager");
    return g ? g->GetComponent<game::EditorToggleManager>() : nullptr;
}

// The ImGui context for one renderer, with the program's font when it is installed.
struct ImGuiSession {
    // A null window means offscreen drawing: the SDL platform backend is then left out, and
    // NewFrame supplies the size and time step that it would have given.
    explicit ImGuiSession(SDL_Renderer* r, SDL_Window* w) : window(w), renderer(r) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // the layout is fixed; nothing to remember
        const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // ImGui asserts on a font file it cannot open, so the file is probed first; without it
        // ImGui falls back to its built-in font.
        if (std::FILE* f = std::fopen(font, "rb")) {
            std::fclose(f);
            io.Fonts->AddFontFromFileTTF(font, 15.0f);
        }
        ImGui::StyleColorsDark();
        if (window) ImGui_ImplSDL2_InitForSDLRenderer(window);
        ImGui_ImplSDLRenderer_Init(r);
    }
    // Goes in reverse order of the set-up. The context is destroyed last because the backends keep
    // their state in it.
    ~ImGuiSession() {
        ImGui_ImplSDLRenderer_Shutdown();
        if (window) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    void NewFrame(int width, int height) {
        ImGui_ImplSDLRenderer_NewFrame();
        if (window) {
            ImGui_ImplSDL2_NewFrame();
            // The window shows the fixed layout scaled to its size: the panels work in the
            // layout's own units.
            // SDL hands the mouse events over in those units already.
            ImGuiIO& io = ImGui::GetIO();
            // Must follow the backend's NewFrame, which writes its own mouse position and display
            // size in window units; set earlier, these values would be overwritten.
            if (mouseSeen) io.MousePos = mouse;
            io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
            io.DisplayFramebufferScale = {1, 1};
        } else {
            ImGuiIO& io = ImGui::GetIO();
            io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
            // ImGui needs a time step above zero, and no platform backend measures one here.
            io.DeltaTime = 1.0f / 60.0f;
        }
        ImGui::NewFrame();
    }
    void Render() {
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    }
    SDL_Window* window;
    SDL_Renderer* renderer;
    ImVec2 mouse{0, 0};  // the last mouse position, in the layout's units
    bool mouseSeen = false;
};

}  // namespace

// The order matters: the scene has to be registered before it can be loaded by name, and the stage
// number is in place by the time the load runs.
void EditorWindow::StartScene(int stage) {
    PiecePainter::RegisterAll();
    game::ServicesBoot::Run();
    game::ProcessWide::Reset();
    // Saved stages go where the game reads its stages from.
    game::ResourceLoader::SetSaveFolder(engine::Assets::Root() / "MapData");
    game::EditorScene::Register();
    game::StageManager::StageNumber = stage;
    engine::Runtime::Get().LoadSceneImmediate(game::EditorScene::kName);
    // A palette problem is only reported; the editor still opens.
    if (!game::EditorScene::PaletteProblem().empty())
        std::fprintf(stderr, "game: %s\n", game::EditorScene::PaletteProblem().c_str());
}

bool EditorWindow::Run(int stage, std::string* why, const Script& script) {
    // An explicit SDL_VIDEODRIVER passes this check without a display server, so SDL's dummy
    // driver can be used, for example.
    const bool displayServer = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!displayServer && !std::getenv("SDL_VIDEODRIVER")) {
        if (why) *why = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    // As large as the layout, or the largest window of its shape that the display holds.
    SDL_Rect usable{0, 0, EditorFrontEnd::kWidth, EditorFrontEnd::kHeight + 64};
    // The bounds are filled in by SDL, so the default is written again in case the call failed or
    // left an empty area.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, EditorFrontEnd::kWidth, EditorFrontEnd::kHeight + 64};
    const float aspect = static_cast<float>(EditorFrontEnd::kWidth) / EditorFrontEnd::kHeight;
    DesktopWindow::Size size = DesktopWindow::FitToArea(usable.w, usable.h, aspect);
    // A large display would allow more than the layout's own size; the window starts no larger
    // than that, though the user can still resize it.
    if (size.width > EditorFrontEnd::kWidth) size = {EditorFrontEnd::kWidth, EditorFrontEnd::kHeight};
    SDL_Window* window = SDL_CreateWindow(("Stage editor - stage " + std::to_string(stage)).c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // Falls back to software drawing so that the editor also opens where no vsync renderer can be
    // made.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!window || !renderer) {
        // The message is built before the clean-up, since further SDL calls could replace the
        // error text.
        if (why) *why = std::string("cannot open a window (") + SDL_GetError() + ")";
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return false;
    }
    // Drawing and the mouse use the layout's units; the window scales them to its size.
    SDL_RenderSetLogicalSize(renderer, EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
    engine::Screen::SetSize(EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
    StartScene(stage);
    {
        // These objects live in an inner scope so that they are gone before the renderer is
        // destroyed: the ImGui backend frees its font texture through that renderer.
        ImGuiSession gui(renderer, window);
        EditorFrontEnd front(renderer);
        engine::Draw2D draw(renderer);
        engine::Runtime& rt = engine::Runtime::Get();
        const double frame = rt.frameDelta();
        const Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double accumulator = 0;
        bool running = true;
        long drawn = 0;
        while (running) {
            game::MapEditor* editor = game::MapEditor::GetInstance();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                ImGui_ImplSDL2_ProcessEvent(&e);
                // Asked after ImGui has seen the event. A press over a panel then stays with the
                // panel and does not also reach the grid.
                const bool panels = ImGui::GetIO().WantCaptureMouse;
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        // From here on the stored position no longer overrides the backend's, so
                        // ImGui does not keep hovering over the spot where the mouse left.
                        if (e.window.event == SDL_WINDOWEVENT_LEAVE) gui.mouseSeen = false;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        gui.mouse = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                        gui.mouseSeen = true;
                        if (e.button.button == SDL_BUTTON_LEFT && editor && !panels)
                            front.MouseDown(*editor, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                        break;
                    case SDL_MOUSEBUTTONUP:
                        // Unlike the press, the release is passed on even over a panel, so a drag
                        // begun on the grid and let go elsewhere still ends.
                        if (e.button.button == SDL_BUTTON_LEFT && editor)
                            front.MouseUp(*editor, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                        break;
                    case SDL_MOUSEMOTION:
                        gui.mouse = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                        gui.mouseSeen = true;
                        if (editor) front.MouseMove(*editor, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                        break;
                    default: break;
                }
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            accumulator += static_cast<double>(now - last) / static_cast<double>(freq);
            last = now;
            // Caps the time to catch up after a stall. With a frame of 1/60 s, a two-second pause
            // costs about 15 steps instead of 120; the rest of the time is dropped.
            if (accumulator > 0.25) accumulator = 0.25;
            // Whole frames only; the remainder stays in the accumulator for the next pass, so the
            // stepping keeps pace with the clock whatever the display's refresh rate.
            while (running && accumulator >= frame) {
                accumulator -= frame;
                rt.Step();
                // Fetched again after each step rather than reusing the pointer taken before the
                // events, since the step runs scene code in between.
                if (game::MapEditor* current = game::MapEditor::GetInstance()) current->PointerFrame();
            }
            gui.NewFrame(EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
            front.Draw(draw, game::MapEditor::GetInstance(), Hub());
            gui.Render();
            SDL_RenderPresent(renderer);
            // The script sees 0 for the first frame, and only after that frame has been presented.
            if (script && script(drawn++)) running = false;
            // Gives up the processor briefly even where presenting does not wait for the display.
            SDL_Delay(1);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return true;
}

namespace {
// Expects a started scene and leaves the picture in the canvas for the caller to read; false when
// the canvas could not be set up.
bool DrawInto(engine::OffscreenCanvas& canvas) {
    if (!canvas.ok()) return false;
    ImGuiSession gui(canvas.draw().renderer(), nullptr);
    EditorFrontEnd front(canvas.draw().renderer());
    // The first frame lays the panels out; the second is the one kept.
    for (int i = 0; i < 2; ++i) {
        gui.NewFrame(EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
        front.Draw(canvas.draw(), game::MapEditor::GetInstance(), Hub());
        gui.Render();
    }
    return true;
}
}  // namespace

std::vector<std::uint8_t> EditorWindow::DrawOffscreen() {
    engine::OffscreenCanvas canvas(EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
    return DrawInto(canvas) ? canvas.ReadRgba() : std::vector<std::uint8_t>{};
}

// Sets the screen size before the scene loads, as Run does, so both see the same layout. A canvas
// or file failure is printed to stderr and gives false.
bool EditorWindow::Screenshot(const std::string& file, int stage, long frames) {
    engine::Screen::SetSize(EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
    StartScene(stage);
    engine::Runtime::Get().RunFrames(frames);
    engine::OffscreenCanvas canvas(EditorFrontEnd::kWidth, EditorFrontEnd::kHeight);
    if (!DrawInto(canvas)) {
        std::fprintf(stderr, "game: cannot draw offscreen\n");
        return false;
    }
    std::string error;
    if (!canvas.SavePng(file, &error)) {
        std::fprintf(stderr, "game: screenshot not written: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace app
