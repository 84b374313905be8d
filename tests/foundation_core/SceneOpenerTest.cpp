/*
 * Checks the fade between scenes: an overlay on a canvas of its own rises to half opacity, the new
 * scene loads, and the overlay fades out and is removed. Each half takes the opener's duration, so
 * a whole change lasts twice that. The tests advance the engine's time and read the overlay's
 * alpha, the active scene and the number of transition canvases left.
 */
#include <gtest/gtest.h>

#include "foundation/Manager/SceneOpener.h"
#include "foundation/Manager/Transition.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/foundation_core/TestScenes.h"
#include "tests/support/SceneDriver.h"

using engine::Engine;
using engine::GameObject;

namespace {

class SceneFade : public ::testing::Test {
  protected:
    SceneFade() {
        Engine& e = driver.engine();
        e.registerScene("Home", [](Engine& e) {
            test_scenes::canvas(e);
            auto& toGame = e.create("ToGame").addComponent<SceneOpener>();
            toGame.scene = "Game";
            toGame.checkBackKey = true;
            auto& alsoToGame = e.create("AlsoToGame").addComponent<SceneOpener>();
            alsoToGame.scene = "Game";
            alsoToGame.checkBackKey = true;
            // checkBackKey is left alone here, so of the three openers only the two above react to
            // the back key.
            auto& toOther = e.create("ToOther").addComponent<SceneOpener>();
            toOther.scene = "Other";
        });
        e.registerScene("Game", [](Engine& e) { test_scenes::canvas(e); });
        e.registerScene("Other", [](Engine& e) { test_scenes::canvas(e); });
        EXPECT_TRUE(driver.boot("Home"));
    }

    // Walks the roots because several transitions can run at once, and skips those already marked
    // for destruction, which may still be listed.
    int transitionCanvases() {
        int n = 0;
        for (auto* root : driver.engine().roots())
            if (root->gameObject().name() == "TransitionCanvas" &&
                !root->gameObject().destroyPending())
                ++n;
        return n;
    }
    float overlayAlpha() {
        GameObject* overlay = driver.object("TransitionCanvas/Overlay");
        // -1 is no possible alpha, so a missing overlay is not mistaken for a transparent one.
        return overlay ? overlay->getComponent<ui::Image>()->alpha() : -1;
    }

    testing_support::SceneDriver driver;
};

TEST_F(SceneFade, OverlayReachesHalfOpacityThenTheSceneLoadsAndItFadesOut) {
    driver.object("ToOther")->getComponent<SceneOpener>()->OpenScene();
    GameObject* overlay = driver.object("TransitionCanvas/Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform().siblingIndex(), 0);
    EXPECT_EQ(driver.object("TransitionCanvas/Transition")->transform().siblingIndex(), 1);
    // The texture is fully opaque, so the image's alpha alone sets how much shows.
    EXPECT_EQ(render::pixelAlpha(overlay->getComponent<ui::Image>()->sprite->texture.at(0, 0)),
              255u);

    driver.seconds(0.5f);
    // The alpha is half the elapsed share of the duration: 0.5 s of 1 s gives 0.25, and 0.95 s
    // gives about 0.48.
    EXPECT_NEAR(overlayAlpha(), 0.25f, 0.02f);
    driver.seconds(0.45f);
    EXPECT_NEAR(overlayAlpha(), 0.48f, 0.02f);
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");

    driver.seconds(0.1f);
    // At 1.05 s the load has happened, and the overlay is still there because its canvas outlives
    // the old scene.
    EXPECT_EQ(driver.engine().activeSceneName(), "Other");
    EXPECT_NEAR(overlayAlpha(), 0.5f, 0.05f);
    driver.seconds(0.5f);
    EXPECT_NEAR(overlayAlpha(), 0.24f, 0.03f);
    driver.seconds(0.6f);
    EXPECT_EQ(transitionCanvases(), 0);
    EXPECT_EQ(driver.object("TransitionCanvas"), nullptr);
}

TEST_F(SceneFade, BackKeyOpensTheSceneOfEveryOpenerThatChecksIt) {
    driver.frames(3);
    EXPECT_EQ(transitionCanvases(), 0);
    driver.pressBack();
    // Each opener starts a transition of its own, though both lead to the same scene.
    EXPECT_EQ(transitionCanvases(), 2);
    driver.seconds(2.5f);
    EXPECT_EQ(driver.engine().activeSceneName(), "Game");
    EXPECT_EQ(transitionCanvases(), 0);
}

TEST_F(SceneFade, UnknownSceneFadesBackWithoutLoading) {
    auto* opener = driver.object("ToOther")->getComponent<SceneOpener>();
    opener->scene = "Nowhere";
    opener->duration = 0.2f;
    opener->OpenScene();
    // Both halves take 0.4 s together, so the fade is long over although there was no scene to
    // load.
    driver.seconds(1);
    EXPECT_EQ(driver.engine().activeSceneName(), "Home");
    EXPECT_EQ(transitionCanvases(), 0);
}

// A scene that changes at once from its own build still gets its fade.
TEST_F(SceneFade, LoadLevelFromASceneBuildFades) {
    driver.engine().registerScene("Redirect", [](Engine& e) {
        test_scenes::canvas(e);
        Transition::LoadLevel(e, "Game", 0.2f, {1, 1, 1, 1});
    });
    ASSERT_TRUE(driver.boot("Redirect"));
    EXPECT_EQ(transitionCanvases(), 1);
    // 0.3 s is past the first half of 0.2 s, and the next 0.3 s pass the end at 0.4 s.
    driver.seconds(0.3f);
    EXPECT_EQ(driver.engine().activeSceneName(), "Game");
    driver.seconds(0.3f);
    EXPECT_EQ(transitionCanvases(), 0);
}

}  // namespace
