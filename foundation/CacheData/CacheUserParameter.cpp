/*
 * Keeps practice settings under text keys in two stores: most in the preferences, but the current
 * song, musical type, pitch type, tooltips and chord key in the save data. Keys made by
 * MemberScopedKey::Build belong to one member, while those made from a MODEL_ constant and a fixed
 * text get no member id added. Removing a member's values recognises the keys by their shape, so
 * the names and suffixes the setters use must stay in step with the two tables below.
 */
#include "foundation/CacheData/CacheUserParameter.h"

#include "foundation/Bean/BeanJson.h"
#include "foundation/CacheData/MemberScopedKey.h"
#include "foundation/CacheData/ModeSettingsLink.h"
#include "platform/services/Services.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// These texts are part of the stored keys, so changing one leaves the values saved under the old
// text unread.
constexpr const char* kModeAndKey = "ModeAndKey";
constexpr const char* kCurrentLevel = "CurrentLevel";
constexpr const char* kMaxLevel = "MaxLevel";
constexpr const char* kSpeedType = "SpeedType";
constexpr const char* kChordKey = "ChordKey";

// What the per-user keys end with before the member id: a mode name (which may carry a
// mode-and-key text) followed by one of these suffixes, or one of the fixed names.
constexpr std::array<std::string_view, 5> kScopedSuffixes{kModeAndKey, kCurrentLevel, kMaxLevel,
                                                          kSpeedType, kChordKey};
// Settings built with an empty suffix, so the name is all that stands before the member id. A new
// setting of this kind must be added here too, or removeMemberValues leaves it behind.
constexpr std::array<std::string_view, 7> kScopedNames{
    "profileShowReportType", "singleShowNoteType", "setRhythmSpeedType", "singleSpeed",
    "singleAmount",          "singleAudioSource",  "singleMaxLevel"};

store::Preferences* preferences() {
    return platform::Services::current().preferences;
}
store::SaveData* saveData() {
    return platform::Services::current().saveData;
}

// Each call saves the preferences at once, so a change does not wait for a later save.
void setScopedText(const std::string& name, const std::string& suffix, const std::string& value) {
    if (store::Preferences* prefs = preferences()) {
        prefs->setString(MemberScopedKey::Build(name, suffix), value);
        prefs->save();
    }
}

// The stored text, or `fallback` when it is missing or empty.
std::string getScopedText(const std::string& name, const std::string& suffix,
                          const std::string& fallback) {
    const store::Preferences* prefs = preferences();
    const std::string value =
        prefs != nullptr ? prefs->getString(MemberScopedKey::Build(name, suffix), "") : "";
    return value.empty() ? fallback : value;
}

// Takes the finished key as it is: no member id is added, and unlike the preferences helpers it
// makes no save call of its own.
void setSaveInt(const std::string& key, int value) {
    if (store::SaveData* save = saveData()) {
        save->setInt(key, value);
    }
}

int getSaveInt(const std::string& key, int fallback) {
    const store::SaveData* save = saveData();
    return save != nullptr ? save->getInt(key, fallback) : fallback;
}

void setSaveBool(const std::string& key, bool value) {
    if (store::SaveData* save = saveData()) {
        save->setBool(key, value);
    }
}

bool getSaveBool(const std::string& key, bool fallback) {
    const store::SaveData* save = saveData();
    return save != nullptr ? save->getBool(key, fallback) : fallback;
}

void setScopedInt(const std::string& name, const std::string& suffix, int value) {
    if (store::Preferences* prefs = preferences()) {
        prefs->setInt(MemberScopedKey::Build(name, suffix), value);
        prefs->save();
    }
}

int getScopedInt(const std::string& name, const std::string& suffix, int fallback) {
    const store::Preferences* prefs = preferences();
    return prefs != nullptr ? prefs->getInt(MemberScopedKey::Build(name, suffix), fallback)
                            : fallback;
}

}  // namespace

// The short form is the same setting under the mode name MODEL_ALL, so it shares its value with a
// two-argument call for that mode.
void CacheUserParameter::SetCurrentModeAndKey(const std::string& modeAndKey) {
    SetCurrentModeAndKey(MODEL_ALL, modeAndKey);
}

std::string CacheUserParameter::GetCurrentModeAndKey() const {
    return GetCurrentModeAndKey(MODEL_ALL, DEFAULT_MODE_AND_KEY);
}

