/*
 * Describes a tutorial as steps linked by id: TutorialPanel shows one step and follows nextID to
 * the next. The enum values are fixed numbers that step data can carry as plain integers.
 */
#pragma once

#include <optional>
#include <string>

// Step ids of the tutorial chains.
enum class TutorialTID {
    MELVORA_OVER = 0,
    TEST_TUTORIAL_01 = 9901,
    TEST_TUTORIAL_02 = 9902,
    TEST_TUTORIAL_03 = 9903,
    SONG_TUTORIAL_01 = 1001,
    SONG_TUTORIAL_02 = 1002,
    SONG_TUTORIAL_03 = 1003,
    SONG_TUTORIAL_04 = 1004,
    SONG_TUTORIAL_05 = 1005,
    SONG_TUTORIAL_06 = 1006,
    RHYTHM_TUTORIAL_01 = 2001,
    SINGLE_TUTORIAL_01 = 3001,
    SINGLE_TUTORIAL_02 = 3002,
};

// None hides the dialog; Top and Bottom are a preferred side, which the panel swaps when the
// dialog does not fit there.
enum class DialogDir { Top = 2, Bottom = 3, None = 5 };
enum class AvatarDir { Left = 1, Right = 2 };
enum class ShowType { None = 0, Clone = 1, Mask = 2 };
enum class MaskType { None = 0, Circle = 1, Rect = 2 };

// One step of a tutorial chain.
struct TutorialInfoBean {
    int tid = 0;
    DialogDir dialogDir = DialogDir::Bottom;
    AvatarDir avatarDir = AvatarDir::Left;
    bool isShowFinger = true;
    ShowType showType = ShowType::None;
    // Read only when showType is Mask.
    MaskType maskType = MaskType::None;
    // 0 ends the chain, and the panel then hides itself.
    int nextID = 0;
    int platform = 0;
    bool isShowBG = false;
    std::optional<std::string> text;
    // The name the panel looks up in the scene to place the dialog and the mask.
    std::optional<std::string> targetName;
    int targetPosX = 0;
    int targetPosY = 0;
    std::optional<std::string> startEvent;
    int clickSize = 0;
    std::optional<std::string> clickEvent;
    std::optional<std::string> remark;
};
