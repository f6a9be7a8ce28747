/*
 * Spawns, moves and retires particles on the CPU. Play starts emission with a burst, Update feeds
 * the frame time to Simulate, and Simulate ages the live particles before Emit adds new ones
 * through SpawnOne. Enabled instances sit in a shared registry that the renderer walks, calling
 * SizeAt and ColorAt for each particle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::AllEnabled() {
    return Registry();
}
void ParticleSystem::OnEnable() {
    Registry().push_back(this);
}
void ParticleSystem::OnDisable() {
    std::erase(Registry(), this);
}

void ParticleSystem::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    // Seeds once per instance, so a second Play carries on the random sequence instead of
    // repeating it.
    if (!_seeded) {
        _random.seed(_seed);
        _seeded = true;
    }
    _playing = true;
    _playTime = 0.0f;
    _emitDebt = 0.0f;
    Emit(_burst);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    if (!_seeded) {
        _random.seed(_seed);
        _seeded = true;
    }
    for (int i = 0; i < count; ++i) {
        SpawnOne();
    }
}

void ParticleSystem::SpawnOne() {
    // At the cap the spawn is dropped, not queued. Particles that expired in this step have
    // already made room, because Simulate erases before it emits.
    if (static_cast<int>(_particles.size()) >= _maxParticles) {
        return;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float spread = glm::radians(std::clamp(_spread, 0.0f, 180.0f));
    // Uniform over the spherical cap around the axis.
    const float cosTheta = 1.0f - unit(_random) * (1.0f - std::cos(spread));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = unit(_random) * glm::two_pi<float>();
    const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    const Transform* transform = GetTransform();
    Particle particle;
    particle.Position = transform->Position();
    particle.Velocity = transform->TransformDirection(local) * _startSpeed;
    // Kept above zero because SizeAt and ColorAt divide by it.
    particle.Lifetime = std::max(_lifetime, 1e-3f);
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // Velocity changes first, so the move below uses the new velocity.
        particle.Velocity += _gravity * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    // Stopping ends only emission; particles already out were advanced above and live on.
    if (!_playing) {
        return;
    }
    _playTime += seconds;
    // The fraction of a particle is carried over: at 10 per second and 0.04 s steps the debt goes
    // 0.4, 0.8, 1.2, then one particle spawns and 0.2 stays.
    _emitDebt += _emissionRate * seconds;
    const int count = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(count);
    Emit(count);
    if (_playTime >= _duration) {
        if (_loop) {
            _playTime = 0.0f;
        } else {
            _playing = false;
        }
    }
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    return _startSize + (_endSize - _startSize) * t;
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    return Color::Lerp(_startColor, _endColor, std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f));
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::ParticleSystem)
