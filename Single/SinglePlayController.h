#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Single/SingleController.h"
#include "foundation/Bean/SingleBean.h"
#include "platform/engine/Math.h"
#include "score/LevelUpPopupSingleOwner.h"

class Note;
class Symbol;
class SymbolNoteUtil;

// The timed drill: one level of single notes drawn by weight from the instrument's list, as
// falling bubbles, counted down second by second; at the end the run's record is kept and
// the result popup opens.
class SinglePlayController : public SingleController, public LevelUpPopupSingleOwner {
  public:
    static constexpr const char* kTemplate = "/STDemo.xml";
    static constexpr const char* kLastLevelTitle = "提示";
    static constexpr const char* kLastLevelText = "当前已经是最后一关了\n更多音符我们正在开发中。";
    static constexpr const char* kRealPianoToast = "【真钢琴】练习,点这里设置哦！";
    // Key colours of the on-screen keyboard, plain and hinted.
    static constexpr unsigned kKeyWhite = 0xFFFFFF, kKeyBlack = 0x2A2A2A, kKeyHintWhite = 0xF7C65A,
                              kKeyHintBlack = 0xC77B12;

    // A toast near a point of the scene (the real-instrument hints); wired by the scene builder.
    std::function<void(const std::string& text, engine::Vec3 at, bool arrow)> showToast;

    SinglePlayController();

    void StartButton() override;
    void StartSong() override;
    void leftButton();
    void rightButton();
    void TestShowSong();
    void DrawScore() override;
    void DrawMeasure();
    void ShowKBToast();
    void CloseKBToast();

    // The level ended and waits for the result popup's choice.
    bool RunEnded() const { return runEnded; }

  protected:
    void fixedUpdate() override;

  private:
    void tick();
    void endLevel();
    void recordLevel();
    void setDetection(bool on);
    void colourKey(const std::string& key, bool hinted);
    void openResultPopup();
    engine::Routine resultPopupRoutine();

    std::shared_ptr<Symbol> restDeepCopy;
    std::shared_ptr<Note> halfDeepCopy;
    int toastNumber = 3;
    std::string toastNoteValue;
    SymbolNoteUtil* _symbolNoteUtil;
    bool runEnded = false;
};
