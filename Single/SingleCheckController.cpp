/*
 * Matches what the player plays against the falling bubbles and carries out a hit. Each
 * fixedUpdate takes input either from the pitch detection queue (checkHeard) or from the key press
 * left in the model (checkPressed); both pass the first matching bubble to CheckValue. That shows
 * the effect and the note's label, destroys the bubble, raises the event and moves the star bar.
 * The label mode is shared by start, changeBox and LabelOf.
 */
#include "Single/SingleCheckController.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Single/ScoreViewSingle.h"
#include "Single/SingleModel.h"
#include "Single/SingleView.h"
#include "Single/TimedRemoval.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/EventManager.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/KBInit7.h"

namespace {

constexpr const char* kHitEffect = "Matrices/Destroy Particle System";
constexpr float kHitEffectLife = 1;

// "C#4*" becomes "C#*". The parameter is unsigned char because isdigit is undefined for negative
// values.
std::string WithoutDigits(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](unsigned char c) { return std::isdigit(c) != 0; }),
               text.end());
    return text;
}

}  // namespace

SingleCheckController::SingleCheckController()
    : singleModel(&SingleModel::Instance()), _commonParams(&CommonParams::Instance()) {}

void SingleCheckController::start() {
    // One row per note letter, one column per label mode: 0 the letter, 1 the syllable, 2 the
    // number.
    const std::array<std::array<const char*, 3>, 7> table{{{"C", "do", "1"},
                                                           {"D", "re", "2"},
                                                           {"E", "mi", "3"},
                                                           {"F", "fa", "4"},
                                                           {"G", "sol", "5"},
                                                           {"A", "la", "6"},
                                                           {"B", "ti", "7"}}};
    solFaNameList.assign(3, {});
    const char* letters = "CDEFGAB";
    for (size_t mode = 0; mode < 3; ++mode) {
        for (size_t i = 0; i < table.size(); ++i) {
            solFaNameList[mode][std::string(1, letters[i])] = table[i][mode];
        }
    }
    optionBoxIndex = CacheUserParameter::Instance().getSingleShowNoteType();
    if (SingleView* view = SingleView::Instance()) {
        // Four options but only three tables: mode 3 can be chosen and shows no label.
        if (optionBoxIndex >= 0 && optionBoxIndex < 4) {
            if (auto option = view->solFaOption[static_cast<size_t>(optionBoxIndex)].lock()) {
                if (auto* toggle = option->getComponent<ui::Toggle>()) {
                    toggle->setIsOn(true, false);
                }
            }
        }
    }
    CommonParams::RunModel = ModelName::Single;
}

void SingleCheckController::fixedUpdate() {
    engine::GameObject* paragraph = engine().find(ScoreViewSingle::kParagraph);
    // Source 2 listens to detected pitches; any other source uses the pressed key. After a heard
    // match the queue has just been cleared, so the timer is skipped.
    if (singleModel->SingleAudioSourceStatic() == 2) {
        if (!paragraph) {
            return;
        }
        if (checkHeard(*paragraph)) {
            return;
        }
    } else if (singleModel->hasPitch && !singleModel->hasPitch->empty()) {
        if (!paragraph) {
            return;
        }
        checkPressed(*paragraph);
    }
    clearQueueOnTimer();
}

bool SingleCheckController::checkHeard(engine::GameObject& paragraph) {
    std::optional<PitchDetectionResult> newest;
    // Drains the queue and keeps the newest result, so a backlog of older pitches cannot hit
    // bubbles late.
    while (auto result = _commonParams->PitchDetectionResultQueue.TryDequeue()) {
        newest = std::move(result);
    }
    if (!newest || !newest->GetPitchName()) {
        return false;
    }
    // The star closes the note part of a bubble's name, so the pitch must match right up to the
    // end of that part.
    const std::string wanted = *newest->GetPitchName() + "*";
    // Bubbles come oldest first, so of two with the same note the lower one is hit.
    for (engine::GameObject* bubble : ScoreViewSingle::Bubbles(paragraph)) {
        if (bubble->name().find(wanted) != std::string::npos) {
            CheckValue(*bubble);
            // Drops results that came in meanwhile, so that one sound does not go on to hit the
            // next bubble.
            _commonParams->PitchDetectionResultQueue.Clear();
            return true;
        }
    }
    return false;
}

