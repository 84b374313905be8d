/*
 * Compares how four singleton bases treat a second component, a scene load and the death of their
 * object. The small classes below each take one base, and their instances are kept statically, so
 * they would outlast the engine that owns the objects. The fixture therefore resets them before
 * and after a test. Destroyed objects leave the engine at its next step, which is why many checks
 * step first.
 */
#include <gtest/gtest.h>

#include "foundation/Util/MonoSingleton.h"
#include "foundation/Util/PersistentSingleton.h"
#include "foundation/Util/StaticInstance.h"
#include "platform/engine/Engine.h"

using engine::Engine;
using engine::GameObject;

class SceneView : public StaticInstance<SceneView> {};
class FirstKept : public Singleton<FirstKept> {};
class KeptAcrossScenes : public PersistentSingleton<KeptAcrossScenes> {};
class KeyPicker : public MonoSingleton<KeyPicker> {
  public:
    // Shows whether OnInit ran, which a duplicate must not get to.
    int inits = 0;

  protected:
    void OnInit() override { ++inits; }
};
class ManualPicker : public MonoSingleton<ManualPicker> {
  public:
    // With false, Instance() makes no object when there is none.
    static constexpr AutoSingletonAttribute autoSingleton{false, ""};
};
class TemplatePicker : public MonoSingleton<TemplatePicker> {
  public:
    // The text names the template that a missing instance is made from.
    static constexpr AutoSingletonAttribute autoSingleton{true, "Pickers/TemplatePicker"};
};
class MisplacedPicker : public MonoSingleton<MisplacedPicker> {
  public:
    // No template is registered under this name, so Instance() has nothing to copy.
    static constexpr AutoSingletonAttribute autoSingleton{true, "Pickers/Nowhere"};
};

namespace {

class Singletons : public ::testing::Test {
  protected:
    Singletons() {
        engine.registerScene("A", [](Engine&) {});
        engine.registerScene("B", [](Engine&) {});
        engine.loadScene("A");
        reset();
    }
    ~Singletons() override { reset(); }
    // Has to list every singleton class above; one left out would carry a pointer to a destroyed
    // component into the next test.
    static void reset() {
        SceneView::ResetForTests();
        FirstKept::ResetForTests();
        KeptAcrossScenes::ResetForTests();
        KeyPicker::ResetForTests();
        ManualPicker::ResetForTests();
        TemplatePicker::ResetForTests();
        MisplacedPicker::ResetForTests();
    }
    Engine engine;
};

TEST_F(Singletons, StaticInstanceFollowsTheLastComponentUntilQuit) {
    auto& first = engine.create("First").addComponent<SceneView>();
    EXPECT_EQ(SceneView::Instance(), &first);
    auto& second = engine.create("Second").addComponent<SceneView>();
    // The newer component takes the slot and the older object lives on, the reverse of FirstKept
    // below.
    EXPECT_EQ(SceneView::Instance(), &second);
    engine.step();
    engine.quit();
    // The slot is empty as soon as quit() returns, while the objects go with the next step.
    EXPECT_EQ(SceneView::Instance(), nullptr);
    engine.step();
    EXPECT_EQ(engine.find("First"), nullptr);
    EXPECT_EQ(engine.find("Second"), nullptr);
}

TEST_F(Singletons, SingletonKeepsTheFirstAndDestroysLaterObjects) {
    auto& first = engine.create("First").addComponent<FirstKept>();
    engine.create("Second").addComponent<FirstKept>();
    engine.step();
    EXPECT_EQ(FirstKept::Instance(), &first);
    EXPECT_NE(engine.find("First"), nullptr);
    EXPECT_EQ(engine.find("Second"), nullptr);
}

TEST_F(Singletons, PersistentSingletonSurvivesLoadsAndItsDuplicateDoesNot) {
    auto& kept = engine.create("Kept").addComponent<KeptAcrossScenes>();
    // Takes the place of the empty scene B from the fixture. The duplicate has a parent, so the
    // test can tell its removal from that of the root.
    engine.registerScene("B", [](Engine& e) {
        GameObject& root = e.create("SceneRoot");
        e.create("Duplicate", &root.transform()).addComponent<KeptAcrossScenes>();
    });
    engine.loadScene("B");
    engine.step();
    EXPECT_EQ(KeptAcrossScenes::Instance(), &kept);
    EXPECT_EQ(engine.find("SceneRoot/Duplicate"), nullptr);
    engine.loadScene("A");  // the duplicate's scene root was not kept with it
    EXPECT_EQ(engine.find("SceneRoot"), nullptr);
    EXPECT_NE(engine.find("Kept"), nullptr);
}

TEST_F(Singletons, MonoInstanceMakesAnObjectNamedAfterTheType) {
    KeyPicker* picker = KeyPicker::Instance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->gameObject().name(), "KeyPicker");
    EXPECT_EQ(picker->inits, 1);
    EXPECT_EQ(KeyPicker::Instance(), picker);
    engine.loadScene("B");  // a root instance is kept
    EXPECT_EQ(KeyPicker::Instance(), picker);
}

