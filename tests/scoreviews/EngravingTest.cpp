// What a reader sees of the practice staff: the engraving fixture is laid out as score-render
// lays it out, drawn_ by the real renderer, and each symbol's ink is found as the pixels that
// change when that symbol is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Util/CommonParams.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "tools/score-render/StaffPicture.h"

namespace {

// Ink in screen pixels (y down): which pixels and their bounds.
struct Ink {
    std::vector<std::pair<int, int>> pixels;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    bool empty() const { return pixels.empty(); }
    void add(int x, int y) {
        pixels.emplace_back(x, y);
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    float centreX() const { return (left + right) / 2.f; }
};

// Whether two inks touch or overlap (8-neighbours).
bool Touch(const Ink& a, const Ink& b) {
    if (a.left > b.right + 1 || b.left > a.right + 1 || a.top > b.bottom + 1 ||
        b.top > a.bottom + 1) {
        return false;
    }
    std::map<std::pair<int, int>, bool> at;
    for (const auto& p : b.pixels) {
        at[p] = true;
    }
    for (const auto& [x, y] : a.pixels) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (at.count({x + dx, y + dy})) {
                    return true;
                }
            }
        }
    }
    return false;
}

// One note's drawing: its container and what it holds.
struct Slot {
    engine::GameObject* container;
    bool treble;
    std::vector<engine::GameObject*> heads, stems, flags, accidentals, labels, numbers, beams;
    float width = 0;  // of the slot, from the name's rectangle (as wide as the slot, less 4)
};

// A fixture and what it holds (two measures each: the staff view clips after about three).
struct Fixture {
    const char* file;
    size_t ties;
    int stemmedSeconds, wholeClusters, unbeamedTuplets;
    bool thirtySeconds;
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.file;
}

class EngravingTest : public ::testing::TestWithParam<Fixture> {
  protected:
    void SetUp() override {
        CommonParams::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        BaseCommonParamsFlow::ResetForTests();
        auto opened = canvas::CanvasRenderer::open();
        if (!opened) {
            GTEST_SKIP() << opened.error();
        }
        renderer_ = std::move(*opened);
        StaffPicture::UseStaveMetrics();
        std::string text;
        ASSERT_TRUE(
            Read(std::string(SR_SOURCE_DIR "/tests/scoreviews/fixtures/") + GetParam().file, text));
        CommonParams::Instance().xmlText = text;
        const XmlFacade score;
        ASSERT_TRUE(score.Succeeded()) << score.GetErrorMessage();
        std::string error;
        width_ = StaffPicture::Build(engine_, score, 8, &error);
        ASSERT_GT(width_, 0) << error;
        full_ = Draw();
        CollectSlots();
    }

