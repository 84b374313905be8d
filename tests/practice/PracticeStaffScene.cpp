#include "tests/practice/PracticeStaffScene.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseNoteCollisionFlow.h"
#include "score/ScoreComboController.h"

namespace practice_staff {

namespace {

// Moves the staff left in fixed steps while the score scrolls, as the modes' beat clock does.
class StaffScroller : public engine::Component {
  public:
    float pixelsPerSecond = kPixelsPerBeat;

  protected:
    void fixedUpdate() override {
        if (!CommonParams::Instance().isMoveBool)
            return;
        engine::Vec3 p = transform().localPosition();
        p.x -= pixelsPerSecond * engine().time().fixedDeltaTime;
        transform().setLocalPosition(p);
    }
};

void AddHead(engine::Engine& e, engine::Transform& staff, int column, float x, bool treble,
             const std::string& names) {
    engine::GameObject& container = e.create("Note" + std::to_string(column), &staff);
    container.transform().setLocalPosition({x, 0, 0});
    engine::GameObject& head = e.create(HeadPath(column, treble), &container.transform());
    head.transform().setLocalPosition({0, treble ? 130.f : -130.f, 0});
    head.setLayer(kNoteLayer);
    head.setTag("NoteViewTag");
    head.addComponent<ui::Text>().setText("\xee\x82\xa4");  // a filled head of the music font
    auto& box = head.addComponent<engine::BoxCollider2D>();
    box.size = {150, 36};
    box.offset = {-15, 0};
    auto& judge = head.addComponent<BaseNoteCollisionFlow>();
    judge.octaveStep = names;
    judge.isTreble = treble;
    judge.index = column;
}

void Build(engine::Engine& e, const std::vector<Column>& score, float beatsPerMinute) {
    e.physics().resetLayerCollisions();
    for (int layer = 0; layer < engine::PhysicsWorld::kLayers; ++layer)
        e.physics().setLayerCollision(kNoteLayer, layer, layer == kLineLayer);

    engine::GameObject& canvas = e.create("Canvas");
    canvas.addComponent<ui::Canvas>();

    engine::GameObject& line = e.create(BaseNoteCollisionFlow::kFightLine);
    line.setLayer(kLineLayer);
    line.addComponent<engine::BoxCollider2D>().size = {10, 600};

    engine::GameObject& effect = e.create(BaseNoteCollisionFlow::kHitEffect);
    effect.addComponent<engine::ParticleSystem>();
    effect.addComponent<audio::AudioSourceComponent>().playOnAwake = false;
    e.create("Sparq", &effect.transform()).addComponent<engine::ParticleSystem>();

    engine::GameObject& combo = e.create("Combo", &canvas.transform());
    auto& controller = combo.addComponent<ScoreComboController>();
    auto& scoreText = e.create("ScoreText", &combo.transform()).addComponent<ui::Text>();
    auto& comboText = e.create("ComboText", &combo.transform()).addComponent<ui::Text>();
    auto& comboImg = e.create("ComboImg", &combo.transform()).addComponent<ui::Image>();
    controller.scoreText = scoreText.handle<ui::Text>();
    controller.comboText = comboText.handle<ui::Text>();
    controller.comboImg = comboImg.handle<ui::Image>();

    engine::GameObject& staff = e.create("Staff");
    staff.addComponent<StaffScroller>().pixelsPerSecond = kPixelsPerBeat * beatsPerMinute / 60;
    for (size_t i = 0; i < score.size(); ++i) {
        const float x = 300 + kPixelsPerBeat * score[i].beat;
        if (!score[i].treble.empty())
            AddHead(e, staff.transform(), static_cast<int>(i), x, true, score[i].treble);
        if (!score[i].bass.empty())
            AddHead(e, staff.transform(), static_cast<int>(i), x, false, score[i].bass);
    }
}

}  // namespace

void Register(engine::Engine& engine, std::vector<Column> score, float beatsPerMinute) {
    engine.registerScene(kScene, [score = std::move(score), beatsPerMinute](engine::Engine& e) {
        Build(e, score, beatsPerMinute);
    });
}

std::string HeadPath(int column, bool treble) {
    return "Note" + std::to_string(column) + (treble ? "T" : "B");
}

}  // namespace practice_staff