TEST_F(Singletons, MonoInstanceFindsTheFirstExistingComponent) {
    GameObject& canvas = engine.create("Canvas");
    auto& first = engine.create("Picker1", &canvas.transform()).addComponent<KeyPicker>();
    EXPECT_EQ(KeyPicker::Instance(), &first);
    // The canvas and Picker1 only: Instance() found the component on a child object and made
    // nothing new.
    EXPECT_EQ(engine.objectCount(), 2u);
}

TEST_F(Singletons, SecondMonoComponentDestroysItsOwnObject) {
    GameObject& canvas = engine.create("Canvas");
    auto& first = engine.create("Picker1", &canvas.transform()).addComponent<KeyPicker>();
    auto& second = engine.create("Picker2", &canvas.transform()).addComponent<KeyPicker>();
    // Read before the step, because the step destroys the second object and leaves this reference
    // dangling.
    EXPECT_EQ(second.inits, 0);
    engine.step();
    EXPECT_EQ(engine.find("Canvas/Picker2"), nullptr);
    EXPECT_EQ(KeyPicker::Instance(), &first);
}

TEST_F(Singletons, MonoInstanceAnswersNoneAfterItsObjectDiedUntilClearDestroy) {
    engine.registerScene("B", [](Engine& e) {
        GameObject& canvas = e.create("Canvas");
        e.create("Picker", &canvas.transform()).addComponent<KeyPicker>();
    });
    engine.loadScene("B");
    ASSERT_NE(KeyPicker::Instance(), nullptr);
    engine.loadScene("A");  // the parented picker dies with its scene
    EXPECT_EQ(KeyPicker::Instance(), nullptr);
    // None is answered and none is made: once its object has died, Instance() does not create
    // another by itself.
    EXPECT_EQ(engine.objectCount(), 0u);
    // a picker of a later scene still takes the slot, but Instance keeps answering none
    engine.loadScene("B");
    EXPECT_EQ(KeyPicker::Instance(), nullptr);
    // Destroys the picker holding the slot and lifts the block, so the next Instance() makes a
    // fresh object named after the type.
    KeyPicker::ClearDestroy();
    engine.step();
    EXPECT_EQ(engine.find("Canvas/Picker"), nullptr);
    KeyPicker* made = KeyPicker::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "KeyPicker");
}

TEST_F(Singletons, MonoAttributeDecidesWhatAMissingInstanceBecomes) {
    EXPECT_EQ(ManualPicker::Instance(), nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);

    engine.registerTemplate("Pickers/TemplatePicker", [](Engine& e) -> GameObject& {
        GameObject& o = e.create("TemplatePicker");
        o.addComponent<TemplatePicker>();
        return o;
    });
    TemplatePicker* fromTemplate = TemplatePicker::Instance();
    ASSERT_NE(fromTemplate, nullptr);
    // The suffix shows that the object is a copy of the template and not one made from the type's
    // name.
    EXPECT_EQ(fromTemplate->gameObject().name(), "TemplatePicker(Clone)");

    EXPECT_EQ(MisplacedPicker::Instance(), nullptr);
    // The one object is the template's copy, so the failed lookup left nothing behind.
    EXPECT_EQ(engine.objectCount(), 1u);
}

}  // namespace
