// Reading a 200-measure two-staff score: pugixml's own parse of the text, the reader's full
// pass into measures, letting the score go and the layout of the measures on screen. Goal: the
// reading under 2 ms and under three times the parse. `score_bench --xml=FILE` writes the score.
// Where page faults are dear (virtual machines), glibc handing the freed heap back to the system
// between iterations makes the parse's own page faults dominate; to see the work alone, run with
// GLIBC_TUNABLES=glibc.malloc.trim_threshold=268435456:glibc.malloc.mmap_threshold=33554432

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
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

// Times making the result alone: it is let go with the clock stopped, as the modes keep theirs.
template <typename Make>
void TimeMaking(benchmark::State& state, Make make) {
    for (auto _ : state) {
        auto made = make();
        state.PauseTiming();
        made.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ScoreText().size()));
}

// Writes the score for the reader once: the copy is the mode's work, not the reading.
bool WriteScoreText(benchmark::State& state) {
    CommonParams::Instance().xmlText = ScoreText();
    const XmlFacade check;
    if (!check.Succeeded()) {
        state.SkipWithError(check.GetErrorMessage().c_str());
    }
    return check.Succeeded();
}

// The floor: the same parse the reader asks of pugixml, into a fresh document each time.
void BM_PugixmlParse(benchmark::State& state) {
    TimeMaking(state, [] {
        auto document = std::make_unique<pugi::xml_document>();
        const std::string& text = ScoreText();
        benchmark::DoNotOptimize(
            document->load_buffer(text.data(), text.size(), XmlParser::kParseOptions).status);
        return document;
    });
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMicrosecond);

// What the modes do after writing the text: construct the facade.
void BM_XmlFacadeRead(benchmark::State& state) {
    if (!WriteScoreText(state)) {
        return;
    }
    TimeMaking(state, [] {
        auto score = std::make_unique<XmlFacade>();
        benchmark::DoNotOptimize(score->GetMeasureList().data());
        return score;
    });
}
BENCHMARK(BM_XmlFacadeRead)->Unit(benchmark::kMicrosecond);

// Letting go of a score read, which the read above leaves out.
void BM_ScoreTeardown(benchmark::State& state) {
    if (!WriteScoreText(state)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto score = std::make_unique<XmlFacade>();
        state.ResumeTiming();
        score.reset();
    }
}
BENCHMARK(BM_ScoreTeardown)->Unit(benchmark::kMicrosecond);

// Numbering the notes and measuring every measure's width, on measures already read.
void BM_GenerateLayout(benchmark::State& state) {
    if (!WriteScoreText(state)) {
        return;
    }
    const XmlFacade facade;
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
