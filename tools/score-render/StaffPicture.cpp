/*
 * Turns the opening measures of a parsed score into a PNG of a single staff. Write opens the
 * renderer, lets Build fill a local engine, then draws one frame of the width Build returns and
 * encodes it. Build copies the wanted measures, names and shifts their notes, runs the generator,
 * sums the measure lengths into a width and places the views from left to right. Settings travel
 * through process-wide singletons, so UseStaveMetrics has to run before the score is read, and
 * Build uses the same unit again.
 */
#include "StaffPicture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseMeasureCreate.h"
#include "score/BaseMeasureViewFlow.h"
#include "score/BaseScoreGenerator.h"
#include "score/BaseScoreHeadViewFlow.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ScoreTemplates.h"

namespace {

// Names and places every note as the practice modes' generators do, in the score's own key.
class PracticeMeasureCreate : public BaseMeasureCreate {
  public:
    // Both octave values are looked up once from the key signature, so an instance only suits
    // measures in that key.
    explicit PracticeMeasureCreate(int fifths) {
        upOctaves = _symbolNoteUtil->GetUpOctavesValue(fifths);
        downOctaves = _symbolNoteUtil->GetDownOctavesValue(fifths);
    }

    // Works on the notes through their shared pointers, so the score's own notes change, not
    // copies of them.
    void Prepare(const MeasureList& measures) {
        for (const auto& measure : measures) {
            for (const auto& set : measure->GetMeasureSymbolList()) {
                for (const auto& staff : set) {
                    for (const auto& symbol : staff) {
                        // The cast gives null for a symbol of another kind, which is passed over.
                        if (auto note = std::dynamic_pointer_cast<Note>(symbol)) {
                            changeNote(note, note->GetStep() + note->GetOctave(), staff);
                            for (const auto& member : note->GetChordList()) {
                                member->StepOctaveAccidentalValue(
                                    getStepOctaveAccidentalValue(*member));
                                // The shift is taken from the middle line of the clef: B4 on the
                                // treble staff, D3 on the bass.
                                _symbolNoteUtil->SetShift(*member, member->IsTreble() ? "B" : "D",
                                                          member->IsTreble() ? "4" : "3");
                            }
                        }
                    }
                }
            }
        }
    }
};

}  // namespace

void StaffPicture::UseStaveMetrics() {
    ParamsGetter& params = ParamsGetter::Instance();
    params.SetUnit(26);
    params.SetUnifiedLenght(200);
}

bool StaffPicture::Write(const XmlFacade& score, int measureCount, const std::string& path,
                         std::string* error) {
    auto opened = canvas::CanvasRenderer::open();
    if (!opened) {
        *error = opened.error();
        return false;
    }
    engine::Engine engine;
    const int width = Build(engine, score, measureCount, error);
    // Build has already filled in the error; a successful width is never below kMinWidth, so 0
    // can't be mistaken for one.
    if (width == 0) {
        return false;
    }
    render::Frame frame(width, kHeight);
    (*opened)->draw(engine, frame, render::Color::white());
    return render::writePngFile(render::Texture::fromFrame(frame), path, error);
}

// Needs at least one measure, in the score and in measureCount, because the first one's head is
// read straight away.
int StaffPicture::Build(engine::Engine& engine, const XmlFacade& score, int measureCount,
                        std::string* error) {
    const MeasureList& all = score.GetMeasureList();
    // Asking for 4 measures of a 3-measure score takes 3. The list is copied, so the generator's
    // result can replace it below.
    MeasureList measures(all.begin(),
                         all.begin() + std::min<std::ptrdiff_t>(measureCount, all.size()));

    // The list belongs to a singleton and outlives a build, so ties of an earlier layout are
    // dropped first.
    BaseCommonParamsFlow::Instance().tieViewList.clear();

    const auto heads = measures.front()->GetHead();
    // A missing head or an unreadable number counts as 0 below, a key without accidentals.
    const auto fifths = heads[0] ? NumberText::ParseInt(heads[0]->GetFifths()) : std::nullopt;
    PracticeMeasureCreate(fifths.value_or(0)).Prepare(measures);
    const auto beat = score.GetBeat();
    measures = BaseScoreGenerator(beat ? beat->GetBeats() : "4", beat ? beat->GetBeatType() : "4")
                   .Generate(measures);
    if (measures.empty()) {
        *error = "the time signature is no pair of integers";
        return 0;
    }

    // The head is 8 units wide and 20 pixels a key-signature accidental; the paragraph starts
    // 80 pixels in and the first measure 20 pixels after the head.
    const int u = ParamsGetter::Instance().unit;
    // With unit 26 and two flats (-2) this starts at 80 + 208 + 40 + 20 + 40 = 388; abs makes
    // flats take as much room as sharps.
    int drawn = 80 + 8 * u + 20 * static_cast<int>(std::abs(fifths.value_or(0))) + 20 + 40;
    for (const auto& measure : measures) {
        drawn += measure->GetMeasureLength();
    }
    // Measures past kMaxWidth are still created below but lie outside the picture.
    const int width = std::clamp(drawn, kMinWidth, kMaxWidth);
    const float w = static_cast<float>(width);

    engine.setScreenSize({w, kHeight});
    ScoreTemplates::Register(engine);
    ScoreTemplates::SetShared(CommonParams::Instance());
    auto& canvasObject = engine.create("Canvas");
    auto& canvas = canvasObject.addComponent<ui::Canvas>();
    canvas.referenceResolution = {w, kHeight};
    canvas.fitToScreen();

    // The staff hangs from the top of its parent; a page a little lower leaves room for the
    // names above high notes.
    auto& page = engine.create("Page", &canvasObject.transform());
    page.transform().setSizeDelta({w, kHeight});
    page.transform().setLocalPosition({0, -kTopMargin, 0});

    const auto head = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(measures.front(), &page,
                                                                           std::vector<float>{w});
    // The page was created empty, so this path exists only once the head view has been built under
    // it.
    engine::GameObject* parent = page.find("Paragraph1/measureParentMask/measureParent");
    // Each measure's opening bar line stands on the previous closing one, the first on the
    // head's.
    float x = head->HeadLenght() + 20;
    for (size_t i = 0; i < measures.size() && parent != nullptr; ++i) {
        auto& object = engine.create("Measure" + std::to_string(i + 1), &parent->transform());
        object.transform().setLocalPosition({x, 0, 0});
        BaseMeasureViewFlow::Create<BaseMeasureViewFlow>(measures[i], &object);
        x += static_cast<float>(measures[i]->GetMeasureLength());
    }
    return width;
}
