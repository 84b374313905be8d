/*
 * Offers one setter and getter pair per value type over string keys, plus the key texts that
 * callers share. The accessors take any string and do not check it against the constants, so the
 * caller must pick the pair that fits the key.
 */
#pragma once

#include "foundation/Util/BaseSingletonManager.h"

#include <string>

// App-wide flags and counters in the save data, under the key constants below. Each key is
// always used with the one type its table entry gives, whatever its constant's name says.
class CacheDataOther : public BaseSingletonManager<CacheDataOther> {
  public:
    // The texts, not the constant names, are what the save data is keyed by. Changing a text
    // leaves values saved under the old one unread.
    static constexpr const char* MODEL_INT_RHYTHM_LEVELMOVE = "levelMoveRhythmExerciseToast";
    static constexpr const char* MODEL_INT_RHYTHM_HELP = "helpRhythmExerciseToast";
    static constexpr const char* MODEL_INT_SINGLE_REALPIANOTOAST = "realPianoToast";
    static constexpr const char* MODEL_INT_SINGLE_REALPIANOEXERCISETOAST = "realPianoExerciseToast";
    static constexpr const char* MODEL_INT_CHORD_REALPIANOSETUPTOAST = "realPianoChordSetupToast";
    static constexpr const char* MODEL_INT_STAVE_CLICKTEST = "clickTestStave";
    static constexpr const char* MODEL_STRING_OTHER_NOT_UPDATE_VERSION = "notUpdateVersion";
    static constexpr const char* MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES =
        "informationCollectTimes";
    static constexpr const char* MODEL_STRING_OTHER_AGREE_USER_AGREEMENT = "agreeUserAgreement";
    // Four separate keys that differ only in their prefix, so a count kept under one leaves the
    // others alone.
    static constexpr const char* MODEL_INT_STAVE_REAL_PIANO_TOAST = "staveRealPianoToastCount";
    static constexpr const char* MODEL_INT_COURSE_REAL_PIANO_TOAST = "courseRealPianoToastCount";
    static constexpr const char* MODEL_INT_CHORD_REAL_PIANO_TOAST = "chordRealPianoToastCount";
    static constexpr const char* MODEL_INT_SONG_REAL_PIANO_TOAST = "songRealPianoToastCount";
    static constexpr const char* MODEL_BOOL_SONG_INTELLECT = "songIntellect";
    static constexpr const char* MODEL_BOOL_SONG_METRONOM_ON = "songMetronomeOn";
    static constexpr const char* MODEL_INT_STAVE_POSITIVE = "stavePositive";
    static constexpr const char* MODEL_INT_SONG_TUTORIAL_01 = "songTutorial_01";
    static constexpr const char* MODEL_INT_RHYTHM_TUTORIAL_01 = "rhythmTutorial_01";
    static constexpr const char* MODEL_INT_SINGLE_TUTORIAL_01 = "singleTutorial_01";

    void setCacheBool(const std::string& key, bool value);
    // A false result does not tell a stored false from a missing key.
    bool getCacheBool(const std::string& key) const;  // false when missing
    void setCacheString(const std::string& key, const std::string& value);
    std::string getCacheString(const std::string& key) const;  // "0" when missing
    void setCacheInt(const std::string& key, int value);
    // A counter needs no set-up: the first read gives 0, so storing the result plus one starts it
    // at 1.
    int getCacheInt(const std::string& key) const;  // 0 when missing
};
