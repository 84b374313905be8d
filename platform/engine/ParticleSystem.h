#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A simple emitter for hit and reward effects: particles leave the object's position in
// random directions, fall under gravity and fade out over their lifetime.
class ParticleSystem : public Component {
  public:
    struct Settings {
        float duration = 1;  // seconds of emission per play
        bool loop = false;
        float ratePerSecond = 0;  // continuous emission
        int burst = 20;           // particles emitted at once when played
        float lifetime = 0.6f;
        float speed = 300;  // canvas units per second
        float size = 16;
        Color color{1, 1, 1, 1};
        float gravity = -400;
        bool playOnEnable = false;
    };
    struct Particle {
        Vec2 position;  // world
        Vec2 velocity;
        float age;
        float lifetime;
    };

    Settings settings;

    void play();
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    uint64_t emitted() const { return emitted_; }

  protected:
    void onEnable() override;
    void update() override;

  private:
    void emit(int count);
    std::vector<Particle> particles_;
    std::mt19937 rng_{12345};
    bool playing_ = false;
    float playTime_ = 0;
    float rateCarry_ = 0;
    uint64_t emitted_ = 0;
};

}  // namespace engine
