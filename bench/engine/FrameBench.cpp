// One 60 fps frame of a busy scene: 2 000 objects, 500 of them trigger boxes scrolling
// past a judge line, as a practice staff does.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {
// Moves its object 2 to the left on each fixed step. Past -1000 it adds 2000 rather than resetting
// to a fixed place, so -1002 becomes 998 and the spacing between measures survives the wrap.
struct Scroller : engine::Component {
    void fixedUpdate() override {
        auto p = transform().localPosition();
        p.x -= 2;
        if (p.x < -1000)
            p.x += 2000;
        transform().setLocalPosition(p);
    }
};
struct Judge : engine::Component {
    int hits = 0;
    void onTriggerEnter(engine::Collider2D&) override { ++hits; }
};

void buildScene(engine::Engine& e) {
    // Notes share layer 8 and needn't meet one another; the pairs left to test are notes against
    // the line on layer 9.
    e.physics().setLayerCollision(8, 8, false);
    auto& staff = e.create("Staff");
    // 100 measures 20 apart span exactly the 2000 of the wrap. Each brings itself and 19 notes, so
    // 2000 objects in all, besides the staff and the line.
    for (int m = 0; m < 100; ++m) {
        auto& measure = e.create("Measure", &staff.transform());
        measure.addComponent<Scroller>();
        measure.transform().setLocalPosition({m * 20.f - 1000, 0});
        for (int n = 0; n < 19; ++n) {
            auto& note = e.create("Note", &measure.transform());
            note.transform().setLocalPosition({0, n * 10.f});
            if (n < 5) {
                note.setLayer(8);
                note.addComponent<engine::BoxCollider2D>().size = {8, 8};
            }
        }
    }
    auto& line = e.create("FightLine");
    line.setLayer(9);
    line.addComponent<engine::BoxCollider2D>().size = {4, 400};
    line.addComponent<Judge>();
}

void BM_Frame(benchmark::State& state) {
    engine::Engine e;
    buildScene(e);
    // A 1/60 s frame is shorter than the 0.02 s fixed step, so about five frames in six run one
    // and the result is an average over both kinds.
    for (auto _ : state)
        e.runFrame(1.f / 60);
    state.counters["objects"] = static_cast<double>(e.objectCount());
    state.counters["colliders"] = static_cast<double>(e.physics().colliderCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_FixedStep(benchmark::State& state) {
    engine::Engine e;
    buildScene(e);
    for (auto _ : state)
        e.runFrame(0.02f);  // exactly one fixed step per frame
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);
}  // namespace
