#pragma once

// What the single-note result popup asks of the drill controller it sits under: start the
// drill again (the next level, or the same one after a failure), or hand the scene to the
// children's song player and start the song of the level just reached.
class LevelUpPopupSingleOwner {
  public:
    virtual void StartButton() = 0;
    virtual void StartSong() = 0;

  protected:
    ~LevelUpPopupSingleOwner() = default;
};
