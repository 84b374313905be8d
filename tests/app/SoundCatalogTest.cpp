/*
 * Checks the table that turns a sound name into a recipe: known names give events and a length
 * above zero, and unknown ones fail in the clip library without touching the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/SoundCatalog.h"
#include "platform/audio/ClipLibrary.h"

namespace app {
namespace {

TEST(SoundCatalogTest, EveryEffectHasARecipe) {
    for (const char* name :
         {"Audio/single-miss", "Audio/click", "Audio/bubble-pop", "Audio/bubble-pop-second",
          "Audio/second-entrance", "Audio/combo-20", "Audio/combo-30", "Audio/combo-40",
          "Audio/combo-50", "Audio/background-music", "RhythmDrum1.mp3", "RhythmDrum2.mp3",
          "C5.mp3", "G4.mp3", "Audio/88/A0", "Audio/88/C8", "Audio/88/F#3"}) {
        const auto recipe = soundRecipe(name);
        ASSERT_TRUE(recipe.has_value()) << name;
        EXPECT_FALSE(recipe->events.empty()) << name;
        EXPECT_GT(recipe->seconds, 0.f) << name;
    }
}

TEST(SoundCatalogTest, NamesOutsideTheTablePlayNothing) {
    const auto cache =
        std::filesystem::path(::testing::TempDir()) / ("sr-catalog-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since the last check relies
    // on the folder not existing.
    std::filesystem::remove_all(cache);
    audio::ClipLibrary library(soundRecipe, cache);
    // Most of these are near misses: C#8 lies just above the top piano key, B#3 is a spelling the
    // table lacks, and Audio/88 comes without a note.
    for (const char* name : {"Audio/88/C#8", "Audio/88/D$4", "Audio/88/B#3", "Audio/88/",
                             "Audio/88", "Audio/bogus", "C6.mp3", "../etc/passwd", ""}) {
        const Result<audio::ClipPtr> clip = library.load(name);
        EXPECT_FALSE(clip.ok()) << name;
        EXPECT_NE(clip.error(), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(cache));  // nothing was rendered or written
}

}  // namespace
}  // namespace app