void CacheUserParameter::SetCurrentModeAndKey(const std::string& modeName,
                                              const std::string& modeAndKey) {
    setScopedText(modeName, kModeAndKey, modeAndKey);
}

// An empty stored text counts as missing, so storing "" brings defaultMode back.
std::string CacheUserParameter::GetCurrentModeAndKey(const std::string& modeName,
                                                     const std::string& defaultMode) const {
    return getScopedText(modeName, kModeAndKey, defaultMode);
}

void CacheUserParameter::setModelCurrentLevel(const std::string& modelName, int level) {
    setScopedInt(modelName, kCurrentLevel, level);
}

int CacheUserParameter::getModelCurrentLevel(const std::string& modelName) const {
    // The setter stores the level as given; atLeastOne is applied only here, on reading.
    return atLeastOne(getScopedInt(modelName, kCurrentLevel, 1));
}

void CacheUserParameter::setModelMaxLevel(const std::string& modelName, int level) {
    setScopedInt(modelName, kMaxLevel, level);
}

// Gives the level as stored, without the atLeastOne step that getModelCurrentLevel and
// getSingleMaxLevel apply.
int CacheUserParameter::getModelMaxLevel(const std::string& modelName) const {
    return getScopedInt(modelName, kMaxLevel, 1);
}

void CacheUserParameter::setModelSpeedType(const std::string& modelName, int type) {
    setScopedInt(modelName, kSpeedType, type);
}

int CacheUserParameter::getModelSpeedType(const std::string& modelName) const {
    return getScopedInt(modelName, kSpeedType, 1);
}

void CacheUserParameter::setProfileShowReportType(int type) {
    setScopedInt("profileShowReportType", "", type);
}
int CacheUserParameter::getProfileShowReportType() const {
    return getScopedInt("profileShowReportType", "", 1);
}
void CacheUserParameter::setSingleShowNoteType(int type) {
    setScopedInt("singleShowNoteType", "", type);
}
int CacheUserParameter::getSingleShowNoteType() const {
    return getScopedInt("singleShowNoteType", "", 1);
}
void CacheUserParameter::setRhythmSpeedType(int type) {
    setScopedInt("setRhythmSpeedType", "", type);
}
// A value apart from getModelSpeedType, with its own key and a default of 2 instead of 1. The key
// text begins with "set" here, in the setter and in kScopedNames, and the three must agree.
int CacheUserParameter::getRhythmSpeedType() const {
    return getScopedInt("setRhythmSpeedType", "", 2);
}
void CacheUserParameter::setSingleSpeed(int speed) {
    setScopedInt("singleSpeed", "", speed);
}
int CacheUserParameter::getSingleSpeed() const {
    return getScopedInt("singleSpeed", "", 1);
}
void CacheUserParameter::setSingleAmount(int amount) {
    setScopedInt("singleAmount", "", amount);
}
int CacheUserParameter::getSingleAmount() const {
    return getScopedInt("singleAmount", "", 1);
}
void CacheUserParameter::setSingleAudioSource(int source) {
    setScopedInt("singleAudioSource", "", source);
    // Called after the store, so a callback that reads the setting back finds the new source. The
    // callback is optional, and it is told the source even when there are no preferences to keep
    // it in.
    if (const auto& saved = ModeSettingsLink::current().singleAudioSourceSaved)
        saved(source);
}
int CacheUserParameter::getSingleAudioSource() const {
    return getScopedInt("singleAudioSource", "", 1);
}

int CacheUserParameter::getSingleMaxLevel(const std::string& musicalInstruments) const {
    int level = getModelMaxLevel(MODEL_SINGLE + musicalInstruments);
    // Level 1 is also what a missing key gives, so for instrument "1" it leads on to the key
    // without an instrument. With nothing under the instrument's own key and 7 under
    // "singleMaxLevel", the level becomes 7. For instrument "2" that second key is not looked at.
    if (level == 1 && musicalInstruments == "1") {
        level = getScopedInt("singleMaxLevel", "", 1);
    }
    return atLeastOne(level);
}

void CacheUserParameter::SetCurrentSongBean(const SongDataBean& song) {
    if (store::SaveData* save = saveData()) {
        save->setJson(std::string(MODEL_SONG) + "SongDataBean", BeanJson::ToJson(song));
    }
}

