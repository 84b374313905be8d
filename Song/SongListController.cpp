/*
 * Fills the song list and hands the chosen song on. One frame after start the list is requested; a
 * good reply becomes items through ParseSongList, a failed one is replaced by the built-in scores.
 * For a logged-in user a second request brings scores, which are matched to the items by song id
 * through items_. A click runs xmlRead, which fetches the song's score text, stores the song in
 * CacheUserParameter and confirms the popup. fetching_ and chosen_ ensure that only one song is
 * ever handed on, however many items are clicked.
 */
#include "Song/SongListController.h"

#include <algorithm>

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/ResponseEnvelope.h"
#include "foundation/Http/SongHttp.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Util/Debug.h"
#include "foundation/Util/NumberText.h"
#include "foundation/Util/RichTextUtil.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "score/BuiltInScores.h"
#include "score/ListItemParts.h"
#include "score/ScoreFetch.h"
#include "score/SongDataRow.h"

namespace {

// Null when the child or its Text is missing; showSocreText accepts that and writes nothing.
ui::Text* TextAt(engine::GameObject& item, const char* path) {
    engine::GameObject* child = item.find(path);
    return child ? child->getComponent<ui::Text>() : nullptr;
}

// An item without this child is left as it is.
void SetActive(engine::GameObject& item, const char* path, bool active) {
    if (engine::GameObject* child = item.find(path)) {
        child->setActive(active);
    }
}

// A version text as a whole number with its dots removed ("1.2.3" reads 123).
std::optional<int> VersionNumber(std::string text) {
    std::erase(text, '.');
    return NumberText::ParseInt(text);
}

// The first `count` characters (code points) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
        // Steps over the lead byte, then over its continuation bytes (binary 10xxxxxx), so the cut
        // never splits a character. For "练习ab" and a count of 2, end goes 0, 3, 6 and the first
        // six bytes are returned. A count beyond the text's length returns all of it.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

std::size_t CharacterCount(const std::string& text) {
    // Counts the bytes that are not continuation bytes, one per character: "练a" has four bytes and
    // counts 2.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void SongListController::start() {
    startRoutine(requestList(), "requestList");
}

engine::Routine SongListController::requestList() {
    co_await engine::NextFrame{};
    // The reply may come after this controller is gone, so the callback holds a weak handle and
    // does nothing when it can't be locked.
    engine::Ref<SongListController> weak = handle<SongListController>();
    SongHttp::Instance().getSongDataTestList([weak](bool status, const std::string& message) {
        if (auto self = weak.lock()) {
            self->songListCallBack(status, message);
        }
    });
}

// Keeps the reply's order and gives an empty list when the reply holds no rows. A bad row costs
// only itself, not the whole list.
std::vector<SongDataBean> SongListController::ParseSongList(const std::string& message,
                                                            const std::string& appVersion) {
    std::vector<SongDataBean> songs;
    const auto rows = ResponseEnvelope::ResultRows(message);
    if (!rows) {
        return songs;
    }
    const int ours = VersionNumber(appVersion).value_or(0);
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object()) {
            continue;
        }
        const std::string needs = ResponseEnvelope::MemberText(row, "apkVersion").value_or("");
        if (!needs.empty()) {
            const std::optional<int> version = VersionNumber(needs);
            // A row whose needed version can't be read is dropped like one that needs a newer app.
            // With the app at "1.2.3" (123), a row needing "1.3.0" (130) is left out and one
            // needing "1.2.3" stays; a row that names no version is always let through.
            if (!version || *version > ours) {
                continue;
            }
        }
        std::optional<SongDataBean> song = SongDataRow::Read<SongDataBean>(row);
        if (!song) {
            Debug::LogError("song list: a row that cannot be read is left out");
            continue;
        }
        // Of rows with the same id the first one wins.
        const bool seen = std::any_of(songs.begin(), songs.end(),
                                      [&](const SongDataBean& s) { return s.Id() == song->Id(); });
        if (!seen) {
            songs.push_back(std::move(*song));
        }
    }
    return songs;
}

void SongListController::songListCallBack(bool status, const std::string& message) {
    // Asked for whatever the list's status is, since built-in songs also have ids that a score row
    // can match.
    if (CacheDataUser::Instance().isLogin()) {
        engine::Ref<SongListController> weak = handle<SongListController>();
        SongHttp::Instance().GetMvSongMaxList([weak](bool ok, const std::string& reply) {
            if (auto self = weak.lock()) {
                self->MvSongMaxListCallBack(ok, reply);
            }
        });
    }
    if (status) {
        const device::Application* application = platform::Services::current().application;
        initSongItem(ParseSongList(message, application ? application->version() : ""));
    } else {
        initLocalSongDataList();
        if (auto* notFound = game404.get()) {
            notFound->setActive(true);
        }
    }
    // Hidden on both outcomes, so a failed request doesn't leave the wait showing.
    if (auto* wait = loading.get()) {
        wait->setActive(false);
    }
}

void SongListController::initSongItem(const std::vector<SongDataBean>& list) {
    for (const SongDataBean& bean : list) {
        createItemScenob(bean);
    }
}

// Builds the same beans a reply would give, address included, so the items and xmlRead treat
// built-in songs no differently.
void SongListController::initLocalSongDataList() {
    std::vector<SongDataBean> songs;
    for (const BuiltInScore& score : BuiltInScores::All()) {
        SongDataBean song;
        song.Id(std::string(score.id));
        song.SongName(std::string(score.name));
        song.Mode(std::string(BuiltInScores::kMode));
        song.Version(BuiltInScores::kVersion);
        song.Difficulty(BuiltInScores::kDifficulty);
        song.Author(std::string(score.author));
        song.SongUrl(BuiltInScores::Address(score));
        songs.push_back(std::move(song));
    }
    initSongItem(songs);
}

