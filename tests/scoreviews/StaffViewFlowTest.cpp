/*
 * Runs the measure, score head and note views on hand-built scores and checks the object tree they
 * leave behind: container names, positions, line widths, labels and the judges on note heads.
 * Create has drawn everything by the time it returns, so the tests set lengths, keys and start or
 * end flags first and look up children by name afterwards. Two small subclasses play the part of a
 * game mode and show that its overrides are used.
 */
#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "score/BaseMeasureViewFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/BaseNoteViewFlow.h"
#include "score/BaseScoreHeadViewFlow.h"
#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/Head.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A mode's measure view: its own note views, and a record of the slots it was asked for.
class RecordingMeasureView : public BaseMeasureViewFlow {
  public:
    using BaseMeasureViewFlow::BaseMeasureViewFlow;
    // Records the request, then lets the base draw as usual. The record fills during Create, so
    // drawing must begin only once the derived object is complete: a virtual call made from the
    // base constructor would not reach this override.
    std::unique_ptr<BaseNoteViewFlow> createNoteView(std::shared_ptr<Symbol> symbol, int width,
                                                     int start,
                                                     engine::GameObject* parentObject) override {
        slots.push_back({parentObject->name(), width, start});
        return BaseMeasureViewFlow::createNoteView(std::move(symbol), width, start, parentObject);
    }
    struct Slot {
        std::string container;
        int width;
        int start;
        bool operator==(const Slot&) const = default;
    };
    std::vector<Slot> slots;
};

// Adds nothing to the base; its distinct type is what lets a test tell which judge was attached.
struct ModeJudge : BaseNoteCollisionFlow {};

// A mode's note view with its own judge.
class ModeNoteView : public BaseNoteViewFlow {
  public:
    using BaseNoteViewFlow::BaseNoteViewFlow;

  protected:
    // Attaches the mode's judge without calling the base version, so the head ends up with a
    // single judge.
    BaseNoteCollisionFlow* symbolAddScript(engine::GameObject& symbolObject) override {
        return &symbolObject.addComponent<ModeJudge>();
    }
};

class StaffViewFlowTest : public ViewTest {
  protected:
    // Adds the pitch name that the judge reports; the unnamed B4 further down covers a note
    // without this call.
    static std::shared_ptr<Note> Named(const std::string& pitch, int type = 4) {
        auto note = MakeNote(pitch, type);
        note->StepOctaveAccidentalValue(pitch);
        return note;
    }
    // Returns the first filled head that GlyphsOf lists, or null if there is none. In a chord this
    // is the head that carries the judge for the whole chord.
    static engine::GameObject* HeadGlyph(engine::GameObject& container) {
        for (const auto& g : GlyphsOf(container, MusicGlyph::FilledHead)) {
            return g.object;
        }
        return nullptr;
    }
};

