/*
 * Checks time-driven changes: tweens, sequences, easing curves, animator states and particles.
 * Each test sets something going, moves the engine's clock with advance or step, and looks at
 * values partway and after the end. The time advanced at the end is longer than the effect, so
 * exact final values and single completion calls can be expected.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"

using namespace engine;

TEST(Tween, ReachesExactEndValuesAndCompletesOnce) {
    Engine e;
    GameObject& o = e.create("O");
    int done = 0;
    // OutBack runs past its target before settling, so an exact zero scale afterwards shows that
    // the tween finishes on the end value itself.
    e.tweens().scale(o.transform(), 0.f, 0.3f).setEase(Ease::OutBack).onComplete([&] { ++done; });
    e.tweens().moveLocal(o.transform(), {10, 20, 0}, 0.2f);
    e.advance(0.1f);
    EXPECT_GT(o.transform().localPosition().x, 0);
    EXPECT_LT(o.transform().localPosition().x, 10);
    e.advance(0.5f);
    EXPECT_EQ(o.transform().localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(o.transform().localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
}

TEST(Tween, SequenceRunsStepsInOrderWithCallbacks) {
    Engine e;
    GameObject& o = e.create("O");
    std::vector<std::string> marks;
    auto& tw = e.tweens();
    Sequence& seq = tw.sequence(&o);
    seq.append(tw.share(tw.scale(o.transform(), 0.9f, 0.03f)))
        .append(tw.share(tw.scale(o.transform(), 1.04f, 0.06f)))
        .append(tw.share(tw.scale(o.transform(), 1.f, 0.03f)))
        .appendCallback([&] { marks.push_back("opened"); });
    seq.onComplete([&] { marks.push_back("done"); });
    // The steps take 0.03 + 0.06 + 0.03 = 0.12 s. At 0.05 s the second is under way from 0.9 to
    // 1.04, so the callback behind the third has not run.
    e.advance(0.05f);
    EXPECT_TRUE(marks.empty());
    EXPECT_NEAR(o.transform().localScale().x, 1.0f, 0.05f);
    e.advance(0.2f);
    EXPECT_EQ(o.transform().localScale(), (Vec3{1, 1, 1}));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], "opened");
}

TEST(Tween, DiesSilentlyWithItsTargetAndKillCanComplete) {
    Engine e;
    GameObject& o = e.create("O");
    int done = 0;
    float value = 0;
    // The last argument ties the tween to the object. Destroying it after 0.2 of 1 s stops the
    // tween where it is, below 1, and its completion callback is not run.
    e.tweens()
        .value(
            0, 1, 1.f, [&](float v) { value = v; }, &o)
        .onComplete([&] { ++done; });
    e.advance(0.2f);
    e.destroy(o);
    e.advance(2.f);
    EXPECT_EQ(done, 0);
    EXPECT_LT(value, 1);

    auto& t = e.tweens().value(0, 5, 1.f, [&](float v) { value = v; });
    t.onComplete([&] { ++done; });
    // With true, kill sets the end value of 5 and runs the completion callback inside the call,
    // with no frame needed.
    t.kill(true);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(done, 1);
}

TEST(Tween, EasesStartAtZeroAndEndAtOne) {
    for (Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
          Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack,
          Ease::OutBack, Ease::InOutBack, Ease::OutBounce}) {
        // The Back curves leave the range between 0 and 1 on their way, so just the two ends are
        // checked. The margin covers float rounding.
        EXPECT_NEAR(evaluateEase(ease, 0), 0, 1e-5) << static_cast<int>(ease);
        EXPECT_NEAR(evaluateEase(ease, 1), 1, 1e-5) << static_cast<int>(ease);
    }
}

TEST(Animator, TriggersMoveBetweenStatesAndClipsChain) {
    Engine e;
    GameObject& o = e.create("Popup");
    auto controller = std::make_shared<AnimatorController>();
    // Idle is added first and is the state the animator begins in. The transition has an empty
    // source name and still applies from Idle. Open lasts 0.1 s, growing the scale from 0 to 1,
    // and then passes on to Shown by itself.
    controller->addState("Idle", {})
        .addState("Open",
                  {0.1f, false,
                   [](GameObject& g, float t) {
                       g.transform().setLocalScale({t / 0.1f, t / 0.1f, 1});
                   }},
                  "Shown")
        .addState("Shown", {})
        .addTransition("", "Open", "Open");
    auto& anim = o.addComponent<Animator>();
    anim.setController(controller);
    EXPECT_TRUE(anim.isInState("Idle"));
    // A trigger the controller does not know must do no harm: the next one still works.
    anim.setTrigger("Unknown");
    anim.setTrigger("Open");
    e.step();
    EXPECT_TRUE(anim.isInState("Open"));
    e.advance(0.2f);
    EXPECT_TRUE(anim.isInState("Shown"));
    // 0.2 s is twice the clip's length, yet the scale is exactly 1, so the clip is applied at its
    // end time and not beyond it.
    EXPECT_EQ(o.transform().localScale().x, 1);
}

TEST(Particles, PlayEmitsAndParticlesExpire) {
    Engine e;
    auto& ps = e.create("Hit").addComponent<ParticleSystem>();
    ps.settings.burst = 12;
    ps.settings.lifetime = 0.3f;
    ps.settings.duration = 0.2f;
    ps.play();
    // The burst is emitted inside play itself, before a frame has run.
    EXPECT_EQ(ps.particleCount(), 12u);
    // 0.5 s is longer than both the 0.3 s lifetime and the 0.2 s duration, so neither particles
    // nor emission remain.
    e.advance(0.5f);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isAlive());
}
