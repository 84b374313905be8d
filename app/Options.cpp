/*
 * Turns the command line into an Options value and builds the help text that describes it. parse
 * walks the arguments once, left to right, and stops at the first bad one with a message for the
 * user; the rule that ties two options together waits until the walk is over. usage is written by
 * hand, so an option added to parse has to be added there too.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "platform/net/UrlPolicy.h"

namespace app {

namespace {
// Succeeds when the number takes up the whole text: "12" parses, while "12s", " 12", "+12" and ""
// fail, as does a value too large for T. from_chars ignores the locale, so the decimal sign is a
// point on any system.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}
}  // namespace

// args must not include the program name, which would be refused as an unknown option. A repeated
// option overwrites its earlier value, and error is left untouched on success.
std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves the loop's own i past it, so that the
        // value is not read as an option next. Whatever follows counts as the value: "--scene
        // --headless" asks for a scene named "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scene") {
            if (!value(o.scene))
                return std::nullopt;
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v))
                return std::nullopt;
            // from_chars accepts "inf" and "nan" for a float, and nan < 0 is false, so isfinite is
            // what refuses them. Zero is allowed.
            if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v))
                return std::nullopt;
            // With an int, parsing stops at the point in "2.5", and the leftover text makes it
            // fail.
            if (!parseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return std::nullopt;
        } else if (a == "--mic") {
            if (!value(v))
                return std::nullopt;
            auto mic = audio::parseMicOption(v);
            if (!mic.option) {
                error = mic.error;
                return std::nullopt;
            }
            o.mic = mic.option;
        } else if (a == "--script") {
            if (!value(o.script)) {
                return std::nullopt;
            }
        } else if (a == "--log-run") {
            o.logRun = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.server))
                return std::nullopt;
            // An empty refusal means the policy accepts the address; otherwise its reason ends up
            // in the message.
            if (const std::string refusal = net::UrlPolicy::refusal(o.server); !refusal.empty()) {
                error = "--server " + o.server + ": " + refusal;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (!o.screenshot.empty() && !o.headless) {
        error = "--screenshot needs --headless";
        return std::nullopt;
    }
    return o;
}

std::string Options::usage(const std::vector<std::string>& sceneNames) {
    std::string s =
        "usage: sightreader [options]\n"
        "  --help            list the options and the names of the scenes\n"
        "  --headless        run without a window, on a virtual clock (kept to real time\n"
        "                    with --mic, since the detector works in real time)\n"
        "  --scene NAME      start in this scene (default: the first)\n"
        "  --seconds S       run S seconds, then quit\n"
        "  --frames N        run N frames, then quit\n"
        "  --screenshot PNG  with --headless: at the end, write what the window would show\n"
        "  --mic wav:FILE    hear this WAV file instead of the microphone\n"
        "  --mic notes:LIST  hear these notes, e.g. notes:C4,E4+G4,A4:0.5 (one second a step,\n"
        "                    + joins a chord, :S gives a step S seconds)\n"
        "  --mic follow[:SOUNDFONT]\n"
        "                    hear a learner who plays, whenever a note halts at the judge\n"
        "                    line, the notes it waits for (with this soundfont, default\n"
        "                    the system's General MIDI one)\n"
        "  --script FILE     play taps and keys into the run, one a line:\n"
        "                    \"SECONDS tap OBJECT-PATH\" or \"SECONDS key NAME\" (Escape,\n"
        "                    Return, Backspace, Left, Right, Up, Down); # starts a comment;\n"
        "                    a space in a path is written %20\n"
        "  --log-run         print each judged note and the run's result\n"
        "  --data-dir DIR    keep preferences, saves and secrets in DIR\n"
        "                    (default: $XDG_DATA_HOME/sightreader or ~/.local/share/sightreader)\n"
        "  --server URL      the backend to talk to\n"
        "scenes:";
    // The text above ends in "scenes:" without a line break, so the names follow on that line:
    // {"a", "b"} gives "scenes: a b".
    if (sceneNames.empty())
        s += " (none)";
    for (auto& n : sceneNames)
        s += " " + n;
    return s + "\n";
}

}  // namespace app
