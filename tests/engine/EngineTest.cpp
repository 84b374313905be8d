/*
 * Pins down the order of engine callbacks and the rules for objects, scenes, templates, timers and
 * transforms. Where order matters, a Recorder writes its callbacks into a log owned by the test,
 * the engine is driven by step, runFrame or advance, and the log is compared as a list. Changes
 * made outside a frame, such as activation or a scene load, are expected to show at once, while
 * destruction waits for the end of the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/engine/Recorder.h"

using namespace engine;
using ::testing::ElementsAre;

TEST(Engine, FrameOrderAndDeferredStart) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    GameObject& a = e.create("A");
    a.addComponent<Recorder>(log, "a");
    // awake and enable run at once, start waits until the adding code returns
    EXPECT_THAT(log, ElementsAre("a:awake", "a:enable"));
    // Clearing leaves just the callbacks of the coming frame, so a repeated awake or enable would
    // show up.
    log.clear();
    e.runFrame(0.02f);  // exactly one fixed step
    EXPECT_THAT(log, ElementsAre("a:start", "a:fixed", "a:update", "a:late"));
}

TEST(Engine, FixedStepsFollowScaledTime) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    e.create("A").addComponent<Recorder>(log, "a");
    e.advance(1.0f);  // 60 frames of 1/60 s
    const auto fixed = std::count(log.begin(), log.end(), "a:fixed");
    const auto updates = std::count(log.begin(), log.end(), "a:update");
    EXPECT_EQ(updates, 60);
    // One second holds 50 fixed steps of 0.02 s. The margin of one allows for rounding while 60
    // frames of 1/60 s are added up.
    EXPECT_NEAR(fixed, 50, 1);
}

TEST(Engine, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    // Creates an object from inside its own update, while the engine is still going through the
    // components. The done flag limits it to one object however many frames run.
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void update() override {
            if (done)
                return;
            done = true;
            gameObject().engine().create("B").addComponent<Recorder>(*log, "b");
        }
    };
    e.create("A").addComponent<Spawner>().log = &log;
    e.step();
    // B joins in the middle of the update phase: it starts and gets the late update in this same
    // frame, but no update of its own yet. One step is shorter than a fixed step, so no fixed
    // entry appears either.
    EXPECT_THAT(log, ElementsAre("b:awake", "b:enable", "b:start", "b:late"));
}

TEST(Engine, InactiveObjectsWakeOnActivation) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    GameObject& parent = e.create("P");
    // The parent is switched off before the child exists, so the child is inactive from its
    // creation and adding a component to it runs nothing, not even awake.
    parent.setActive(false);
    GameObject& child = e.create("C", &parent.transform());
    child.addComponent<Recorder>(log, "c");
    e.step();
    EXPECT_TRUE(log.empty());
    parent.setActive(true);
    // Activation runs awake and enable immediately. There is no start in the list because no frame
    // has run since.
    EXPECT_THAT(log, ElementsAre("c:awake", "c:enable"));
    parent.setActive(false);
    EXPECT_EQ(log.back(), "c:disable");
}

TEST(Engine, DestroyDuringIterationIsDeferredToFrameEnd) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    GameObject& victim = e.create("Victim");
    struct Killer : Component {
        // A weak handle does not keep the victim alive, and lock gives null once it is gone. The
        // killer still updates in the second frame, so a plain reference would then point at a
        // destroyed object.
        std::weak_ptr<GameObject> target;
        void update() override {
            if (auto t = target.lock())
                gameObject().engine().destroy(*t);
        }
    };
    e.create("Killer").addComponent<Killer>().target = victim.handle();
    // The recorder is added after the killer. If updates run in the order of adding, destroy is
    // called before the victim's own update, which is the case worth checking.
    victim.addComponent<Recorder>(log, "v");
    e.step();
    // still updated this frame (destruction waits for the frame end), then gone
    EXPECT_THAT(log, ElementsAre("v:awake", "v:enable", "v:start", "v:update", "v:late",
                                 "v:disable", "v:destroy"));
    EXPECT_EQ(e.find("Victim"), nullptr);
    e.step();
    // The seven entries are those listed above; a further frame must add none.
    EXPECT_EQ(log.size(), 7u);
}

TEST(Engine, FindByNamePathTagAndType) {
    Engine e;
    GameObject& canvas = e.create("Canvas");
    GameObject& panel = e.create("Panel", &canvas.transform());
    GameObject& button = e.create("Button", &panel.transform());
    button.setTag("Key");
    // The button carries a Derived, and the searches ask for Base, so a search by type has to
    // match derived components as well.
    struct Base : Component {};
    struct Derived : Base {};
    button.addComponent<Derived>();
    EXPECT_EQ(e.find("Button"), &button);
    EXPECT_EQ(e.find("Canvas/Panel/Button"), &button);
    EXPECT_EQ(e.find("Panel/Button"), nullptr);  // a path starts at a root
    EXPECT_EQ(canvas.find("Panel/Button"), &button);
    EXPECT_EQ(e.findWithTag("Key"), &button);
    EXPECT_NE(e.findObjectOfType<Base>(), nullptr);
    EXPECT_EQ(button.path(), "Canvas/Panel/Button");
    // The button's own active flag is untouched; it becomes inactive through its parent. Searches
    // from the engine then skip it unless the argument true asks for inactive objects too.
    panel.setActive(false);
    EXPECT_EQ(e.find("Button"), nullptr);
    EXPECT_EQ(canvas.find("Panel/Button"), &button);  // relative finds see inactive objects
    EXPECT_EQ(e.findObjectOfType<Base>(), nullptr);
    EXPECT_NE(e.findObjectOfType<Base>(true), nullptr);
}

TEST(Engine, TemplatesMakeNamedClonesAndCarryPrototypeSettings) {
    Engine e;
    struct Label : Component {
        std::string text = "default";
        // Carries the text from a prototype's label to a clone's. The cast is unchecked, so p has
        // to be a Label.
        void copySettingsFrom(const Component& p) override {
            text = static_cast<const Label&>(p).text;
        }
    };
    e.registerTemplate("Matrices/SymbolMatrice", [](Engine& en) -> GameObject& {
        GameObject& root = en.create("SymbolMatrice");
        en.create("Head", &root.transform()).addComponent<Label>();
        return root;
    });
    GameObject& parent = e.create("Canvas");
    GameObject* first = e.instantiate("Matrices/SymbolMatrice", &parent.transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "SymbolMatrice(Clone)");
    EXPECT_EQ(first->transform().parent(), &parent.transform());
    EXPECT_EQ(first->find("Head")->getComponent<Label>()->text, "default");

    // The builder function by itself would give "default" again. Finding "set" in the second clone
    // shows that settings changed on the prototype are copied to clones made afterwards.
    e.prototype("Matrices/SymbolMatrice")->find("Head")->getComponent<Label>()->text = "set";
    EXPECT_EQ(e.find("SymbolMatrice"), nullptr);  // the prototype is never part of the scene
    GameObject* second = e.instantiate("Matrices/SymbolMatrice");
    EXPECT_EQ(second->find("Head")->getComponent<Label>()->text, "set");

    // An unknown path gives null, and the error text names the path that was asked for.
    EXPECT_EQ(e.instantiate("Nope"), nullptr);
    EXPECT_THAT(e.lastError(), ::testing::HasSubstr("Nope"));
}

TEST(Engine, SceneLoadDestroysOldSceneBeforeBuildingNewAndKeepsMarkedObjects) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    e.registerScene("First", [&](Engine& en) {
        en.create("Old").addComponent<Recorder>(log, "old");
        GameObject& kept = en.create("Music");
        kept.addComponent<Recorder>(log, "music");
        en.keepOnLoad(kept);
    });
    e.registerScene("Second",
                    [&](Engine& en) { en.create("New").addComponent<Recorder>(log, "new"); });
    std::vector<uint64_t> unloaded;
    e.onSceneUnload([&](uint64_t g) { unloaded.push_back(g); });

    ASSERT_TRUE(e.loadScene("First"));
    EXPECT_THAT(log, ElementsAre("old:awake", "old:enable", "music:awake", "music:enable"));
    e.step();
    log.clear();
    ASSERT_TRUE(e.loadScene(1));  // outside a frame the load happens at once
    // Index 1 is the second scene registered, counting from zero. The old object is fully
    // destroyed before the new one wakes, and Music leaves no entry: being kept, it is neither
    // disabled nor woken again.
    EXPECT_THAT(log, ElementsAre("old:disable", "old:destroy", "new:awake", "new:enable"));
    EXPECT_NE(e.find("Music"), nullptr);
    EXPECT_EQ(e.find("Old"), nullptr);
    EXPECT_EQ(e.activeSceneName(), "Second");
    EXPECT_EQ(e.activeSceneIndex(), 1);
    // Two loads give two reports, so the first load reports an unload as well, although neither
    // registered scene had been loaded before it.
    EXPECT_EQ(unloaded.size(), 2u);

    EXPECT_FALSE(e.loadScene("Missing"));
    EXPECT_THAT(e.lastError(), ::testing::HasSubstr("Missing"));
    EXPECT_FALSE(e.loadScene(7));
}

TEST(Engine, NamedTimersFireRepeatCancelAndDieWithTheirComponent) {
    Engine e;
    GameObject& o = e.create("T");
    auto& c = o.addComponent<Component>();
    int once = 0, repeats = 0;
    c.invoke("Once", 0.5f, [&] { ++once; });
    c.invokeRepeating("Tick", 0.1f, 0.1f, [&] { ++repeats; });
    EXPECT_TRUE(c.isInvoking("Tick"));
    // 0.45 s stays clear of the 0.5 s delay and the next 0.1 s goes well past it, so frame
    // rounding cannot decide the result.
    e.advance(0.45f);
    EXPECT_EQ(once, 0);
    e.advance(0.1f);
    EXPECT_EQ(once, 1);
    // The first tick is due at 0.1 s and the rest follow 0.1 s apart, which makes five within 0.55
    // s, give or take one for frame rounding.
    EXPECT_NEAR(repeats, 5, 1);
    c.cancelInvoke("Tick");
    const int atCancel = repeats;
    e.advance(0.3f);
    EXPECT_EQ(repeats, atCancel);

    // The owner is destroyed before the 0.2 s are over, so this timer must be dropped: once stays
    // at 1 although 0.5 s go by.
    c.invoke("Late", 0.2f, [&] { ++once; });
    e.destroy(o);
    e.advance(0.5f);
    EXPECT_EQ(once, 1);
}

TEST(Engine, TransformHierarchyAndRects) {
    Engine e;
    GameObject& parent = e.create("Parent");
    parent.transform().setLocalPosition({100, 50});
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setRectSize({400, 200});
    GameObject& child = e.create("Child", &parent.transform());
    child.transform().setLocalPosition({10, 0});
    // The child's offset is scaled by the parent and then added to its position: 100 + 10 * 2 =
    // 120 and 50 + 0 * 2 = 50.
    EXPECT_EQ(child.transform().position(), (Vec3{120, 50, 0}));
    // The argument true keeps the placement in the world, so the parent's scale of 2 has to move
    // into the child's own local scale.
    child.transform().setParent(nullptr, true);
    EXPECT_EQ(child.transform().position(), (Vec3{120, 50, 0}));
    EXPECT_EQ(child.transform().localScale(), (Vec3{2, 2, 1}));

    // anchors: top-left corner of the parent, stretched width
    GameObject& bar = e.create("Bar", &parent.transform());
    bar.transform().setAnchors({0, 1}, {1, 1});
    bar.transform().setPivot({0.5f, 1});
    bar.transform().setSizeDelta({-20, 30});
    bar.transform().setAnchoredPosition({0, 0});
    // The anchors span the parent's full width at its top edge, and the size delta is added to
    // that span: 400 - 20 = 380 wide and 0 + 30 = 30 high. The pivot sits on the bar's top edge,
    // so its y is half the parent's height of 200, measured from the middle.
    EXPECT_EQ(bar.transform().rectSize(), (Vec2{380, 30}));
    EXPECT_EQ(bar.transform().localPosition(), (Vec3{0, 100, 0}));

    GameObject& other = e.create("Other", &parent.transform());
    // Child has left this parent, so Bar holds index 0 and Other comes next.
    EXPECT_EQ(other.transform().siblingIndex(), 1);
    other.transform().setAsFirstSibling();
    EXPECT_EQ(parent.transform().child(0), &other.transform());
}

TEST(Engine, QuitReachesEveryActiveComponentOnce) {
    std::vector<std::string> log;  // outlives the engine, whose end still logs
    Engine e;
    e.create("A").addComponent<Recorder>(log, "a");
    log.clear();
    e.quit();
    // A repeated quit must not send the callback again. No frame runs in between, so the first
    // call delivers it directly.
    e.quit();
    EXPECT_THAT(log, ElementsAre("a:quit"));
    EXPECT_TRUE(e.quitRequested());
}
