// score-render FILE --screenshot out.png [--measures N]: draws the first measures of FILE (four
// unless told) as the practice modes' staff. Exit status 1 when the reader refuses the score,
// 2 for a bad command line, an unreadable file, missing fonts or an unwritable picture.
#include <fstream>
#include <iostream>
#include <string>

#include "StaffPicture.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "score/DrawSymbol/XmlParser.h"

int main(int argc, char** argv) {
    std::string file, screenshot;
    int measures = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--measures" && i + 1 < argc) {
            const auto n = NumberText::ParseInt(argv[++i]);
            if (!n || *n < 1 || *n > 100) {
                std::cerr << "score-render: --measures takes a number from 1 to 100\n";
                return 2;
            }
            measures = *n;
        } else if (file.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            file.clear();
            break;
        }
    }
    if (file.empty() || screenshot.empty()) {
        std::cerr << "usage: score-render FILE --screenshot out.png [--measures N]\n";
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "score-render: cannot open " << file << "\n";
        return 2;
    }
    // One byte past the reader's limit is enough for it to refuse a larger file.
    std::string text(XmlParser::kMaxTextBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));

    StaffPicture::UseStaveMetrics();
    CommonParams::Instance().xmlText = std::move(text);
    const XmlFacade score;
    if (!score.Succeeded()) {
        std::cerr << "score-render: " << file << ": " << score.GetErrorMessage() << "\n";
        return 1;
    }
    std::string error;
    if (!StaffPicture::Write(score, measures, screenshot, &error)) {
        std::cerr << "score-render: " << error << "\n";
        return 2;
    }
    return 0;
}
