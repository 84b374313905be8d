/*
 * Ties each scene name to the function that builds it; main lists these names in its usage text,
 * checks a requested one with hasScene and loads it by the same string.
 */
#include "app/SceneRegistry.h"

#include "app/scenes/ChordScene.h"
#include "app/scenes/CourseScene.h"
#include "app/scenes/FirstScene.h"
#include "app/scenes/Gallery.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/MicTestScenes.h"
#include "app/scenes/RhythmScene.h"
#include "app/scenes/SingleScene.h"
#include "app/scenes/SongScene.h"
#include "app/scenes/StaveScene.h"
#include "platform/engine/Engine.h"

namespace app {

// Has to run before main reads the scene names. TheFirstScene stays the first call because main
// takes the front name when none is asked for.
void registerScenes(engine::Engine& engine) {
    // The first scene is where the program starts.
    engine.registerScene("TheFirstScene", buildFirstScene);
    engine.registerScene("Home", buildHome);
    engine.registerScene("Stave", buildStave);
    engine.registerScene("Song", buildSong);
    engine.registerScene("Single", buildSingle);
    engine.registerScene("Rhythm", buildRhythm);
    engine.registerScene("Chord", buildChord);
    engine.registerScene("Course", buildCourse);
    engine.registerScene("Gallery", buildGallery);
    engine.registerScene("MicTest", buildMicTest);
    engine.registerScene("MicTest2", buildMicTest2);
}

}  // namespace app