    static bool Read(const std::string& path, std::string& out) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) {
            return false;
        }
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
            out.append(buffer, n);
        }
        std::fclose(f);
        return true;
    }

    std::vector<bool> Draw() {
        render::Frame frame(width_, StaffPicture::kHeight);
        renderer_->draw(engine_, frame, render::Color::white());
        std::vector<bool> dark(static_cast<size_t>(width_ * StaffPicture::kHeight));
        for (int y = 0; y < StaffPicture::kHeight; ++y) {
            for (int x = 0; x < width_; ++x) {
                const auto c = frame.at(x, y);
                // Any pixel clearly off the white page, the pink names included.
                dark[static_cast<size_t>(y * width_ + x)] = c.r + c.g + c.b < 3 * 200;
            }
        }
        return dark;
    }

    // The pixels the objects make dark drawn_ alone.
    Ink InkOf(const std::vector<engine::GameObject*>& objects) {
        for (auto* o : drawn_) {
            o->setActive(false);
        }
        for (auto* o : objects) {
            o->setActive(true);
        }
        const auto alone = Draw();
        for (auto* o : drawn_) {
            o->setActive(true);
        }
        Ink ink;
        for (int y = 0; y < StaffPicture::kHeight; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (alone[static_cast<size_t>(y * width_ + x)]) {
                    ink.add(x, y);
                }
            }
        }
        return ink;
    }
    Ink InkOf(engine::GameObject* object) { return InkOf(std::vector{object}); }

    // Every glyph, line, tie and label of the staff.
    void CollectDrawn(engine::Transform& at) {
        for (auto* child : at.children()) {
            auto& o = child->gameObject();
            if (o.getComponent<ui::Text>() || o.getComponent<ui::Polyline>() ||
                (o.getComponent<ui::Image>() && o.name() == "LineMatrice(Clone)")) {
                drawn_.push_back(&o);
            }
            CollectDrawn(*child);
        }
    }

    void CollectSlots() {
        CollectDrawn(engine_.find("Canvas")->transform());
        auto* parent = engine_.find("Canvas/Page/Paragraph1/measureParentMask/measureParent");
        ASSERT_NE(parent, nullptr);
        for (auto* m : parent->transform().children()) {
            for (auto* c : m->children()) {
                const std::string& name = c->gameObject().name();
                if (name.rfind("HighNote", 0) != 0 && name.rfind("LowNote", 0) != 0) {
                    if (c->gameObject().getComponent<ui::Polyline>()) {
                        ties_.push_back(&c->gameObject());
                    }
                    continue;
                }
                Slot slot{&c->gameObject(), name[0] == 'H', {}, {}, {}, {}, {}, {}, {}, 200};
                for (auto* child : c->children()) {
                    auto& o = child->gameObject();
                    if (o.name() == "FingerMatrice(Clone)") {
                        if (o.getComponent<ui::Text>()->bestFit) {
                            slot.width = o.transform().rectSize().x + 4;
                        }
                        if (!o.getComponent<ui::Text>()->text.empty()) {
                            slot.labels.push_back(&o);
                        }
                    } else if (auto* text = o.getComponent<ui::Text>()) {
                        const char32_t g = MusicGlyph::GlyphOf(text->text);
                        if (MusicGlyph::IsHead(g)) {
                            slot.heads.push_back(&o);
                        } else if (g == MusicGlyph::Sharp || g == MusicGlyph::Flat ||
                                   g == MusicGlyph::Natural) {
                            slot.accidentals.push_back(&o);
                        } else if (g >= U'\uE190' && g <= U'\uE199') {
                            slot.flags.push_back(&o);
                        } else if (g == 0) {
                            slot.numbers.push_back(&o);
                        }
                    } else if (o.getComponent<ui::Image>()) {
                        const engine::Vec2 size = o.transform().rectSize();
                        if (size.x == MusicGlyph::StemStroke && size.y > size.x) {
                            slot.stems.push_back(&o);
                        } else if (size.y == 7) {
                            slot.beams.push_back(&o);
                        }
                    }
                }
                slots_.push_back(slot);
            }
        }
        ASSERT_FALSE(slots_.empty());
    }

    // y (screen) of the line between the two staves.
    float StaffDivide() {
        // The treble staff's lowest line and the bass staff's highest: ink rows of the first
        // measure's line container.
        const int u = ParamsGetter::Instance().unit;
        return StaffPicture::kTopMargin + 22.f * u - 10.f * u;
    }

    std::unique_ptr<canvas::CanvasRenderer> renderer_;
    engine::Engine engine_;
    int width_ = 0;
    std::vector<bool> full_;
    std::vector<Slot> slots_;
    std::vector<engine::GameObject*> ties_;
    std::vector<engine::GameObject*> drawn_;
};