TEST_F(StaffViewFlowTest, SymbolsGetNamedContainersAtTheirTimeInTheMeasure) {
    auto q = MakeNote("C5", 4), e1 = MakeNote("D5", 8), e2 = MakeNote("E5", 8);
    auto next = MakeNote("F5", 4);
    auto triplet = MakeNote("C3", 8, false);
    triplet->SetDuration(0.333f);
    auto rest = std::make_shared<Rest>();
    rest->SetDuration(0.667f);
    // Two time sets, each with a high and a low list. The first lasts 1 + 0.5 + 0.5 = 2 quarters
    // on the high staff but only 0.333 + 0.667 = 1 on the low one, so the second set has to wait
    // for the high staff and starts at 400.
    auto measure = std::make_shared<Measure>(MeasureSymbolList{
        {SymbolList{q, e1, e2}, SymbolList{triplet, rest}}, {SymbolList{next}, SymbolList{}}});
    measure->SetMeasureLength(800);
    measure->SetIsStartEnd(1);
    auto& at = Container("Measure1");
    auto view = BaseMeasureViewFlow::Create<RecordingMeasureView>(measure, &at);

    using Slot = RecordingMeasureView::Slot;
    // A quarter note takes 200 of the 800, an eighth 100, and the triplet 66.6, rounded to 67. The
    // rest gets a container, LowNote02, but no slot, as it does not pass through createNoteView.
    // Names end in the index of the set, from 0, and the symbol's place in it, from 1.
    EXPECT_THAT(view->slots,
                ::testing::ElementsAre(Slot{"HighNote01", 200, u}, Slot{"HighNote02", 100, u},
                                       Slot{"HighNote03", 100, u}, Slot{"LowNote01", 67, u},
                                       Slot{"HighNote11", 200, u}));
    const auto placed = [&](const char* name) {
        return at.find(name)->transform().localPosition();
    };
    EXPECT_EQ(placed("HighNote01"), (Vec3{0, 10 * u, 0}));
    EXPECT_EQ(placed("HighNote02"), (Vec3{200, 10 * u, 0}));
    EXPECT_EQ(placed("HighNote03"), (Vec3{300, 10 * u, 0}));
    EXPECT_EQ(placed("HighNote11"), (Vec3{400, 10 * u, 0}));
    EXPECT_EQ(placed("LowNote01"), (Vec3{0, 0, 0}));
    // The position keeps the fraction that the width rounds away: 66.6, not 67.
    EXPECT_EQ(placed("LowNote02").x, 0.333f * 200);
    EXPECT_EQ(GlyphsOf(*at.find("LowNote02"), U'\uE107').size(), 0u);  // 0.667 is no quarter

    // Staff lines and bar lines; the score's first bar lines are a pixel wider.
    const auto lines = Lines(*at.find("Lines"));
    // Seven lines per staff, treble first: five staff lines, then the opening and the closing bar
    // line. Bars are therefore 5 and 6 on the treble staff, 12 and 13 on the bass staff.
    ASSERT_EQ(lines.size(), 14u);
    const float o = -20;
    EXPECT_EQ(lines[0].position, (Vec3{o, 15 * u - 2 * u, 0}));
    EXPECT_EQ(lines[0].size, (Vec2{800 + 2, 1 + 2}));  // outer lines one pixel thicker
    EXPECT_EQ(lines[1].size, (Vec2{800 + 2, 2}));
    EXPECT_EQ(lines[5].position, (Vec3{o, 13 * u, 0}));
    EXPECT_EQ(lines[5].size, (Vec2{1 + 2, 4 * u + 2}));
    EXPECT_EQ(lines[6].size, (Vec2{2, 4 * u + 2}));
    EXPECT_EQ(lines[12].size, (Vec2{1 + 2, 4 * u + 2}));
    EXPECT_EQ(lines[12].position, (Vec3{o, 3 * u, 0}));
}

