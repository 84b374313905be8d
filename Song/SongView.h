#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Util/StaticInstance.h"
#include "score/ScoreSceneWidgets.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}
namespace audio {
class AudioSourceComponent;
}

// The widgets of the Song scene, placed by the scene builder, and the fitting of the song's
// and the author's names into their texts.
class SongView : public StaticInstance<SongView>, public ScoreSceneWidgets {
  public:
    std::weak_ptr<engine::GameObject> showItemSongButton;
    std::weak_ptr<ui::Text> songNameText;
    std::weak_ptr<ui::Text> authorNameText;
    std::weak_ptr<ui::Text> intellectModeText;
    std::weak_ptr<ui::Text> metronomeBoxText;
    std::weak_ptr<ui::Text> auditionPianoButtonText;
    std::vector<std::weak_ptr<audio::AudioSourceComponent>> auditionSourceList;
    std::weak_ptr<engine::GameObject> messageToast;
    // Shows the toast with this text, without its arrow, at 640 x 200; set by the scene.
    std::function<void(const std::string& text)> showToast;
    std::weak_ptr<ui::Text> scoreText;
    std::weak_ptr<engine::GameObject> effectsIncreaseScoreBox;
    std::weak_ptr<ui::Text> effectsIncreaseScoreBoxScoreText;
    std::weak_ptr<engine::GameObject> effectsIncreaseScoreBoxScoreStar;
    std::weak_ptr<engine::GameObject> canvas;
    std::weak_ptr<engine::GameObject> comboBox;
    std::weak_ptr<ui::Text> comboValue;
    std::weak_ptr<ui::Text> speedText;
    std::weak_ptr<engine::GameObject> loopTip;

    // The click source on the view's object, the scene's background music and the audition
    // sources under "Canvas/AuditionPianoAudio".
    void Init();
    void UpdateSongNameText(const std::string& value);
    // An absent or empty author leaves the text as it was.
    void UpdateAuthorNameText(const std::string& value);

    static std::string Text(const std::weak_ptr<ui::Text>& text);

    struct Fitted {
        std::string text;
        int fontSize;
    };
    // A name and the font it shows at: wider than `limit` (display width) it is cut after
    // `shortCut` characters when it has at most `shortUpTo`, else after `longCut`, and "..."
    // follows; up to 18 it shows at `bigFont`, beyond at 32.
    struct FitRule {
        int limit, bigFont, shortUpTo, shortCut, longCut;
    };
    static constexpr FitRule kSongNameRule{52, 46, 48, 23, 49};
    static constexpr FitRule kAuthorRule{22, 40, 18, 9, 19};
    static Fitted Fit(const std::string& value, const FitRule& rule);
};
