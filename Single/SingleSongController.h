#pragma once

#include <string>

#include "Single/SingleController.h"

// Plays the children's song of the level just reached: its positions fall as bubbles one
// after another, answered like the drill's, without a time limit and without a record; when
// the last bubble is gone a message closes the song and the drill starts again.
class SingleSongController : public SingleController {
  public:
    static constexpr const char* kEndTitle = "提示";
    static constexpr const char* kEndText = "歌曲弹完了,感觉如何？\n我们继续练习吧。";

    void StartButton();
    void DrawMeasure();
    void songCloseClick();
    void mountConfirmPopupCallBack(bool ok, const std::string& text);
    void unLoadClass();
    void closeButtionMoveUp();

    int NodeIndex() const { return nodeIndex; }
    const std::string& SongName() const { return songNameLocal; }

  protected:
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void setTopBar(int state);

    int nodeIndex = 0;
    std::string songNameLocal;
    // The song is read and plays; cleared at its end.
    bool playing = false;
    // The song's fixed positions, kept apart from the measure each bubble is drawn from.
    MeasureList songList;
};