std::string SongListController::ShownName(const std::string& name) {
    if (RichTextUtil::Instance().TextLength(name) <= kMaxNameWidth) {
        return name;
    }
    // The limit is a measured width but the cut counts characters, so the cut depends on how many
    // there are. A too wide name of 20 characters keeps 12, one of 40 keeps 27, each followed by
    // "...".
    return FirstCharacters(name, CharacterCount(name) < 27 ? 12 : 27) + "...";
}

void SongListController::createItemScenob(const SongDataBean& bean) {
    const std::string id = bean.Id().value_or("");
    // An id that already has an item gets no second one, which keeps items_ at one item per id.
    engine::GameObject* copy =
        items_.contains(id) ? nullptr
                            : ListItemParts::MakeItem(item, content.get(), songNameItem + id);
    if (copy == nullptr) {
        return;
    }
    items_.emplace(id, copy->handle());
    ListItemParts::SetText(*copy, "Song Name", ShownName(bean.SongName().value_or("")));
    if (!CacheDataUser::Instance().isLogin()) {
        ListItemParts::SetText(*copy, "TitleNothing", kNotLoggedIn);
    }
    ListItemParts::SetText(*copy, "Song Mode", ListItemParts::KeyText(bean.Mode().value_or("")));
    SetActive(*copy, "NewTips", bean.Status() == 2);
    ListItemParts::LightStars(*copy, bean.Difficulty(), starImageSprite);
    if (ui::Button* button = ListItemParts::SelectButton(*copy)) {
        engine::Ref<SongListController> weak = handle<SongListController>();
        // The bean is captured by value because the list it came from is gone by the time of a
        // click.
        button->onClick.addListener([weak, bean] {
            if (auto self = weak.lock()) {
                self->startRoutine(self->xmlRead(bean), "xmlRead");
            }
        });
    }
}

engine::GameObject* SongListController::Item(const std::string& id) const {
    const auto found = items_.find(id);
    return found != items_.end() ? found->second.get() : nullptr;
}

// A failed or unreadable reply leaves the items as they were created.
void SongListController::MvSongMaxListCallBack(bool status, const std::string& message) {
    if (!status) {
        return;
    }
    const auto rows = ResponseEnvelope::ResultRows(message);
    if (!rows) {
        return;
    }
    for (const nlohmann::json& row : *rows) {
        const auto id = row.is_object() ? ResponseEnvelope::MemberText(row, "id") : std::nullopt;
        // Rows for songs that are not in the list are skipped.
        engine::GameObject* found = id ? Item(*id) : nullptr;
        if (found == nullptr) {
            continue;
        }
        const auto text = [&row](const char* name) {
            const auto value = ResponseEnvelope::MemberText(row, name);
            return value ? NumberText::ParseInt(*value) : std::nullopt;
        };
        const std::optional<int> score = text("score");
        // A missing, unreadable or zero score all count as not scored and show the title instead
        // of the score box. Past the check below, score is sure to hold a value.
        const bool scored = score.value_or(0) != 0;
        SetActive(*found, "TitleNothing", !scored);
        SetActive(*found, "ScoreBox", scored);
        if (!scored) {
            continue;
        }
        const std::optional<int> rank = text("rankNumber");
        startRoutine(showSocreText(TextAt(*found, "ScoreBox/ScoreText"), std::to_string(*score)));
        startRoutine(showSocreText(TextAt(*found, "ScoreBox/RankingText"),
                                   rank ? std::to_string(*rank) : ""));
    }
}

// Runs on after the caller has returned, so it owns its value and looks the label up again after
// the frame, in case it has been destroyed.
engine::Routine SongListController::showSocreText(engine::Ref<ui::Text> text, std::string value) {
    co_await engine::NextFrame{};
    if (auto* label = text.get()) {
        label->setText(value);
    }
}

engine::Routine SongListController::xmlRead(SongDataBean bean) {
    const std::string id = bean.Id().value_or("");
    // The insert fails while the same song is still being fetched, so repeated clicks start one
    // fetch. Different songs may be fetched at the same time.
    if (chosen_ || !fetching_.insert(id).second) {
        co_return;
    }
    bool ok = false;
    std::string text;
    co_await ScoreFetch::Fetch(bean.SongUrl().value_or(""),
                               [&](bool success, const std::string& got) {
                                   ok = success;
                                   text = got;
                               });
    // Released before the result is checked, so that a song whose fetch failed can be clicked
    // again.
    fetching_.erase(id);
    if (!ok) {
        Debug::LogError("song score not fetched: ", text);
        co_return;
    }
    // Another song may have finished during the wait. If A is clicked, then B, and B arrives
    // first, B is chosen and A ends here.
    if (chosen_) {
        co_return;
    }
    chosen_ = true;
    bean.Content(std::move(text));
    // Stored before the popup is confirmed, so whatever the confirmation triggers already finds
    // the new song with its content.
    CacheUserParameter::Instance().SetCurrentSongBean(bean);
    engine::GameObject* popupObject = engine().find(kPopupName);
    if (auto* popup = popupObject ? popupObject->getComponent<Popup>() : nullptr) {
        popup->yesCloseCallBack();
    }
}
