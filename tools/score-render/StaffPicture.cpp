#include "StaffPicture.h"

#include <vector>

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseMeasureCreate.h"
#include "score/BaseMeasureViewFlow.h"
#include "score/BaseScoreGenerator.h"
#include "score/BaseScoreHeadViewFlow.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/PolylineGraphic.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ScoreTemplates.h"

namespace {

// Names and places every note as the practice modes' generators do, in the score's own key.
class PracticeMeasureCreate : public BaseMeasureCreate {
  public:
    explicit PracticeMeasureCreate(int fifths) {
        upOctaves = _symbolNoteUtil->GetUpOctavesValue(fifths);
        downOctaves = _symbolNoteUtil->GetDownOctavesValue(fifths);
    }

    void Prepare(const MeasureList& measures) {
        for (const auto& measure : measures) {
            for (const auto& set : measure->GetMeasureSymbolList()) {
                for (const auto& staff : set) {
                    for (const auto& symbol : staff) {
                        if (auto note = std::dynamic_pointer_cast<Note>(symbol)) {
                            changeNote(note, note->GetStep() + note->GetOctave(), staff);
                            for (const auto& member : note->GetChordList()) {
                                member->StepOctaveAccidentalValue(
                                    getStepOctaveAccidentalValue(*member));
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

// The canvas draws images and texts; the ties' polylines are drawn here after it.
void DrawTies(engine::Engine& engine, render::Frame& frame) {
    render::Painter painter(frame);
    const float height = static_cast<float>(frame.height());
    for (auto* tie : engine.findObjectsOfType<PolylineGraphic>()) {
        const engine::Affine m = tie->transform().localToWorld();
        std::vector<render::Vec2> points;
        for (const auto& p : tie->points) {
            const engine::Vec2 w = m.apply(p);
            points.push_back({w.x, height - w.y});
        }
        const auto c = tie->color;
        const auto v = [](float f) { return static_cast<std::uint8_t>(f * 255.f + 0.5f); };
        painter.drawPolyline(points, tie->width, {v(c.r), v(c.g), v(c.b), v(c.a)});
    }
}

}  // namespace

void StaffPicture::UseStaveMetrics() {
    ParamsGetter& params = ParamsGetter::Instance();
    params.SetUnit(26);
    params.SetUnifiedLenght(200);
}

bool StaffPicture::Write(const XmlFacade& score, int measureCount, const std::string& path,
                         std::string* error) {
    auto opened = canvas::CanvasRenderer::open();
    if (!opened.renderer) {
        *error = opened.error;
        return false;
    }
    const MeasureList& all = score.GetMeasureList();
    MeasureList measures(all.begin(),
                         all.begin() + std::min<std::ptrdiff_t>(measureCount, all.size()));

    BaseCommonParamsFlow::Instance().tieViewList.clear();

    const auto heads = measures.front()->GetHead();
    const auto fifths = heads[0] ? NumberText::ParseInt(heads[0]->GetFifths()) : std::nullopt;
    PracticeMeasureCreate(fifths.value_or(0)).Prepare(measures);
    const auto beat = score.GetBeat();
    measures = BaseScoreGenerator(beat ? beat->GetBeats() : "4", beat ? beat->GetBeatType() : "4")
                   .Generate(measures);
    if (measures.empty()) {
        *error = "the time signature is no pair of integers";
        return false;
    }

    engine::Engine engine;
    engine.setScreenSize({kWidth, kHeight});
    ScoreTemplates::Register(engine);
    ScoreTemplates::SetShared(CommonParams::Instance());
    auto& canvasObject = engine.create("Canvas");
    auto& canvas = canvasObject.addComponent<ui::Canvas>();
    canvas.referenceResolution = {kWidth, kHeight};
    canvas.fitToScreen();

    // The staff hangs from the top of its parent; a page a little lower leaves room for the
    // names above high notes.
    auto& page = engine.create("Page", &canvasObject.transform());
    page.transform().setSizeDelta({kWidth, kHeight});
    page.transform().setLocalPosition({0, -kTopMargin, 0});

    const auto head = BaseScoreHeadViewFlow::Create<BaseScoreHeadViewFlow>(
        measures.front(), &page, std::vector<float>{static_cast<float>(kWidth)});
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

    render::Frame frame(kWidth, kHeight);
    opened.renderer->draw(engine, frame, render::Color::white());
    DrawTies(engine, frame);
    return render::writePngFile(render::Texture::fromFrame(frame), path, error);
}
