/*
 * Checks the trigger messages that overlapping box colliders send, and when they are sent. Boxes
 * are placed by hand in a small scene, one frame of 0.02 s is run so that one fixed step looks at
 * the overlaps, and the log is filtered down to enter, stay and exit. Both partners of a touching
 * pair are told, so entries come in twos. Clearing the log between frames separates one phase from
 * the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/engine/Recorder.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {
constexpr int kNotes = 8, kLine = 9, kOther = 10;

struct Scene {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    // Places a 10 by 10 box centred on pos, so two unscaled boxes on the same row overlap when
    // their centres are less than 10 apart. The recorder uses the object's name, which lets a log
    // entry name both partners. An empty tag leaves the object's tag alone.
    GameObject& box(const std::string& name, int layer, Vec3 pos, const std::string& tag = {}) {
        GameObject& o = e.create(name);
        o.setLayer(layer);
        if (!tag.empty())
            o.setTag(tag);
        o.transform().setLocalPosition(pos);
        o.addComponent<BoxCollider2D>().size = {10, 10};
        o.addComponent<Recorder>(log, name);
        return o;
    }
    // Keeps the order of the log. The colon in the search text ties the match to the callback part
    // of an entry.
    std::vector<std::string> triggers() const {
        std::vector<std::string> out;
        for (auto& l : log)
            if (l.find(":enter") != std::string::npos || l.find(":stay") != std::string::npos ||
                l.find(":exit") != std::string::npos)
                out.push_back(l);
        return out;
    }
};
}  // namespace

TEST(Physics, EnterStayExitFollowOverlapAndMovement) {
    Scene s;
    GameObject& note = s.box("Note", kNotes, {30, 0});
    s.box("FightLine", kLine, {0, 0});
    s.e.runFrame(0.02f);
    EXPECT_TRUE(s.triggers().empty());

    // At x = 5 the note covers 0 to 10 and the line covers -5 to 5, so they overlap. At 30 there
    // was a gap of 20 between them.
    note.transform().setLocalPosition({5, 0});
    s.e.runFrame(0.02f);
    EXPECT_THAT(s.triggers(), ElementsAre("Note:enter FightLine", "FightLine:enter Note"));
    s.log.clear();
    note.transform().setLocalPosition({4, 0});
    s.e.runFrame(0.02f);
    EXPECT_THAT(s.triggers(), ElementsAre("Note:stay FightLine", "FightLine:stay Note"));

    note.transform().setLocalPosition({40, 0});
    s.log.clear();
    s.e.runFrame(0.02f);
    EXPECT_THAT(s.triggers(), ElementsAre("Note:exit FightLine", "FightLine:exit Note"));
}

TEST(Physics, StillBodiesFallAsleepAfterTheDelay) {
    Scene s;
    GameObject& note = s.box("Note", kNotes, {20, 0});
    s.box("FightLine", kLine, {0, 0});
    s.e.runFrame(0.02f);
    note.transform().setLocalPosition({5, 0});
    s.e.physics().setSleepDelay(0.1f);
    s.e.runFrame(0.02f);  // enter
    s.log.clear();
    for (int i = 0; i < 10; ++i)
        s.e.runFrame(0.02f);  // 0.2 s without moving
    const auto stays = s.triggers().size();
    // The delay of 0.1 s is five frames of 0.02 s, and two sides report in each, so about ten
    // entries. The limits allow one frame more or less.
    EXPECT_GE(stays, 8u);  // about 0.1 s of stays from both sides
    EXPECT_LE(stays, 12u);
    s.log.clear();
    for (int i = 0; i < 5; ++i)
        s.e.runFrame(0.02f);
    EXPECT_TRUE(s.triggers().empty());  // asleep: no stay, but still touching: no exit
    // A move of one unit is enough to wake the pair, and it goes on with stay rather than a new
    // enter, since contact was not broken.
    note.transform().setLocalPosition({4, 0});
    s.e.runFrame(0.02f);
    EXPECT_THAT(s.triggers(), Contains("Note:stay FightLine"));
}

TEST(Physics, LayerMatrixFiltersPairs) {
    Scene s;
    s.e.physics().setLayerCollision(kNotes, kNotes, false);
    s.e.physics().setLayerCollision(kNotes, kOther, false);
    s.box("N1", kNotes, {0, 0});
    s.box("N2", kNotes, {2, 0});
    s.box("X", kOther, {1, 0});
    s.box("Line", kLine, {3, 0});
    s.e.runFrame(0.02f);
    for (const auto& t : s.triggers()) {
        EXPECT_EQ(t.find("N1:enter N2"), std::string::npos);
        EXPECT_EQ(t.find("X:enter N"), std::string::npos);
    }
    // The four boxes overlap in six pairs. The matrix removes N1-N2, N1-X and N2-X, which leaves
    // Line with the three others: three pairs with two entries each.
    EXPECT_EQ(s.triggers().size(), 6u);
}

TEST(Physics, DisablingOrDestroyingGivesExitAndDisabledComponentsStillHear) {
    Scene s;
    GameObject& note = s.box("Note", kNotes, {0, 0});
    GameObject& line = s.box("Line", kLine, {0, 0});
    // This switches off the recorder alone. The collider beside it stays enabled, so the overlap
    // is still found and the disabled recorder is still told.
    line.getComponent<Recorder>()->setEnabled(false);
    s.e.runFrame(0.02f);
    EXPECT_THAT(s.triggers(), Contains("Line:enter Note"));
    s.log.clear();
    note.setActive(false);
    // Deactivation sends the exit at once, with no frame in between; for destroy below, the exit
    // is looked for after a frame has run.
    EXPECT_THAT(s.triggers(), Contains("Line:exit Note"));

    note.setActive(true);
    s.e.runFrame(0.02f);
    s.log.clear();
    s.e.destroy(note);
    s.e.runFrame(0.02f);
    EXPECT_THAT(s.triggers(), Contains("Line:exit Note"));
    s.log.clear();
    s.e.runFrame(0.02f);
    EXPECT_TRUE(s.triggers().empty());
}

TEST(Physics, ClosestPointAndScaledBounds) {
    Scene s;
    GameObject& o = s.box("Box", kNotes, {100, 100});
    o.transform().setLocalScale({2, 1, 1});
    auto* c = o.getComponent<BoxCollider2D>();
    // The scale doubles the width to 20, so the box covers x from 90 to 110. A point to its left
    // is moved to the edge at 90, while a point inside comes back unchanged.
    EXPECT_EQ(c->worldBounds().w, 20);
    EXPECT_EQ(c->closestPoint({0, 100}), (Vec2{90, 100}));
    EXPECT_EQ(c->closestPoint({100, 101}), (Vec2{100, 101}));
}