TEST_F(StaffViewFlowTest, LastMeasureWidensItsClosingBarLines) {
    // A measure without symbols still draws its 14 lines. Flag 2 widens the closing bars from 2 to
    // 3 and leaves the opening one at 2.
    auto measure = std::make_shared<Measure>(MeasureSymbolList{});
    measure->SetMeasureLength(400);
    measure->SetIsStartEnd(2);
    auto& at = Container("Measure1");
    BaseMeasureViewFlow::Create<BaseMeasureViewFlow>(measure, &at);
    const auto lines = Lines(*at.find("Lines"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[5].size.x, 2);
    EXPECT_EQ(lines[6].size.x, 3);
    EXPECT_EQ(lines[6].position.x, -20 + 400);
    EXPECT_EQ(lines[13].size.x, 3);
}

TEST_F(StaffViewFlowTest, HeadWidensForTheKeyAndMakesTheClippedMeasureParent) {
    auto& canvas = engine.create("Canvas");
    canvas.addComponent<ui::Canvas>();
    auto measure = std::make_shared<Measure>();
    measure->SetHead(std::make_shared<Head>("3", "G", "2"), std::make_shared<Head>("3", "F", "4"));
    measure->SetBeat(std::make_shared<Beat>("4", "4"));
    measure->SetIsStartEnd(1);
    auto head = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(measure, &canvas,
                                                                     std::vector<float>{1920});
    // Three sharps at 20 each add 60 to the 8u that a head without accidentals takes.
    EXPECT_EQ(head->HeadLenght(), 6 * u + 2 * u + 60);

    auto* paragraph = canvas.find("Paragraph1");
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->transform().anchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(paragraph->transform().pivot(), (Vec2{0, 0}));
    // The anchor is the canvas's upper-left corner and the pivot the paragraph's lower-left, so
    // moving down by the full height of 22u puts the paragraph's top edge level with the canvas's
    // top.
    EXPECT_EQ(paragraph->transform().anchoredPosition(), (Vec2{80, -22.f * u}));
    EXPECT_EQ(paragraph->transform().rectSize(), (Vec2{1920, 22.f * u}));
    EXPECT_EQ(paragraph->find("HeadView/Beat")->transform().localPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(Glyphs(*paragraph->find("HeadView/HighHead")).size(), 4u);  // clef, 3 sharps
    EXPECT_EQ(Glyphs(*paragraph->find("HeadView/LowHead")).size(), 4u);
    EXPECT_EQ(Glyphs(*paragraph->find("HeadView/Beat")).size(), 4u);
    const auto lines = Lines(*paragraph->find("HeadView/Lines"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].size.x, head->HeadLenght() + 2);
    EXPECT_EQ(lines[5].size.x, 3);  // the first measure's opening bar

    auto* mask = paragraph->find("measureParentMask");
    ASSERT_NE(mask, nullptr);
    EXPECT_NE(mask->getComponent<ui::RectMask2D>(), nullptr);
    EXPECT_FALSE(mask->getComponent<ui::Image>()->raycastTarget);
    EXPECT_EQ(mask->transform().localPosition(), (Vec3{head->HeadLenght(), -100, 0}));
    EXPECT_EQ(mask->transform().rectSize(), (Vec2{2296 - head->HeadLenght(), 800}));
    auto* parent = mask->find("measureParent");
    ASSERT_NE(parent, nullptr);
    // Undoes the mask's offset: across, the head length cancels and leaves 2; upwards, -100 + 100
    // leaves 0. Measures thus keep the same origin in the paragraph whatever the key, while the
    // mask cuts them off where the head ends.
    EXPECT_EQ(parent->transform().localPosition(), (Vec3{2 - head->HeadLenght(), 100, 0}));
}

// A missing beat and an empty width list are both accepted: the Beat container is still made, but
// stays empty.
TEST_F(StaffViewFlowTest, CMajorAddsNothingToTheHead) {
    auto& canvas = engine.create("Canvas");
    auto measure = std::make_shared<Measure>();
    measure->SetHead(std::make_shared<Head>("0", "G", "2"), std::make_shared<Head>("0", "F", "4"));
    auto head = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(measure, &canvas,
                                                                     std::vector<float>{});
    EXPECT_EQ(head->HeadLenght(), 8 * u);
    EXPECT_TRUE(Glyphs(*canvas.find("Paragraph1/HeadView/Beat")).empty());  // no time signature
}

TEST_F(StaffViewFlowTest, FingerNumberThenSolFaNameStandAboveTheNotesInkOverItsHead) {
    // Below the staff's top line, at it and on a ledger line above the staff.
    for (const std::string pitch : {"C5", "G5", "A5"}) {
        auto& at = Container();
        auto note = Named(pitch);
        note->RealSolFaName("do");
        SymbolView::Create<BaseNoteViewFlow>(note, 200, u, &at);
        std::vector<std::pair<std::string, Vec3>> labels;
        // Both labels are clones of one template and share its name, so only their order tells
        // them apart: finger number first, then sol-fa name. Half the width is added to x to
        // compare centres, since the two texts differ in width.
        for (auto* child : at.transform().children()) {
            if (child->gameObject().name() == "FingerMatrice(Clone)") {
                const auto* text = child->gameObject().getComponent<ui::Text>();
                labels.emplace_back(text->text + "/" + std::to_string(text->fontSize),
                                    child->localPosition() + Vec3{child->rectSize().x / 2, 0, 0});
            }
        }
        ASSERT_EQ(labels.size(), 2u) << pitch;
        EXPECT_EQ(labels[0].first, pitch == "C5" ? "1/46" : pitch == "G5" ? "2/46" : "3/46");
        EXPECT_EQ(labels[1].first, "do/36");
        // GetShift moves the head with its pitch, so the limit rises with the note. The name must
        // then stand more than 0.7 * 46 = 32.2 above the bottom of the number.
        const float headTop = static_cast<float>(5 * u + note->GetShift()) + 14;
        // The rectangles' bottoms: the digits' baseline stands a fifth of the size higher.
        EXPECT_GT(labels[0].second.y + 0.2f * 46, headTop) << pitch;
        EXPECT_GT(labels[1].second.y, labels[0].second.y + 0.7f * 46) << pitch;
        for (const auto& [text, centre] : labels) {
            EXPECT_FLOAT_EQ(centre.x, u - 2.5f) << pitch << text;  // over the head's centre
        }
    }
}

TEST_F(StaffViewFlowTest, HeadCarriesTheJudgeOfItsNotesExceptTiedContinuations) {
    auto& at = Container();
    auto c4 = Named("C4");
    c4->Index(7);
    auto e4 = Named("E4"), g4 = Named("G4");
    // A tie that stops here continues an earlier note and is not struck again, so G4 is missing
    // from the judge's octaveStep although it belongs to the chord.
    g4->TieList() = {"stop"};
    c4->GetChordList() = {e4, g4};
    c4->SetHasChord(true);
    SymbolView::Create<BaseNoteViewFlow>(c4, 200, u, &at);
    auto* head = HeadGlyph(at);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->layer(), 6);
    EXPECT_EQ(head->tag(), "NoteViewTag");
    const auto* judge = head->getComponent<BaseNoteCollisionFlow>();
    ASSERT_NE(judge, nullptr);
    EXPECT_EQ(judge->octaveStep, "C4|E4");
    EXPECT_TRUE(judge->isTreble);
    EXPECT_EQ(judge->index, 7);
    const auto* box = head->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (Vec2{150, 36}));
    EXPECT_EQ(box->offset, (Vec2{-15, 0}));

    // When the main note is itself a continuation, its head is still drawn but has neither judge
    // nor collider.
    auto& tied = Container();
    auto continuation = Named("A4");
    continuation->TieList() = {"stop"};
    SymbolView::Create<BaseNoteViewFlow>(continuation, 200, u, &tied);
    ASSERT_NE(HeadGlyph(tied), nullptr);
    EXPECT_EQ(HeadGlyph(tied)->getComponent<BaseNoteCollisionFlow>(), nullptr);
    EXPECT_EQ(HeadGlyph(tied)->getComponent<engine::BoxCollider2D>(), nullptr);

    auto& unnamed = Container();
    SymbolView::Create<BaseNoteViewFlow>(MakeNote("B4"), 200, u, &unnamed);
    EXPECT_EQ(HeadGlyph(unnamed)->getComponent<BaseNoteCollisionFlow>()->octaveStep, "B4");
}

