// Reading a 200-measure two-staff score: pugixml's own parse of the text, the reader's full
// pass into measures and the layout of the measures on screen. Goal: the reading under 2 ms
// and under three times the parse. `score_bench --xml=FILE` writes the score for a look.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/score/BenchScore.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseScoreGenerator.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/DrawSymbol/XmlParser.h"

namespace {

constexpr int kMeasures = 200;

const std::string& ScoreText() {
    static const std::string text = BenchScoreText(kMeasures);
    return text;
}

// The floor: the same parse the reader asks of pugixml, into a fresh document each time.
void BM_PugixmlParse(benchmark::State& state) {
    const std::string& text = ScoreText();
    for (auto _ : state) {
        pugi::xml_document document;
        const auto parsed = document.load_buffer(text.data(), text.size(),
                                                 pugi::parse_default | pugi::parse_doctype);
        benchmark::DoNotOptimize(parsed.status);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMicrosecond);

// What the modes do: write the text, then construct the facade.
void BM_XmlFacadeRead(benchmark::State& state) {
    CommonParams::Instance().xmlText = ScoreText();
    for (auto _ : state) {
        const XmlFacade facade;
        if (!facade.Succeeded()) {
            state.SkipWithError(facade.GetErrorMessage().c_str());
            break;
        }
        benchmark::DoNotOptimize(facade.GetMeasureList().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ScoreText().size()));
}
BENCHMARK(BM_XmlFacadeRead)->Unit(benchmark::kMicrosecond);

// The reader without the facade's copy of its results.
void BM_XmlParserRead(benchmark::State& state) {
    CommonParams::Instance().xmlText = ScoreText();
    for (auto _ : state) {
        const XmlParser parser;
        benchmark::DoNotOptimize(parser.GetMeasureList().data());
    }
}
BENCHMARK(BM_XmlParserRead)->Unit(benchmark::kMicrosecond);

// Numbering the notes and measuring every measure's width, on measures already read.
void BM_GenerateLayout(benchmark::State& state) {
    CommonParams::Instance().xmlText = ScoreText();
    const XmlFacade facade;
    if (!facade.Succeeded()) {
        state.SkipWithError(facade.GetErrorMessage().c_str());
        return;
    }
    BaseScoreGenerator generator("4", "4");
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.Generate(facade.GetMeasureList()).data());
    }
}
BENCHMARK(BM_GenerateLayout)->Unit(benchmark::kMicrosecond);

int WriteScore(const char* path) {
    std::ofstream file(path, std::ios::binary);
    file << ScoreText();
    if (!file) {
        std::fprintf(stderr, "score_bench: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--xml=", 6) == 0) {
            return WriteScore(argv[i] + 6);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
