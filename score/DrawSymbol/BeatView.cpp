/*
 * Writes the beats above the beat type on each staff of a grand staff. Construction only stores
 * the beat and the container; drawing waits for Init() or OnDraw(). Without a beat or a container
 * nothing is drawn.
 */
#include "score/DrawSymbol/BeatView.h"

#include "platform/engine/GameObject.h"
#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/StaffGlyph.h"

namespace {

constexpr engine::Vec2 kDigitRect{40, 40};
// The numbers stand at the left edge of a 40-pixel box centred on their x.
constexpr float kHalfBox = 20;

}  // namespace

BeatView::BeatView(std::shared_ptr<Beat> beat, engine::GameObject* parentObject)
    : _beat(std::move(beat)), _parentObject(parentObject) {}

void BeatView::OnDraw() {
    if (!_beat) {
        return;
    }
    const int u = ParamsGetter::Instance().unit;
    const float x = static_cast<float>(5 * u);
    // Middle line of the bass staff, 5u; the treble staff's is 10u higher. With u = 10 the numbers
    // go to y = 160 and 140, then 60 and 40.
    const int middle = u * 10 / 2;
    DrawText(_beat->GetBeats(), x, static_cast<float>(11 * u + middle));
    DrawText(_beat->GetBeatType(), x, static_cast<float>(9 * u + middle));
    DrawText(_beat->GetBeats(), x, static_cast<float>(u + middle));
    DrawText(_beat->GetBeatType(), x, static_cast<float>(middle - u));
}

void BeatView::DrawText(const std::string& text, float x, float y) {
    if (_parentObject != nullptr) {
        StaffGlyph::Draw(*_parentObject, text, {x - kHalfBox, y}, kDigitRect,
                         _parentObject->transform().localScale().x, -kHalfBox);
    }
}
