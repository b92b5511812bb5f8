/*
 * Turns the argument list into checked options and sends the run to the right place. Parsing goes
 * in two stages: a loop that validates each option by itself, then checks on how the options
 * combine. It stops at the first error and returns a message without options, so a caller has
 * either a complete set or a reason. RunProgram reports that error, prints the help, or passes the
 * options on to the drawing callback or to ProgramRunner.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <set>

#include "07. Settings/StaticGameSettings.h"
#include "app/ProgramRunner.h"

namespace app {

namespace {

// Accepts a text only when the whole of it is a number that fits T. from_chars skips no blanks and
// takes no plus sign, and the end check refuses leftovers such as "12x". For an unsigned T a minus
// sign is refused as well, which is why "--seed -3" is an error and does not wrap.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// The pieces are joined into one literal with static lifetime, so the caller must not free it.
// Defaults are written out by hand here: the 9 tries have to be kept in step with
// AutoTestRange::count.
const char* UsageText() {
    return "usage: game [--seed S]                            the game from its start in a window: boot, world map, stages\n"
           "       game --stage N [--seed S]                  play stage N in a window\n"
           "       game --headless --stage N [--seed S] [--max-frames F]\n"
           "                                                  play it with the automatic player, print one JSON line\n"
           "       game --screenshot FILE [--frames N] [--stage N] [--seed S]\n"
           "                                                  write frame N of the stage to a PNG (no display needed)\n"
           "       game --screenshot FILE --map [--frames N]  the same of the world map, as when back from a stage\n"
           "       game --screenshot FILE --map --intro [--frames N]\n"
           "                                                  the world map on a run's first arrival, with the title intro\n"
           "       game --editor [--stage N] [--screenshot FILE [--frames N]]\n"
           "                                                  the stage editor on stage N (default 1); stages are saved\n"
           "                                                  into the assets folder's MapData, where the game reads them\n"
           "       game --auto-test FIRST[-LAST] [--count N] [--seed S] [--max-frames F]\n"
           "                                                  the automatic test run: N tries a stage (default 9),\n"
           "                                                  one JSON line per stage, report 'TestStage FIRST.json' here\n"
           "  any of them: [--assets DIR] [--data-dir DIR]\n"
           "  --help                                          print this text\n"
           "In the window: drag a piece onto a neighbour to swap them; in a stage Escape pauses, and the\n"
           "pause popup's and the results' map buttons go back to the map (with --stage N they end it);\n"
           "while the board waits for a move, G places a great bomb and S an asterisk bomb on a plain piece;\n"
           "closing the window leaves.\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    const int lastStage = game::StaticGameSettings::TotalStage;
    Options o;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the option's own name even after needValue has moved `i` on to
        // the value, so later messages and the test for "--frames" still see the option.
        const std::string& a = args[i];
        // Takes the next argument as it is, even if it begins with dashes, and steps over it so
        // that the loop does not read it as an option. At the end of the list it returns false and
        // leaves `i` alone.
        auto needValue = [&](std::string& value) -> bool {
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        // Every option says one thing once: a second one would silently win or lose.
        if (a.rfind("--", 0) == 0 && !seen.insert(a).second)
            return {std::nullopt, a + " given twice"};
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only noted here, so the remaining arguments are still parsed: "--help" together with
            // an unknown option ends in the error, not in the help.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--map") {
            o.map = true;
        } else if (a == "--intro") {
            o.intro = true;
        } else if (a == "--stage") {
            int n = 0;
            if (!needValue(v)) return {std::nullopt, "missing value for --stage"};
            if (!ParseNumber(v, n) || n < 1 || n > lastStage)
                return {std::nullopt, "bad value for --stage: '" + v + "' (expected a stage number 1 to " +
                                          std::to_string(lastStage) + ")"};
            o.stage = n;
        } else if (a == "--seed") {
            unsigned n = 0;
            if (!needValue(v)) return {std::nullopt, "missing value for --seed"};
            if (!ParseNumber(v, n))
                return {std::nullopt, "bad value for --seed: '" + v + "' (expected a non-negative integer)"};
            o.seed = n;
        } else if (a == "--max-frames" || a == "--frames") {
            // Both options share one check but are stored apart, and since their names differ they
            // may be given together.
            long n = 0;
            if (!needValue(v)) return {std::nullopt, "missing value for " + a};
            if (!ParseNumber(v, n) || n < 1)
                return {std::nullopt, "bad value for " + a + ": '" + v + "' (expected a positive integer)"};
            if (a == "--frames") o.frames = n; else o.maxFrames = n;
        } else if (a == "--auto-test") {
            if (!needValue(v)) return {std::nullopt, "missing value for --auto-test"};
            const std::size_t dash = v.find('-');
            int first = 0, last = 0;
            // Without a dash the single number is copied to `last`, the comma expression making
            // that step count as true. "3-7" splits into 3 and 7; "3-" fails on its empty second
            // half, and "-3" on its empty first half.
            const bool ok = dash == std::string::npos
                                ? ParseNumber(v, first) && ((last = first), true)
                                : ParseNumber(v.substr(0, dash), first) && ParseNumber(v.substr(dash + 1), last);
            // Checking the two outer bounds and the order is enough to place both numbers within 1
            // to lastStage. "3--7" reads as 3 and -7 and is stopped by the order test.
            if (!ok || first < 1 || last > lastStage || first > last)
                return {std::nullopt, "bad value for --auto-test: '" + v + "' (expected FIRST or FIRST-LAST, stages 1 to " +
                                          std::to_string(lastStage) + ")"};
            o.autoTest = std::make_pair(first, last);
        } else if (a == "--count") {
            int n = 0;
            if (!needValue(v)) return {std::nullopt, "missing value for --count"};
            if (!ParseNumber(v, n) || n < 1 || n > 1000)
                return {std::nullopt, "bad value for --count: '" + v + "' (expected 1 to 1000 tries)"};
            o.count = n;
        } else if (a == "--screenshot") {
            if (!needValue(v) || v.empty()) return {std::nullopt, "missing file name for --screenshot"};
            o.screenshot = v;
        } else if (a == "--assets") {
            if (!needValue(v) || v.empty()) return {std::nullopt, "missing folder for --assets"};
            o.assetsDir = v;
        } else if (a == "--data-dir") {
            if (!needValue(v) || v.empty()) return {std::nullopt, "missing folder for --data-dir"};
            o.dataDir = v;
        } else {
            return {std::nullopt, "unknown argument: '" + a + "'"};
        }
    }
    // Leaves before the combination checks, so help is given even beside options that exclude each
    // other.
    if (o.help) return {o, {}};
    if (o.headless && o.screenshot)
        return {std::nullopt, "--screenshot does not go with --headless (it draws without a display anyway)"};
    if (o.editor && o.headless)
        return {std::nullopt, "--editor does not go with --headless (the editor needs a window; --screenshot draws it without one)"};
    if (o.count && !o.autoTest) return {std::nullopt, "--count goes with --auto-test"};
    // Together with the --map check below, this also keeps --map out of a test run: --map needs
    // --screenshot, which is refused here.
    if (o.autoTest && (o.headless || o.editor || o.screenshot || o.stage))
        return {std::nullopt, "--auto-test does not go with --headless, --editor, --screenshot or --stage"};
    if (o.map && (!o.screenshot || o.stage || o.editor))
        return {std::nullopt, "--map goes with --screenshot only (it draws the world map, not a stage)"};
    // Testing the map alone is enough, because the check above has already made sure that a map
    // comes with a screenshot and without a stage or the editor.
    if (o.intro && !o.map) return {std::nullopt, "--intro goes with --screenshot FILE --map only"};
    // Comes last, so a headless run that also has a conflicting option hears about the conflict
    // first.
    if (o.headless && !o.stage) return {std::nullopt, "--headless needs --stage N (the stage to play)"};
    return {o, {}};
}

// A screenshot counts as a drawing run and gives true, although it needs no display. Help gives
// true as well, so RunProgram has to deal with it beforehand.
bool NeedsWindow(const Options& options) { return !options.headless && !options.autoTest; }

int RunProgram(int argc, char** argv, WindowRun windowRun) {
    // Leaves out argv[0], the program's name, which the parser would refuse as an unknown
    // argument.
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "game: %s (game --help lists the arguments)\n", parsed.error.c_str());
        // Status 2 marks a bad command line, apart from the 0 and 1 that an automatic test run
        // returns. The message goes to stderr, so stdout stays free for results.
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    // The callback gets the raw arguments along with the parsed options, so it can hand them on to
    // another program unchanged.
    if (NeedsWindow(*parsed.options)) return windowRun(*parsed.options, argc, argv);
    ProgramRunner runner(*parsed.options, argc > 0 ? argv[0] : "game");
    return runner.Run();
}

}  // namespace app
