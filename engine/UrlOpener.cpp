/*
 * Checks an address, records it, then hands it to the installed handler, or just logs it when
 * there is none. The handler and the list of addresses sit in one function-local static shared by
 * the public methods.
 */
#include "engine/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/Log.h"

extern char** environ;

namespace engine {

namespace {
struct State {
    std::function<bool(const std::string&)> handler;
    std::vector<std::string> opened;
};
State& S() {
    static State s;
    return s;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool DesktopOpen(const std::string& url) {
    std::string program = "xdg-open";
    // argv needs writable char pointers, hence local copies that live through the spawn.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warn("Open link: no desktop opener could be started for '{}'", url);
        return false;
    }
    // The opener hands over to the browser or mail program and returns at once.
    int status = 0;
    // Blocks until the opener exits and reaps it, so no zombie process remains.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

bool UrlOpener::IsAcceptable(const std::string& url) {
    if (url.size() > 4096) return false;
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "mailto:")) return false;
    // Unsigned, because bytes from 0x80 up would be negative in a signed char and fail the test
    // below.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAcceptable(url)) {
        Log::Warn("Open link refused: '{}' is not a web or mail address", url);
        return false;
    }
    // Recorded before the handler runs, so an address whose handler fails is listed too.
    S().opened.push_back(url);
    if (!S().handler) {
        Log::Info("Open link: {}", url);
        return true;
    }
    return S().handler(url);
}

void UrlOpener::UseDesktopOpener() { S().handler = &DesktopOpen; }
void UrlOpener::SetHandler(std::function<bool(const std::string&)> handler) { S().handler = std::move(handler); }
const std::vector<std::string>& UrlOpener::Opened() { return S().opened; }
void UrlOpener::Reset() { S() = State{}; }

}  // namespace engine
