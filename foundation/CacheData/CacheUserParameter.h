#pragma once

#include "foundation/Bean/SongDataBean.h"
#include "foundation/Util/BaseSingletonManager.h"

#include <optional>
#include <string>

// The per-user settings and levels. Preference keys are member-scoped (see MemberScopedKey),
// so each member keeps their own; the save-data keys are device-wide except the chord key.
// Every preference write is saved at once.
class CacheUserParameter : public BaseSingletonManager<CacheUserParameter> {
  public:
    static constexpr const char* MODEL_ALL = "all";
    static constexpr const char* MODEL_SINGLE = "single";
    static constexpr const char* MODEL_STAVE = "stave";
    static constexpr const char* MODEL_RHYTHM = "rhythm";
    static constexpr const char* MODEL_SONG = "song";
    static constexpr const char* MODEL_CHORD = "chord";
    static constexpr const char* MODEL_COURSE = "course";

    // The pickers' mode-and-key text, for a mode that has none stored.
    static constexpr const char* DEFAULT_MODE_AND_KEY = "01|C|0|0";
    static constexpr const char* DEFAULT_CHORD_KEY = "Major3AndMinor3";

    void SetCurrentModeAndKey(const std::string& modeAndKey);
    std::string GetCurrentModeAndKey() const;
    void SetCurrentModeAndKey(const std::string& modeName, const std::string& modeAndKey);
    std::string GetCurrentModeAndKey(const std::string& modeName,
                                     const std::string& defaultMode) const;

    void setModelCurrentLevel(const std::string& modelName, int level);
    // Any stored value below 2 reads as 1.
    int getModelCurrentLevel(const std::string& modelName) const;
    void setModelMaxLevel(const std::string& modelName, int level);
    int getModelMaxLevel(const std::string& modelName) const;
    void setModelSpeedType(const std::string& modelName, int type);
    int getModelSpeedType(const std::string& modelName) const;

    void setProfileShowReportType(int type);
    int getProfileShowReportType() const;
    void setSingleShowNoteType(int type);
    int getSingleShowNoteType() const;
    void setRhythmSpeedType(int type);
    int getRhythmSpeedType() const;
    void setSingleSpeed(int speed);
    int getSingleSpeed() const;
    void setSingleAmount(int amount);
    int getSingleAmount() const;
    void setSingleAudioSource(int source);
    int getSingleAudioSource() const;

    // The highest Single level of an instrument ("1" piano ... "4" harmonica); for the piano
    // a level kept under the older key still counts.
    int getSingleMaxLevel(const std::string& musicalInstruments) const;

    void SetCurrentSongBean(const SongDataBean& song);
    // Nothing when no song was chosen or the stored one cannot be read.
    std::optional<SongDataBean> GetCurrentSongDataBean() const;
    void setChooseMusicalType(int type);
    int GetChooseMusicalType() const;
    void setChordPitchType(int type);
    int getChordPitchType() const;
    void SetChordTooltip(bool on);
    bool GetChordTooltip() const;
    void SetStaveTooltip(bool on);
    bool GetStaveTooltip() const;
    void SetCurrentChordKey(const std::string& modeName, const std::string& chordKey);
    std::string GetCurrentChordKey(const std::string& modeName) const;

    // Deletes every per-user setting and level of a member, in the preferences and the save
    // data; other members' values and the device-wide ones stay.
    void removeMemberValues(const std::string& memberId);

  private:
    static bool OwnedBy(const std::string& key, const std::string& memberId);
    static int atLeastOne(int level) { return level < 2 ? 1 : level; }
};
