/*
 * Keeps a stream of decorative pieces going while switched on. MoveIn starts three repeating
 * timers, each of which builds one kind of piece from NewPiece, animates it with tweens and gives
 * it a TimedRemoval. MoveOut stops the timers only, so pieces already made play on until their
 * time is up.
 */
#include "Single/MeteorBoxController.h"

#include <cstdlib>

#include "Single/TimedRemoval.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kBottom = -1360;
constexpr float kTop = 1360;

void SetAlpha(engine::GameObject& piece, float alpha) {
    if (auto* image = piece.getComponent<ui::Image>()) {
        image->color.a = alpha;
    }
}

}  // namespace

std::mt19937& MeteorBoxController::Generator() {
    // Seeded once, at the first use, and shared by all instances.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int MeteorBoxController::Random(int low, int end) {
    // The end is exclusive while the distribution includes both bounds, hence end - 1: Random(30,
    // 200) gives 30 to 199. low must be less than end.
    return std::uniform_int_distribution<int>(low, end - 1)(Generator());
}

void MeteorBoxController::MoveIn() {
    // The names are the keys by which MoveOut cancels the timers, so both places must agree.
    invokeRepeating("CreateStar", 0.1f, 0.6f, [this] { CreateStar(); });
    invokeRepeating("CreateMoveLine", 0.1f, 0.8f, [this] { CreateMoveLine(); });
    invokeRepeating("CreateLine", 0.1f, 1.3f, [this] { CreateLine(); });
}

void MeteorBoxController::MoveOut() {
    cancelInvoke("CreateStar");
    cancelInvoke("CreateMoveLine");
    cancelInvoke("CreateLine");
}

engine::GameObject* MeteorBoxController::NewPiece(const std::string& templ) {
    auto parent = piecesParent.lock();
    if (!parent) {
        return nullptr;
    }
    engine::GameObject* piece = engine().instantiate(templ, &parent->transform());
    if (!piece) {
        return nullptr;
    }
    const int x = Random(-675, 675);
    piece->setTag(kStarTag);
    piece->transform().setLocalScale({1, 1, 1});
    piece->transform().setLocalPosition({static_cast<float>(x), kBottom, 0});
    // x runs from -675 to 674. Pieces more than 300 from the centre are tinted; at exactly 300 the
    // template's colour stays.
    if (std::abs(x) > 300) {
        if (auto* image = piece->getComponent<ui::Image>()) {
            image->color = engine::Color{246.f / 255, 47.f / 255, 1, 100.f / 255};
        }
    }
    return piece;
}

void MeteorBoxController::CreateStar() {
    engine::GameObject* star = NewPiece(meteorStar);
    if (!star) {
        return;
    }
    const float side = static_cast<float>(Random(30, 200));
    star->transform().setSizeDelta({side, side});
    auto& tweens = engine().tweens();
    engine::Transform& t = star->transform();
    // Turns without end, one loop taking 1.0 to 1.9 seconds. The closures refer to the star's own
    // transform, so they are valid only while the star exists.
    tweens
        .to<float>(
            star, [&t] { return t.localRotation(); }, [&t](float a) { t.setLocalRotation(a); },
            360.f, static_cast<float>(Random(10, 20)) / 10)
        .setLoops(-1);
    // Only y changes, so the star rises straight up, 2720 units in 2 seconds.
    engine::Vec3 top = t.localPosition();
    top.y = kTop;
    tweens.moveLocal(t, top, 2);
    // Equal to the travel time, so the star goes as it arrives at the top.
    star->addComponent<TimedRemoval>().seconds = 2;
}

void MeteorBoxController::CreateMoveLine() {
    engine::GameObject* line = NewPiece(meteorMoveLine);
    if (!line) {
        return;
    }
    line->transform().setSizeDelta(
        {static_cast<float>(Random(20, 100)), static_cast<float>(Random(100, 600))});
    engine::Vec3 top = line->transform().localPosition();
    top.y = kTop;
    engine().tweens().moveLocal(line->transform(), top, 2);
    line->addComponent<TimedRemoval>().seconds = 2;
}

void MeteorBoxController::CreateLine() {
    engine::GameObject* line = NewPiece(meteorLine);
    if (!line) {
        return;
    }
    line->transform().setSizeDelta({static_cast<float>(Random(20, 100)), 100});
    // The streak shoots out from a sliver to its full length.
    line->transform().setLocalScale({1, 0.01f, 1});
    auto& tweens = engine().tweens();
    // Unlike the other two pieces this one does not travel; it only stretches at its starting
    // place.
    tweens.scale(line->transform(), engine::Vec3{1, 1, 1}, 0.1f);
    auto& blink = tweens.sequence(line);
    // Fades to 0.3 and then to 0.8, 0.2 seconds each, and repeats.
    for (const float alpha : {0.3f, 0.8f}) {
        blink.append(tweens.share(tweens.to<float>(
            line,
            [line] {
                auto* image = line->getComponent<ui::Image>();
                return image ? image->color.a : 1.f;
            },
            [line](float a) { SetAlpha(*line, a); }, alpha, 0.2f)));
    }
    blink.setLoops(-1);
    // The blink has no end of its own; the piece's removal bounds it.
    line->addComponent<TimedRemoval>().seconds = 3;
}
