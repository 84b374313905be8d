// score-dump FILE: prints what the MusicXML reader makes of FILE as JSON, or the reader's
// failure message on stderr with exit status 1 (2 when the file cannot be read).
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ScoreJson.h"
#include "foundation/Util/CommonParams.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/DrawSymbol/XmlParser.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: score-dump FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "score-dump: cannot open " << argv[1] << "\n";
        return 2;
    }
    // One byte past the reader's limit is enough for it to refuse a larger file.
    std::string text(XmlParser::kMaxTextBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));

    CommonParams::Instance().xmlText = std::move(text);
    const XmlFacade facade;
    if (!facade.Succeeded()) {
        std::cerr << "score-dump: " << argv[1] << ": " << facade.GetErrorMessage() << "\n";
        return 1;
    }
    // A score's texts may hold bytes that are no UTF-8; they print as U+FFFD.
    std::cout << ScoreJson::FromScore(facade).dump(2, ' ', false,
                                                   nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}