void SingleCheckController::checkPressed(engine::GameObject& paragraph) {
    // Compared with digits removed from the bubble's name, so a pressed "C" hits a C of any
    // octave.
    const std::string wanted = *singleModel->hasPitch + "*";
    bool matched = false;
    for (engine::GameObject* bubble : ScoreViewSingle::Bubbles(paragraph)) {
        if (WithoutDigits(bubble->name()).find(wanted) != std::string::npos) {
            CheckValue(*bubble);
            matched = true;
            break;
        }
    }
    if (!matched) {
        // Also raised when no bubble is in the area at all.
        EventManager::TriggerEvent(EventType::ErrorNoteSingle);
    }
    // Emptied whether or not it matched, so one press is judged once; fixedUpdate ignores an empty
    // string.
    singleModel->hasPitch = std::string();
}

void SingleCheckController::clearQueueOnTimer() {
    SingleView* view = SingleView::Instance();
    if (!view) {
        return;
    }
    // Throws away unread pitches about eight times a second. At a 0.02 second step, the seventh
    // step brings 0.125 below zero.
    view->timer -= engine().time().fixedDeltaTime;
    if (view->timer <= 0) {
        _commonParams->PitchDetectionResultQueue.Clear();
        view->timer = 0.125f;
    }
}

std::string SingleCheckController::LabelOf(const std::string& bubbleName) const {
    // Mode 3 has no table and ends here with an empty label.
    if (optionBoxIndex < 0 || optionBoxIndex >= static_cast<int>(solFaNameList.size())) {
        return {};
    }
    const auto& table = solFaNameList[static_cast<size_t>(optionBoxIndex)];
    // In mode 1, "F#4*" is cut to "F#4", then to "F#"; the sharp picks the prefix, and the
    // remaining "F" finds "fa".
    std::string n = WithoutDigits(bubbleName.substr(0, bubbleName.find('*')));
    std::string prefix;
    if (n.find('#') != std::string::npos) {
        prefix = "升 ";
    } else if (n.find('$') != std::string::npos) {
        prefix = "降 ";
    }
    n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return c == '#' || c == '$'; }),
            n.end());
    // An unknown letter gives an empty label, without the prefix.
    const auto found = table.find(n);
    return found == table.end() ? std::string() : prefix + found->second;
}

void SingleCheckController::CheckValue(engine::GameObject& setpGo) {
    engine::GameObject* picture = setpGo.find("HighBubbleST(Clone)");
    if (!picture) {
        picture = setpGo.find("LowBubbleST(Clone)");
    }
    engine::Vec3 p = setpGo.transform().localPosition();
    // The effect belongs where the picture is, not at the bubble's origin, so the picture's world
    // position is converted into the area's coordinates. Without a picture the bubble's own
    // position is used.
    if (picture) {
        const engine::Vec3 world = picture->transform().position();
        const engine::Transform* area = setpGo.transform().parent();
        const engine::Vec2 local =
            area ? area->localToWorld().inverse().apply({world.x, world.y}) : world.xy();
        p = {local.x, local.y, 0};
    }
    if (engine::GameObject* canvas = engine().find("Canvas")) {
        if (engine::GameObject* effect = engine().instantiate(kHitEffect, &canvas->transform())) {
            effect->transform().setLocalScale({1, 1, 1});
            // The area's coordinates serve under the canvas too, because ScoreViewSingle puts the
            // area at the parent's origin with scale 1.
            effect->transform().setLocalPosition({p.x, p.y + 100, p.z});
            if (auto* particles = effect->getComponent<engine::ParticleSystem>()) {
                particles->play();
            }
            effect->addComponent<TimedRemoval>().seconds = kHitEffectLife;
        }
    }
    SingleView* view = SingleView::Instance();
    if (optionBoxIndex != 3 && view) {
        if (auto label = view->solFaName.lock()) {
            if (auto* text = label->getComponentInChildren<ui::Text>(true)) {
                text->setText(LabelOf(setpGo.name()));
            }
            if (auto* animator = label->getComponent<engine::Animator>()) {
                animator->play("New State");
            }
        }
    }
    // In song mode a hit makes no sound from here.
    if (!singleModel->isSong) {
        if (auto* sound = gameObject().getComponent<audio::AudioSourceComponent>()) {
            sound->play();
        }
    }
    // Copied while the bubble is still there, as the name is needed after the destroy call.
    const std::string name = setpGo.name();
    engine().destroy(setpGo);
    // Raised before moveStarBar, which reads rightNumber: a handler that counts the hit during the
    // event is already taken into account there.
    EventManager::TriggerEvent(EventType::RightNoteSingle, p);
    moveStarBar();
    // The guard keeps a hit from taking addShow below zero.
    if (singleModel->addShow > 0) {
        singleModel->destroyNoteLast = name;
        singleModel->addShow -= 1;
    }
}

