/*
 * Emits particles in bursts and at a steady rate, then moves, ages and drops them on each update.
 * play() restarts the clock and adds a burst without removing particles still alive. When emission
 * ends, update keeps simulating the remaining ones until they expire.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

void ParticleSystem::play() {
    playing_ = true;
    playTime_ = 0;
    rateCarry_ = 0;
    emit(settings.burst);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles)
        particles_.clear();
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable)
        play();
}

void ParticleSystem::emit(int count) {
    const Vec3 origin = transform().position();
    std::uniform_real_distribution<float> angle(0.f, 6.2831853f);
    std::uniform_real_distribution<float> jitter(0.6f, 1.f);
    for (int i = 0; i < count; ++i) {
        const float a = angle(rng_);
        // Speed and lifetime are each scaled by their own random factor from 0.6 to 1, so a speed
        // of 300 gives 180 to 300.
        const float v = settings.speed * jitter(rng_);
        particles_.push_back({{origin.x, origin.y},
                              {std::cos(a) * v, std::sin(a) * v},
                              0,
                              settings.lifetime * jitter(rng_)});
    }
    emitted_ += static_cast<uint64_t>(std::max(0, count));
}

void ParticleSystem::update() {
    const float dt = engine().deltaTime();
    if (playing_) {
        playTime_ += dt;
        if (settings.ratePerSecond > 0) {
            rateCarry_ += settings.ratePerSecond * dt;
            // Only whole particles are emitted and the fraction is carried over. At 20 per second
            // and dt 0.016 each update adds 0.32; the fourth reaches 1.28, emits one and keeps
            // 0.28.
            const int n = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(n);
            emit(n);
        }
        if (playTime_ >= settings.duration) {
            if (settings.loop) {
                playTime_ = 0;
                emit(settings.burst);
            } else {
                playing_ = false;
            }
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in this step's movement.
        // Particles emitted above are moved and aged in this same pass.
        p.velocity.y += settings.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
