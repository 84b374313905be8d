/*
 * Builds the drill area and fills it with falling bubbles. Init creates the area under the parent;
 * OnDrawMeasure walks the notes, gets a bare bubble for each from DrawMeasure and lets
 * MeasureViewSingle draw its content. Bubbles then lists those still in play, for the code that
 * matches them against played notes.
 */
#include "Single/ScoreViewSingle.h"

#include "Single/MeasureViewSingle.h"
#include "Single/NoteMoveSingle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"

ScoreViewSingle::ScoreViewSingle(MeasureList scoreList, engine::GameObject* parentObject,
                                 std::vector<float> screenSize)
    : _scoreList(std::move(scoreList)),
      _screenSize(std::move(screenSize)),
      rand(std::random_device{}()) {
    // Held weakly, so this view does not keep the parent alive.
    if (parentObject) {
        _parentObject = parentObject->handle();
    }
    Init();
}

void ScoreViewSingle::Init() {
    auto parent = _parentObject.lock();
    // Both width and height are needed; without them no area is created and OnDrawMeasure draws
    // nothing.
    if (!parent || _screenSize.size() < 2) {
        return;
    }
    engine::GameObject& paragraph = parent->engine().create(kParagraph, &parent->transform());
    paragraph.transform().setLocalScale({1, 1, 1});
    paragraph.transform().setPivot({0.5f, 0.5f});
    paragraph.transform().setSizeDelta({_screenSize[0], _screenSize[1]});
    paragraph.transform().setLocalPosition({0, 0, 0});
    paragraphObject = paragraph.handle();
}

std::pair<int, int> ScoreViewSingle::SpawnRange(float canvasWidth) {
    const int w = static_cast<int>(canvasWidth);
    // A width of 1080 gives -460 to 220, the end excluded. The right margin is wider because a
    // bubble's content extends to the right of its origin.
    return {80 - w / 2, w / 2 - 320};
}

std::vector<engine::GameObject*> ScoreViewSingle::Bubbles(const engine::GameObject& paragraph) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : paragraph.transform().children()) {
        // A destroyed bubble can still be among the children for a while; leaving it out keeps it
        // from being matched twice.
        if (!child->gameObject().destroyPending()) {
            out.push_back(&child->gameObject());
        }
    }
    return out;
}

engine::GameObject* ScoreViewSingle::DrawMeasure(const std::string& objName2,
                                                 engine::GameObject* paragraph, int /*iValue*/) {
    if (!paragraph || _screenSize.size() < 2) {
        return nullptr;
    }
    // At a width of 400 both ends are -120, so there is nothing to choose from and x is -120; the
    // distribution would not accept an upper bound below its lower one.
    const auto [low, end] = SpawnRange(_screenSize[0]);
    // A canvas too narrow for the range puts every bubble at its left end.
    const int x = end > low ? std::uniform_int_distribution<int>(low, end - 1)(rand) : low;
    const int h = static_cast<int>(_screenSize[1]);
    engine::GameObject& bubble = paragraph->engine().create(objName2, &paragraph->transform());
    bubble.setTag(kBubbleTag);
    bubble.setLayer(kBubbleLayer);
    bubble.transform().setLocalScale({2, 2, 2});
    // A height of 1920 gives y = 960 - 1184 = -224. The picture sits 242 higher inside the bubble,
    // doubled by the scale, so it appears at 260.
    bubble.transform().setLocalPosition(
        {static_cast<float>(x), static_cast<float>(h / 2 - 1184), 0});
    bubble.addComponent<NoteMoveSingle>();
    auto& body = bubble.addComponent<engine::BoxCollider2D>();
    body.size = {190, 190};
    // Centred near the picture's place at {60, 242}, so the visible bubble meets the miss line,
    // not the object's origin.
    body.offset = {50, 242};
    return &bubble;
}

int ScoreViewSingle::OnDrawMeasure(const MeasureList& scoreList) {
    engine::GameObject* paragraph = Paragraph();
    int drawn = 0;
    if (!paragraph || scoreList.empty()) {
        return drawn;
    }
    // All bubbles take their clefs and key from the first measure given.
    const auto heads = scoreList.front()->GetHead();
    const SymbolNoteUtil& util = SymbolNoteUtil::Instance();
    for (const auto& measure : scoreList) {
        const auto& sets = measure->GetMeasureSymbolList();
        for (size_t i = 0; i < sets.size(); ++i) {
            for (int staff = 0; staff < 2; ++staff) {
                const SymbolList& symbols = sets[i][static_cast<size_t>(staff)];
                for (size_t k = 0; k < symbols.size(); ++k) {
                    auto note = std::dynamic_pointer_cast<Note>(symbols[k]);
                    // Rests fail the cast and are skipped, as are notes of type 0.
                    if (!note || note->GetType() == 0) {
                        continue;
                    }
                    // The object's name identifies the note: hits and misses are both decided by
                    // comparing it.
                    engine::GameObject* bubble =
                        DrawMeasure(util.GetNoteObjectName(*note), paragraph, 0);
                    if (!bubble) {
                        return drawn;
                    }
                    ++drawn;
                    MeasureViewSingle view(measure, bubble, heads[0], heads[1]);
                    // Staff 0 is the high one. The first symbol of the first set gets the name
                    // "01".
                    view.OnDrawHigh(note, std::to_string(i) + std::to_string(k + 1), staff == 0);
                }
            }
        }
    }
    return drawn;
}
