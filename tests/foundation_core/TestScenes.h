/*
 * Builds the small objects that test scenes are made of, under the names that components and tests
 * use as paths. The object helpers create straight in the given engine and return a reference, so
 * the canvas's transform can serve as the parent of later panels.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/Manager/BackgroundMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

// Scene parts the foundation's components look up by name.
namespace test_scenes {

inline engine::GameObject& canvas(engine::Engine& e) {
    engine::GameObject& c = e.create("Canvas");
    c.addComponent<ui::Canvas>();
    return c;
}

// The default 30 seconds makes 30 * 8000 = 240,000 constant samples, so a clip easily lasts
// through waits of a second or so.
inline audio::ClipPtr clip(const std::string& name, float seconds = 30) {
    return audio::AudioClip::fromSamples(
        name, std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f), 1, 8000);
}

// The scene's "BackgroundMusic" object playing a clip of its own.
inline engine::GameObject& music(engine::Engine& e, const std::string& clipName) {
    engine::GameObject& m = e.create("BackgroundMusic");
    m.addComponent<audio::AudioSourceComponent>().setClip(clip(clipName));
    m.addComponent<BackgroundMusic>();
    return m;
}

inline engine::GameObject& panel(engine::Engine& e, const std::string& name,
                                 engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject& o = e.create(name, parent);
    o.transform().setRectSize(size);
    o.transform().setAnchoredPosition(pos);
    o.addComponent<ui::Image>();
    return o;
}

}  // namespace test_scenes
