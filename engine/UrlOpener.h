#pragma once
// Opening an outside link (web page or mail) with the platform's handler. Only http, https and
// mailto addresses without spaces or control characters are opened; anything else is refused
// with a log line. The desktop hands the address to the desktop's opener as one argument of a
// new process (never through a shell); elsewhere, and until the desktop installs its opener,
// addresses are only recorded.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // False when refused or the handler failed.
    static bool Open(const std::string& url);
    static bool IsAcceptable(const std::string& url);

    // The desktop's opener ("xdg-open <url>", started without a shell).
    static void UseDesktopOpener();
    // Replaces the handler (tests); null goes back to recording only.
    static void SetHandler(std::function<bool(const std::string&)> handler);

    // Every address opened (or recorded) so far.
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace engine
