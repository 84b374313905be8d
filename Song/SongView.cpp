/*
 * Fits song and author names into their text widgets: the display width picks the font or calls
 * for a cut, and the cut counts whole UTF-8 characters so that none is split. Init gathers the
 * scene's audio sources. The name setters lock their weak text handle first and do nothing once
 * the widget is gone.
 */
#include "Song/SongView.h"

#include "foundation/Util/RichTextUtil.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kBigUpTo = 18;
constexpr int kSmallFont = 32;

// Byte length of the first `count` characters of UTF-8 text (all of it when shorter).
size_t PrefixBytes(const std::string& text, int count) {
    size_t at = 0;
    for (int n = 0; n < count && at < text.size(); ++n) {
        at += 1;
        // Bytes of the form 10xxxxxx continue a character, so they go with its first byte: a
        // three-byte Chinese character counts once.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            at += 1;
        }
    }
    return at;
}

int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

std::string SongView::Text(const std::weak_ptr<ui::Text>& text) {
    auto t = text.lock();
    return t ? t->text : "";
}

void SongView::Init() {
    FindAudioSources(gameObject());
    // Emptied first, so a second Init does not list the same sources twice.
    auditionSourceList.clear();
    if (engine::GameObject* audition = engine().find("Canvas/AuditionPianoAudio")) {
        for (auto* source : audition->getComponents<audio::AudioSourceComponent>()) {
            auditionSourceList.push_back(source->handle<audio::AudioSourceComponent>());
        }
    }
}

SongView::Fitted SongView::Fit(const std::string& value, const FitRule& rule) {
    const int width = RichTextUtil::Instance().TextLength(value);
    if (width <= kBigUpTo) {
        return {value, rule.bigFont};
    }
    if (width <= rule.limit) {
        return {value, kSmallFont};
    }
    // Under kSongNameRule a name wider than 52 keeps 23 characters when it has 40, and 49 when it
    // has 60.
    const int cut = CharacterCount(value) <= rule.shortUpTo ? rule.shortCut : rule.longCut;
    return {value.substr(0, PrefixBytes(value, cut)) + "...", kSmallFont};
}

void SongView::UpdateSongNameText(const std::string& value) {
    if (auto text = songNameText.lock()) {
        const Fitted fitted = Fit(value, kSongNameRule);
        text->fontSize = fitted.fontSize;
        text->setText(fitted.text);
    }
}

void SongView::UpdateAuthorNameText(const std::string& value) {
    auto text = authorNameText.lock();
    if (!text || value.empty()) {
        return;
    }
    const Fitted fitted = Fit(value, kAuthorRule);
    text->fontSize = fitted.fontSize;
    text->setText(fitted.text);
}
