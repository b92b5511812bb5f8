/*
 * Swaps the running process for the window program found in the same directory. When that fails,
 * control comes back to Start, which either reports an error or plays a stage headless through
 * ProgramRunner.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "app/ProgramRunner.h"

namespace app {

std::filesystem::path WindowProgram::Path() {
    std::error_code ec;
    // The link names the executable itself, so the lookup depends neither on the working directory
    // nor on argv[0].
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    return self.parent_path() / kFileName;
}

int WindowProgram::Start(const Options& options, int argc, char** argv) {
    const std::filesystem::path path = Path();
    // A successful execv discards unwritten stdio buffers, so pending output must go out first.
    std::fflush(nullptr);
    if (!path.empty()) execv(path.c_str(), argv);  // returns only on failure
    const std::string why = path.empty() ? std::string("the running program is not found")
                                         : "'" + path.string() + "': " + std::strerror(errno);
    if (options.editor || options.screenshot) {
        std::fprintf(stderr, "game: the window program cannot be started (%s)\n", why.c_str());
        return 1;
    }
    const int stage = options.stage.value_or(1);
    std::fprintf(stderr, "game: the window program cannot be started (%s); playing stage %d headless instead\n",
                 why.c_str(), stage);
    ProgramRunner runner(options, argc > 0 ? argv[0] : "game");
    // A nonzero status from Prepare ends the run before a stage starts.
    if (const int status = runner.Prepare()) return status;
    return runner.RunHeadlessStage(stage);
}

}  // namespace app
