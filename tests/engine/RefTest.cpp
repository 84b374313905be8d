#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/BindClick.h"

using namespace engine;

namespace {

struct Counter : Component {
    int clicks = 0;
    void click() { ++clicks; }
};

// A holder that keeps the memory alive must still see the target as gone: this is what a
// reply or a tween holding a shared pointer would otherwise act on.
TEST(Ref, AnswersNullOnceItsTargetIsDestroyedThoughItsMemoryIsKept) {
    Engine e;
    GameObject& object = e.create("Popup");
    Counter& counter = object.addComponent<Counter>();
    const Ref<GameObject> objectRef = object.handle();
    const Ref<Counter> counterRef = counter.handle<Counter>();
    const Ref<Component> asBase = counterRef;
    const std::shared_ptr<Counter> keptAlive = counterRef.lock();
    ASSERT_EQ(objectRef.get(), &object);
    ASSERT_EQ(asBase.get(), &counter);

    e.destroy(object);
    // Marked only: the object lives until the end of the frame.
    EXPECT_EQ(objectRef.get(), &object);
    e.step();
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(counterRef.get(), nullptr);
    EXPECT_EQ(asBase.get(), nullptr);
    EXPECT_EQ(counterRef.lock(), nullptr);
    EXPECT_FALSE(counterRef);
    EXPECT_TRUE(keptAlive->destroyed());
}

TEST(Ref, FromARawPointerOrNull) {
    Engine e;
    GameObject& object = e.create("A");
    EXPECT_EQ(Ref<GameObject>(&object).get(), &object);
    EXPECT_EQ(Ref<GameObject>(nullptr).get(), nullptr);
    EXPECT_EQ(Ref<GameObject>().get(), nullptr);
}

TEST(Ref, AButtonBoundToADestroyedComponentDoesNothing) {
    Engine e;
    GameObject& host = e.create("Host");
    Counter& counter = host.addComponent<Counter>();
    const std::shared_ptr<Counter> kept = counter.handle<Counter>().lock();
    GameObject& buttonObject = e.create("Button");
    ui::Button& button = buttonObject.addComponent<ui::Button>();
    ui::bindClick(button, counter.handle<Counter>(), &Counter::click);

    button.onClick.invoke();
    EXPECT_EQ(kept->clicks, 1);
    e.destroy(counter);
    e.step();
    button.onClick.invoke();
    EXPECT_EQ(kept->clicks, 1);
}

}  // namespace
