/*
 * Fills the controls from the stored settings in start(), keeps the number beside a slider up to
 * date while it moves, and writes the choices back in confirmPopup() before reloading the scene.
 * The level belongs to the chosen instrument, so its range and its storage key both depend on the
 * instrument number. A real instrument and background music exclude each other: turning on radio2
 * silences the music, and confirming refuses the pair.
 */
#include "shell/SettingsSingleScenePopup.h"

#include <algorithm>
#include <string>

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/PopupOpener.h"
#include "foundation/Manager/SingleModeLink.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Controls.h"
#include "shell/PopupLayout.h"
#include "shell/SettingsPopupParts.h"

namespace {

using Parts = SettingsPopupParts;

// Appends the instrument number to the single mode's key, so each instrument keeps its own current
// level.
std::string LevelKey(const CacheUserParameter& settings) {
    return CacheUserParameter::MODEL_SINGLE + std::to_string(settings.GetChooseMusicalType());
}

// The cast drops the fraction, so a slider at 3.9 shows "3".
void Echo(const std::weak_ptr<engine::GameObject>& slider,
          const std::weak_ptr<engine::GameObject>& text) {
    if (const ui::Slider* s = Parts::SliderOf(slider)) {
        PopupLayout::SetText(text, std::to_string(static_cast<int>(s->value())));
    }
}

}  // namespace

void SettingsSingleScenePopup::start() {
    const CacheUserParameter& settings = CacheUserParameter::Instance();
    const int instrument = settings.GetChooseMusicalType();
    const int highest = settings.getSingleMaxLevel(std::to_string(instrument));
    if (ui::Slider* level = Parts::SliderOf(sliderLevel)) {
        // The limit is set before the stored level goes in below, as the slider holds that level
        // to its range. It is at least 1 even when no level is recorded yet.
        level->maxValue = static_cast<float>(std::max(highest, 1));
    }
    static constexpr const char* kNames[] = {"实体钢琴", "小提琴", "吉他", "口琴"};
    // Instruments 2 to 4 give index 1 to 3; 1 and any number outside the range give 0, so the
    // lookup in kNames stays in bounds.
    const int index = instrument >= 2 && instrument <= 4 ? instrument - 1 : 0;
    PopupLayout::SetText(option2Text, kNames[index]);
    for (size_t i = 0; i < musicalInstrumentIconList.size(); ++i) {
        if (auto icon = musicalInstrumentIconList[i].lock()) {
            // Switches the other icons off as well, so one icon shows whatever the scene had
            // active.
            icon->setActive(static_cast<int>(i) == index);
        }
    }
    Parts::SwitchOn(settings.getSingleAudioSource() == 2 ? radio2 : radio1);
    const std::pair<std::weak_ptr<engine::GameObject>*, int> values[] = {
        {&sliderSpeed, settings.getSingleSpeed()},
        {&sliderLevel, settings.getModelCurrentLevel(LevelKey(settings))},
        {&sliderAmount, settings.getSingleAmount()},
    };
    // The sliders keep a stored value inside their range.
    for (const auto& [slider, value] : values) {
        if (ui::Slider* s = Parts::SliderOf(*slider)) {
            s->setValue(static_cast<float>(value), false);
        }
    }
    // The texts are read back from the sliders, so they show the value a slider really holds and
    // not a stored one it had to limit.
    Echo(sliderSpeed, speedText);
    Echo(sliderLevel, levelText);
    Echo(sliderAmount, amountText);
}

void SettingsSingleScenePopup::changeSliderSpeed() {
    Echo(sliderSpeed, speedText);
}

void SettingsSingleScenePopup::changeSliderLevel() {
    Echo(sliderLevel, levelText);
}

void SettingsSingleScenePopup::changeSliderAmount() {
    Echo(sliderAmount, amountText);
}

void SettingsSingleScenePopup::changeRadio2() {
    // The check makes the call harmless when radio2 has just been turned off.
    if (Parts::IsOn(radio2)) {
        if (ui::Slider* music = Parts::SliderOf(sliderMusic)) {
            music->setValue(0);
        }
    }
}

void SettingsSingleScenePopup::confirmPopup() {
    const ui::Slider* music = Parts::SliderOf(sliderMusic);
    // The music slider can be raised again after radio2 was chosen, so the pair is tested once
    // more here. The return comes before the first write: the popup stays as it is and nothing is
    // stored.
    if (Parts::IsOn(radio2) && music && music->value() > 0) {
        if (auto* opener = gameObject().getComponent<PopupOpener>()) {
            PopupLayout::OpenNotice(*opener, kMusicTitle, kMusicText);
        }
        return;
    }
    // The hook may be unset, and calling an empty function would throw.
    if (const auto& clear = SingleModeLink::current().clearPause) {
        clear();
    }
    CacheUserParameter& settings = CacheUserParameter::Instance();
    if (const ui::Slider* speed = Parts::SliderOf(sliderSpeed)) {
        settings.setSingleSpeed(static_cast<int>(speed->value()));
    }
    if (const ui::Slider* level = Parts::SliderOf(sliderLevel)) {
        // Uses the same key as start(), so the level goes back to the instrument it was read for.
        settings.setModelCurrentLevel(LevelKey(settings), static_cast<int>(level->value()));
    }
    settings.setSingleAmount(1);
    Parts::ApplySwitches(sliderMusic, sliderSounds);
    settings.setSingleAudioSource(Parts::IsOn(radio2) ? 2 : 1);
    // Comes last, since the new scene starts from the values stored above.
    Parts::ReloadScene(engine());
}