TEST_F(StaffViewFlowTest, ADerivedNoteViewsJudgeReplacesTheBaseJudge) {
    auto& at = Container();
    SymbolView::Create<ModeNoteView>(Named("C5"), 200, u, &at);
    auto* head = HeadGlyph(at);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->getComponent<ModeJudge>(), nullptr);
    // Counting by the base type is meant to take in ModeJudge as well, so one means that no base
    // judge sits beside it.
    EXPECT_EQ(head->getComponents<BaseNoteCollisionFlow>().size(), 1u);
}

TEST_F(StaffViewFlowTest, TemplatesAreRegisteredUnderTheirResourceNames) {
    // The loop checks that the engine holds a template under each name; the lines after it pin the
    // exact strings that CommonParams hands out, so renaming a resource shows up here.
    for (const char* name : {ScoreTemplates::kSymbol, ScoreTemplates::kLine,
                             ScoreTemplates::kTiedLine, ScoreTemplates::kFinger}) {
        EXPECT_TRUE(engine.hasTemplate(name)) << name;
    }
    EXPECT_EQ(CommonParams::Instance().GetMatriceSymbol(), "Matrices/SymbolMatrice");
    EXPECT_EQ(CommonParams::Instance().GetMatriceLine(), "Matrices/LineMatrice");
    EXPECT_EQ(CommonParams::Instance().TiedLine(), "Matrices/TiedLine");
}

}  // namespace