TEST_P(EngravingTest, EveryStemMeetsItsHeadWithoutStandingOutside) {
    int checked = 0;
    for (const auto& slot : slots_) {
        if (slot.heads.size() != 1 || slot.stems.empty() || slot.width < 40) {
            // Rests, whole notes and chords (their seconds are checked apart); heads of 32nds
            // overlap their neighbours in slots_ of 25 pixels.
            continue;
        }
        const Ink head = InkOf(slot.heads[0]);
        const Ink stem = InkOf(slot.stems[0]);
        ASSERT_FALSE(head.empty() || stem.empty()) << slot.container->name();
        EXPECT_TRUE(Touch(head, stem)) << slot.container->name();
        if (stem.centreX() < head.centreX()) {  // down stem, on the left
            EXPECT_GE(stem.left, head.left - 1) << slot.container->name();
        } else {
            EXPECT_LE(stem.right, head.right + 1) << slot.container->name();
        }
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

TEST_P(EngravingTest, FlagsJoinTheirStems) {
    int checked = 0;
    for (const auto& slot : slots_) {
        for (auto* flag : slot.flags) {
            ASSERT_FALSE(slot.stems.empty());
            EXPECT_TRUE(Touch(InkOf(flag), InkOf(slot.stems[0]))) << slot.container->name();
            ++checked;
        }
    }
    EXPECT_GT(checked, 1);
}

TEST_P(EngravingTest, AccidentalsStandJustLeftOfTheirHeadAndClearOfThePreviousOne) {
    int checked = 0;
    for (size_t i = 1; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.accidentals.size() != 1 || slot.heads.size() != 1) {
            continue;
        }
        const Ink accidental = InkOf(slot.accidentals[0]);
        const Ink head = InkOf(slot.heads[0]);
        EXPECT_GE(head.left - accidental.right - 1, 1) << slot.container->name();
        EXPECT_LE(head.left - accidental.right - 1, 4) << slot.container->name();
        const Slot& before = slots_[i - 1];
        if (before.treble == slot.treble &&
            before.container->transform().parent() == slot.container->transform().parent()) {
            std::vector<engine::GameObject*> ink = before.heads;
            ink.insert(ink.end(), before.stems.begin(), before.stems.end());
            EXPECT_FALSE(Touch(accidental, InkOf(ink))) << slot.container->name();
        }
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

TEST_P(EngravingTest, LabelsStandClearOfAllOtherInkInsideTheStaffView) {
    std::vector<Ink> seen;
    for (const auto& slot : slots_) {
        // A name is as wide as its slot; runs of 32nds (slots_ of 25 pixels, narrower than a
        // head) are left out: their labels cannot stand apart.
        const bool narrow = std::any_of(slot.labels.begin(), slot.labels.end(),
                                        [](auto* l) { return l->transform().rectSize().x < 40; });
        if (narrow) {
            continue;
        }
        for (auto* label : slot.labels) {
            const Ink ink = InkOf(label);
            const std::string what =
                slot.container->name() + " " + label->getComponent<ui::Text>()->text;
            ASSERT_FALSE(ink.empty()) << what;
            EXPECT_GE(ink.top, static_cast<int>(StaffPicture::kTopMargin)) << what;
            // The note's own ink (heads, stems, flags, beams, accidentals, ledger lines) lies
            // below the label; with the staff lines of its measure it stays 3 px clear.
            std::vector<engine::GameObject*> note;
            for (auto* child : slot.container->transform().children()) {
                if (child->gameObject().name() != "FingerMatrice(Clone)") {
                    note.push_back(&child->gameObject());
                }
            }
            const Ink own = InkOf(note);
            EXPECT_LT(ink.bottom, own.top) << what;
            for (auto* line : slot.container->transform().parent()->find("Lines")->children()) {
                note.push_back(&line->gameObject());
            }
            bool clear = true;
            for (const auto& [x, y] : InkOf(note).pixels) {
                clear = clear && !(x >= ink.left && x <= ink.right && y >= ink.top - 3 &&
                                   y <= ink.bottom + 3);
            }
            EXPECT_TRUE(clear) << what;
            for (const Ink& other : seen) {
                EXPECT_FALSE(Touch(ink, other)) << what;
            }
            seen.push_back(ink);
        }
    }
    EXPECT_GT(seen.size(), 5u);
}

TEST_P(EngravingTest, TiesJoinHeadsOfTheirOwnStaff) {
    // In the runs: one tie in each hand, both on the same pitch class.
    ASSERT_EQ(ties_.size(), GetParam().ties);
    size_t treble = 0;
    for (auto* tie : ties_) {
        const Ink ink = InkOf(tie);
        ASSERT_FALSE(ink.empty());
        const bool above = ink.bottom < StaffDivide();
        const bool below = ink.top > StaffDivide();
        EXPECT_TRUE(above || below) << "a tie crosses from one staff to the other";
        treble += above ? 1 : 0;
        EXPECT_LT(ink.bottom - ink.top, 40) << "a tie should hug its heads";
    }
    EXPECT_EQ(treble, ties_.size() / 2);
}

TEST_P(EngravingTest, SecondsPutTheUpperHeadRightOfTheStemAndWholeClustersKeepColumns) {
    int stemmed = 0, whole = 0;
    for (const auto& slot : slots_) {
        if (slot.heads.size() < 2) {
            continue;
        }
        std::vector<Ink> heads;
        for (auto* head : slot.heads) {
            heads.push_back(InkOf(head));
        }
        if (!slot.stems.empty()) {
            // Two heads a second apart: the upper (smaller y) right of the stem.
            ASSERT_EQ(heads.size(), 2u);
            const Ink stem = InkOf(slot.stems);
            const Ink& upper = heads[0].top < heads[1].top ? heads[0] : heads[1];
            const Ink& lower = heads[0].top < heads[1].top ? heads[1] : heads[0];
            EXPECT_GT(upper.centreX(), stem.centreX()) << slot.container->name();
            EXPECT_LT(lower.centreX(), stem.centreX()) << slot.container->name();
            EXPECT_TRUE(Touch(upper, stem) && Touch(lower, stem)) << slot.container->name();
            ++stemmed;
            continue;
        }
        // A whole cluster: heads a second apart never share pixels' columns.
        for (size_t a = 0; a < heads.size(); ++a) {
            for (size_t b = a + 1; b < heads.size(); ++b) {
                const bool verticallyMeet =
                    heads[a].top <= heads[b].bottom && heads[b].top <= heads[a].bottom;
                const bool horizontallyMeet =
                    heads[a].left <= heads[b].right && heads[b].left <= heads[a].right;
                if (verticallyMeet && std::abs(heads[a].top - heads[b].top) < 20) {
                    EXPECT_FALSE(horizontallyMeet) << slot.container->name();
                }
            }
        }
        ++whole;
    }
    EXPECT_EQ(stemmed, GetParam().stemmedSeconds);
    EXPECT_EQ(whole, GetParam().wholeClusters);
}

TEST_P(EngravingTest, EveryBeamLevelOfThirtySecondsRunsUnbroken) {
    std::vector<engine::GameObject*> beams;
    for (const auto& slot : slots_) {
        if (slot.heads.size() == 1 && slot.flags.empty() && slot.labels.size() > 0 &&
            slot.labels.back()->transform().rectSize().x < 40) {
            beams.insert(beams.end(), slot.beams.begin(), slot.beams.end());
        }
    }
    ASSERT_EQ(!beams.empty(), GetParam().thirtySeconds);
    if (beams.empty()) {
        return;
    }
    const Ink ink = InkOf(beams);
    // Rows of beam ink, gathered into bands; each band is unbroken from end to end.
    std::map<int, std::vector<int>> rows;
    for (const auto& [x, y] : ink.pixels) {
        rows[y].push_back(x);
    }
    int bands = 0;
    int previous = -10;
    for (auto& [y, xs] : rows) {
        std::sort(xs.begin(), xs.end());
        if (y != previous + 1) {
            ++bands;
        }
        previous = y;
        if (static_cast<int>(xs.size()) < (ink.right - ink.left) / 2) {
            continue;  // an anti-aliased edge row
        }
        EXPECT_EQ(xs.back() - xs.front() + 1, static_cast<int>(xs.size()))
            << "a gap in the beam at row " << y;
        EXPECT_GE(xs.front(), ink.left + 0) << y;
    }
    EXPECT_EQ(bands, 3);
}

TEST_P(EngravingTest, AnUnbeamedTupletsNumberStandsBeyondItsStemsInItsStaff) {
    int checked = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].numbers.empty() || !slots_[i].beams.empty()) {
            continue;
        }
        const Ink number = InkOf(slots_[i].numbers);
        ASSERT_FALSE(number.empty());
        // The group: this note and the two before it on its staff.
        std::vector<engine::GameObject*> group;
        for (size_t k = i - 2; k <= i; ++k) {
            group.insert(group.end(), slots_[k].heads.begin(), slots_[k].heads.end());
            group.insert(group.end(), slots_[k].stems.begin(), slots_[k].stems.end());
            group.insert(group.end(), slots_[k].flags.begin(), slots_[k].flags.end());
        }
        const Ink notes = InkOf(group);
        EXPECT_TRUE(number.top > notes.bottom || number.bottom < notes.top)
            << slots_[i].container->name();
        EXPECT_GT(number.left, notes.left);
        EXPECT_LT(number.right, notes.right);
        // Close to the stems it stands beyond, and clear of the other staff's lines.
        EXPECT_LE(
            std::min(std::abs(number.top - notes.bottom), std::abs(notes.top - number.bottom)), 15);
        const int u = ParamsGetter::Instance().unit;
        const float bassTop = StaffDivide() + 10.f * u - 7.f * u;
        const float trebleBottom = StaffDivide() - 3.f * u;
        if (slots_[i].treble) {
            EXPECT_LT(number.bottom, bassTop);
        } else {
            EXPECT_GT(number.top, trebleBottom);
        }
        ++checked;
    }
    EXPECT_EQ(checked, GetParam().unbeamedTuplets);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, EngravingTest,
    ::testing::Values(
        // Sixteenths with accidentals, unbeamed triplets, ties_ in both hands, seconds, 32nds.
        Fixture{"engraving-runs.xml", 2, 2, 0, 2, true},
        // Whole clusters, notes above the staff, a natural and a flat, bass stems up.
        Fixture{"engraving-chords.xml", 0, 0, 2, 0, false}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(10, name.size() - 14);
    });

}  // namespace
