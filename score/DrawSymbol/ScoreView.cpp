#include "score/DrawSymbol/ScoreView.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "score/DrawSymbol/BeatView.h"
#include "score/DrawSymbol/HeadView.h"
#include "score/DrawSymbol/LineGlyph.h"
#include "score/DrawSymbol/NoteView.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/RestView.h"

namespace {

constexpr float kLineStroke = 2;

// A new empty object under parent with the parent's local scale, at (x, y).
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject& child = parent.engine().create(name, &parent.transform());
    child.transform().setLocalScale(parent.transform().localScale());
    child.transform().setLocalPosition({x, y, 0});
    return child;
}

}  // namespace

ScoreView::ScoreView(std::vector<MeasureList> scoreList, engine::GameObject* parentObject,
                     std::vector<float> screenSize, std::vector<std::string> scoreInfo)
    : _scoreList(std::move(scoreList)),
      _parentObject(parentObject),
      _screenSize(std::move(screenSize)),
      _scoreInfo(std::move(scoreInfo)) {
    OnDraw();
}

void ScoreView::Init() {
    OnDraw();
}

void ScoreView::OnDraw() {
    if (_parentObject == nullptr) {
        return;
    }
    const float height = static_cast<float>(ParamsGetter::Instance().GetParagraphY());
    for (size_t k = 1; k <= _scoreList.size(); ++k) {
        // Paragraphs hang one below the other from the top-left corner of the page.
        engine::GameObject& paragraph = _parentObject->engine().create(
            "Paragraph" + std::to_string(k), &_parentObject->transform());
        paragraph.addComponent<ui::Canvas>();
        auto& t = paragraph.transform();
        t.setLocalScale({1, 1, 1});
        t.setAnchors({0, 1}, {0, 1});
        t.setPivot({0, 0});
        t.setSizeDelta({_screenSize.empty() ? 0 : _screenSize[0], height});
        t.setAnchoredPosition({250, -static_cast<float>(k) * height});
        ParagraphView{_scoreList[k - 1], &paragraph};
    }
}

ParagraphView::ParagraphView(MeasureList paragraphList, engine::GameObject* parentObject)
    : _paragraphList(std::move(paragraphList)), _parentObject(parentObject) {
    OnDraw();
}

void ParagraphView::Init() {
    OnDraw();
}

void ParagraphView::OnDraw() {
    if (_parentObject == nullptr) {
        return;
    }
    float x = 0;
    for (size_t k = 1; k <= _paragraphList.size(); ++k) {
        auto& measure = Child(*_parentObject, "Measure" + std::to_string(k), x, 0);
        MeasureView{_paragraphList[k - 1], &measure};
        x += static_cast<float>(_paragraphList[k - 1]->GetMeasureLength());
    }
}

MeasureView::MeasureView(std::shared_ptr<Measure> measure, engine::GameObject* parentObject)
    : _measure(std::move(measure)), _parentObject(parentObject) {
    OnDraw();
}

void MeasureView::Init() {
    OnDraw();
}

void MeasureView::OnDraw() {
    if (!_measure || _parentObject == nullptr) {
        return;
    }
    const int u = ParamsGetter::Instance().unit;
    DrawMeasureLines();
    float a = 0;
    if (_measure->HasHead()) {
        const auto heads = _measure->GetHead();
        HeadView{heads[0], &Child(*_parentObject, "HighHead", 0, 0)};
        HeadView{heads[1], &Child(*_parentObject, "LowHead", 0, 0)};
        a = static_cast<float>(6 * u);
    }
    if (_measure->HasBeat()) {
        BeatView::Create<BeatView>(_measure->GetBeat(), &Child(*_parentObject, "Beat", 0, 0));
        a += static_cast<float>(2 * u);
    }
    const auto& sets = _measure->GetMeasureSymbolList();
    if (sets.empty()) {
        return;
    }
    const float w =
        (static_cast<float>(_measure->GetMeasureLength()) - a) / static_cast<float>(sets.size());
    for (size_t k = 1; k <= sets.size(); ++k) {
        auto& set =
            Child(*_parentObject, "Set" + std::to_string(k), a + w * static_cast<float>(k - 1), 0);
        SetView{sets[k - 1], &set, w};
    }
}

void MeasureView::DrawMeasureLines() {
    const int u = ParamsGetter::Instance().unit;
    const float length = static_cast<float>(_measure->GetMeasureLength());
    const float scale = _parentObject->transform().localScale().x;
    _measureLines = &Child(*_parentObject, "Lines", 0, 0);
    const auto line = [&](float x0, float y0, float x1, float y1) {
        LineGlyph::Draw(*_measureLines, x0, y0, x1, y1, kLineStroke, scale);
    };
    for (const int middle : {u * 10 + u * 10 / 2, u * 10 - u * 10 / 2}) {
        for (int i = -2; i <= 2; ++i) {
            const float y = static_cast<float>(middle + i * u);
            // The outer lines are a pixel thicker.
            line(0, (i == -2 || i == 2) ? y + 1 : y, length, y);
        }
    }
    const int startEnd = _measure->GetIsStartEnd();
    for (const auto& [bottom, top] :
         {std::pair{u * 10 / 2 + 8 * u, u * 10 / 2 + 12 * u}, std::pair{3 * u, 7 * u}}) {
        line(startEnd == 1 ? 1 : 0, static_cast<float>(bottom), 0, static_cast<float>(top));
        line(startEnd == 2 ? length + 1 : length, static_cast<float>(bottom), length,
             static_cast<float>(top));
    }
}

SetView::SetView(SymbolSet setList, engine::GameObject* parentObject, float setLength)
    : _setList(std::move(setList)), _parentObject(parentObject), _setLength(setLength) {
    OnDraw();
}

void SetView::Init() {
    OnDraw();
}

void SetView::OnDraw() {
    if (_parentObject == nullptr) {
        return;
    }
    const size_t count = std::max(_setList[0].size(), _setList[1].size());
    if (count == 0) {
        return;
    }
    const float slot = _setLength / static_cast<float>(count);
    DrawStaff(_setList[0], true, slot);
    DrawStaff(_setList[1], false, slot);
}

void SetView::DrawStaff(const SymbolList& symbols, bool treble, float slot) {
    const int u = ParamsGetter::Instance().unit;
    for (size_t k = 1; k <= symbols.size(); ++k) {
        auto& container =
            Child(*_parentObject, (treble ? "HighNote" : "LowNote") + std::to_string(k),
                  slot * static_cast<float>(k - 1) + static_cast<float>(2 * u),
                  treble ? static_cast<float>(10 * u) : 0);
        const auto& symbol = symbols[k - 1];
        if (std::dynamic_pointer_cast<Rest>(symbol)) {
            SymbolView::Create<RestView>(symbol, static_cast<int>(slot), u, &container);
        } else {
            SymbolView::Create<NoteView>(symbol, static_cast<int>(slot), u, &container);
        }
    }
}
