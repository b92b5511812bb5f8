#pragma once
// The stage editor in a desktop window (and the same frame drawn offscreen for a screenshot):
// the editor scene on the chosen stage, its grid and panels, saving into the assets folder's
// stage records.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>


namespace app {

class EditorWindow {
public:
    // Opens the editor scene on the stage, ready to draw; stage files are saved into
    // <assets>/MapData, where the game reads its stages.
    static void StartScene(int stage);
    // Called after each frame drawn in the window, with the frame's number; true closes the
    // window (tests drive the window through it).
    using Script = std::function<bool(long frame)>;
    // False (with the reason) when no window can be opened.
    static bool Run(int stage, std::string* why, const Script& script = {});
    // Opens the scene, steps `frames` frames and writes the editor's screen to a PNG.
    static bool Screenshot(const std::string& file, int stage, long frames);
    // The editor's screen as it is now, drawn offscreen (kWidth x kHeight RGBA rows, top row
    // first); empty when nothing can be drawn.
    static std::vector<std::uint8_t> DrawOffscreen();
};

}  // namespace app