std::optional<SongDataBean> CacheUserParameter::GetCurrentSongDataBean() const {
    const std::string key = std::string(MODEL_SONG) + "SongDataBean";
    const store::SaveData* save = saveData();
    if (save == nullptr || !save->hasKey(key)) {
        return std::nullopt;
    }
    SongDataBean song;
    // A stored song that cannot be decoded is reported just like a missing one, so callers have a
    // single case to handle.
    if (!BeanJson::FromJson(save->getJson(key), song)) {
        return std::nullopt;
    }
    return song;
}

void CacheUserParameter::setChooseMusicalType(int type) {
    setSaveInt(std::string(MODEL_SINGLE) + "MusicalType", type);
}
int CacheUserParameter::GetChooseMusicalType() const {
    return getSaveInt(std::string(MODEL_SINGLE) + "MusicalType", 1);
}
void CacheUserParameter::setChordPitchType(int type) {
    setSaveInt(std::string(MODEL_CHORD) + "PitchType", type);
    // As with the audio source, the optional callback runs last, after the new type has been set.
    if (const auto& saved = ModeSettingsLink::current().chordPitchTypeSaved)
        saved(type);
}
int CacheUserParameter::getChordPitchType() const {
    return getSaveInt(std::string(MODEL_CHORD) + "PitchType", 1);
}
void CacheUserParameter::SetChordTooltip(bool on) {
    setSaveBool(std::string(MODEL_CHORD) + "Tooltip", on);
}
bool CacheUserParameter::GetChordTooltip() const {
    // Tooltips are on until switched off: a missing key or no save data reads as true.
    return getSaveBool(std::string(MODEL_CHORD) + "Tooltip", true);
}
void CacheUserParameter::SetStaveTooltip(bool on) {
    setSaveBool(std::string(MODEL_STAVE) + "Tooltip", on);
}
bool CacheUserParameter::GetStaveTooltip() const {
    return getSaveBool(std::string(MODEL_STAVE) + "Tooltip", true);
}

// Scoped to the member like the preference values but kept in the save data, so this setting is
// why removeMemberValues has to search that store as well.
void CacheUserParameter::SetCurrentChordKey(const std::string& modeName,
                                            const std::string& chordKey) {
    if (store::SaveData* save = saveData()) {
        save->setString(MemberScopedKey::Build(modeName, kChordKey), chordKey);
    }
}

std::string CacheUserParameter::GetCurrentChordKey(const std::string& modeName) const {
    const store::SaveData* save = saveData();
    return save != nullptr
               ? save->getString(MemberScopedKey::Build(modeName, kChordKey), DEFAULT_CHORD_KEY)
               : DEFAULT_CHORD_KEY;
}

// Takes the id off the end of the key and checks that a known name or suffix is left. For member
// "42", "singleSpeed42" leaves "singleSpeed" and is owned, while "memberId42" leaves "memberId"
// and is not. The check also keeps similar ids apart: for member "2", "singleSpeed42" leaves
// "singleSpeed4", which matches nothing.
bool CacheUserParameter::OwnedBy(const std::string& key, const std::string& memberId) {
    // Every string ends with "", so without the empty test a key such as plain "singleSpeed" would
    // count as owned by nobody's id.
    if (memberId.empty() || !key.ends_with(memberId)) {
        return false;
    }
    // Cutting the view rather than the string matters: key.substr would make a temporary string
    // and leave scope pointing at freed text.
    const std::string_view scope = std::string_view(key).substr(0, key.size() - memberId.size());
    // Fixed names must match whole, while a suffix may follow any mode name.
    return std::ranges::find(kScopedNames, scope) != kScopedNames.end() ||
           std::ranges::any_of(kScopedSuffixes, [scope](std::string_view suffix) {
               return scope.ends_with(suffix);
           });
}

// Searches both stores with the same test. An empty id deletes nothing, because OwnedBy refuses it
// for every key.
void CacheUserParameter::removeMemberValues(const std::string& memberId) {
    if (store::Preferences* prefs = preferences()) {
        for (const std::string& key : prefs->keys()) {
            if (OwnedBy(key, memberId)) {
                prefs->deleteKey(key);
            }
        }
        // One save after the loop covers all the deletions.
        prefs->save();
    }
    if (store::SaveData* save = saveData()) {
        for (const std::string& key : save->keys()) {
            if (OwnedBy(key, memberId)) {
                save->deleteKey(key);
            }
        }
    }
}
