#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "foundation/Util/AutoSingletonAttribute.h"
#include "foundation/Util/Debug.h"
#include "foundation/Util/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

// A scene component found or made on demand. Once its instance has been destroyed, Instance
// answers none until ClearDestroy, while a new component still registers itself when it is
// created. T derives from MonoSingleton<T>.
template <class T>
class MonoSingleton : public engine::Component {
  public:
    static constexpr AutoSingletonAttribute autoSingleton{true, ""};

    static T* Instance() {
        if (destroyedFlag()) {
            Debug::LogWarningFormat("[Singleton]【{0}】已被标记为销毁，返 Null！", TypeName<T>());
            return nullptr;
        }
        // Reentrant, so that a creation handler or OnInit may ask for the instance again.
        std::lock_guard<std::recursive_mutex> hold(lock());
        if (!live())
            slot() = lookUpOrCreate();
        return live();
    }

    // Destroys the instance's object and answers none from then on.
    static void DestroyInstance() {
        if (T* current = live())
            current->engine().destroy(current->gameObject());
        destroyedFlag() = true;
        slot().reset();
    }
    // As DestroyInstance, then lets Instance find or make a new one.
    static void ClearDestroy() {
        DestroyInstance();
        destroyedFlag() = false;
    }
    // Tests start without an instance and without the destroyed mark.
    static void ResetForTests() {
        slot().reset();
        destroyedFlag() = false;
    }

  protected:
    void awake() override {
        T* current = live();
        if (current && &current->gameObject() != &gameObject()) {
            Debug::Log("创造了新的克隆体！");
            engine().destroy(gameObject());
            return;
        }
        slot() = handle<T>();
        if (!transform().parent())
            engine().keepOnLoad(gameObject());
        OnInit();
    }
    virtual void OnInit() { Debug::Log("Mono Singleton is OnInit"); }
    void onDestroy() override {
        auto current = slot().lock();
        if (current && &current->gameObject() == &gameObject()) {
            slot().reset();
            destroyedFlag() = true;
        }
    }

  private:
    static std::weak_ptr<T>& slot() {
        static std::weak_ptr<T> value;
        return value;
    }
    static std::recursive_mutex& lock() {
        static std::recursive_mutex value;
        return value;
    }
    static bool& destroyedFlag() {
        static bool value = false;
        return value;
    }
    static T* live() {
        auto c = slot().lock();
        return c && !c->destroyed() ? c.get() : nullptr;
    }

    static std::weak_ptr<T> lookUpOrCreate() {
        engine::Engine* engine = engine::Engine::current();
        if (!engine)
            return {};
        const auto found = engine->findObjectsOfType<T>();
        if (found.size() > 1)
            Debug::LogErrorFormat("[Singleton]类型【{0}】存在多个实例.", TypeName<T>());
        if (!found.empty())
            return found.front()->template handle<T>();
        constexpr AutoSingletonAttribute attribute = T::autoSingleton;
        if (!attribute.autoCreate) {
            Debug::LogWarningFormat("[Singleton]欲访问单例【{0}】不存在且设置了非自动创建~",
                                    TypeName<T>());
            return {};
        }
        if (attribute.resPath.empty())
            return engine->create(TypeName<T>()).template addComponent<T>().template handle<T>();
        const std::string path(attribute.resPath);
        if (!engine->hasTemplate(path)) {
            Debug::LogErrorFormat("[Singleton]类型【{0}】ResPath设置了错误的路径【{1}】",
                                  TypeName<T>(), path);
            return {};
        }
        engine::GameObject* made = engine->instantiate(path);
        T* component = made ? made->getComponent<T>() : nullptr;
        if (!component) {
            Debug::LogErrorFormat("[Singleton]类型【{0}】ResPath【{1}】上没有该组件", TypeName<T>(),
                                  path);
            return {};
        }
        return component->template handle<T>();
    }
};