void SingleCheckController::moveStarBar() {
    const int r = singleModel->rightNumber;
    const int s1 = singleModel->StarNumber1();
    const int s2 = singleModel->StarNumber2();
    const int s3 = singleModel->StarNumber3();
    double increase = singleModel->increase;
    // Hits up to the first star share 0.38 of the bar, those up to the second 0.15, and those up
    // to the third another 0.15. With stars at 10 and 20, each of the first ten hits adds 0.038
    // and each of the next ten 0.015. If s1 equals s2, the middle branch is not reached, so its
    // division never sees zero.
    if (r <= s1) {
        increase += 0.38 / s1;
    } else if (r <= s2) {
        increase += 0.15 / (s2 - s1);
    } else {
        increase += 0.15 / (s3 - s2);
    }
    singleModel->increase = static_cast<float>(increase);
    SingleView* view = SingleView::Instance();
    if (!view) {
        return;
    }
    if (auto bar = view->progressBarColorAnimation.lock()) {
        if (auto* image = bar->getComponent<ui::Image>()) {
            // Only the displayed fill is capped at 1; the stored value may go on growing.
            image->setFillAmount(std::min(singleModel->increase, 1.f));
        }
    }
    const std::array<std::pair<int, std::weak_ptr<engine::GameObject>*>, 3> stars{
        {{s1, &view->star1}, {s2, &view->star2}, {s3, &view->star3}}};
    for (const auto& [threshold, star] : stars) {
        // Equality, not >=, so a star's animation is triggered on reaching its threshold and not
        // again by later hits.
        if (r == threshold) {
            if (auto o = star->lock()) {
                if (auto* animator = o->getComponent<engine::Animator>()) {
                    animator->resetTrigger("toGrey");
                    animator->setTrigger("toYellow");
                }
            }
        }
    }
}

void SingleCheckController::changeBox(int mode) {
    // Stored before the keyboard is refreshed, and read again by start.
    CacheUserParameter::Instance().setSingleShowNoteType(mode);
    optionBoxIndex = mode;
    if (engine::GameObject* board = engine().find("Canvas/KBObject")) {
        if (auto* keys = board->getComponent<KBInit7>()) {
            keys->updateKBShowText();
        }
    }
    // The mode is already saved and applied here; the check only protects the event table's index.
    if (mode < 0 || mode >= static_cast<int>(kLabelEvents.size())) {
        return;
    }
    // Options are numbered from 1, so mode 0 is "Option1".
    const std::string option = "Canvas/Top Bar/Option Box/Option" + std::to_string(mode + 1);
    if (engine::GameObject* object = engine().find(option)) {
        // Reported only while the option's toggle is on, so a call made as it is switched off logs
        // nothing.
        if (auto* toggle = object->getComponent<ui::Toggle>(); toggle && toggle->isOn()) {
            StatlyManager::Event("single", kLabelEvents[static_cast<size_t>(mode)]);
        }
    }
}
