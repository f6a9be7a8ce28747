#pragma once

#include <glm/glm.hpp>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/MathJson.h"
#include "engine/render/Color.h"

namespace Engine {

// A simple particle emitter: particles leave the object's position in a cone around its +Y (spread in
// degrees from that axis), fly under gravity, and fade from the start to the end colour and size over
// their lifetime. Emits at a rate while playing and a burst when it starts; runs on scaled time.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        glm::vec3 Position{0.0f};
        glm::vec3 Velocity{0.0f};
        float Age = 0.0f;
        float Lifetime = 1.0f;
    };

    static const std::vector<ParticleSystem*>& AllEnabled();

    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Whether it plays or still has live particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    const std::vector<Particle>& Particles() const { return _particles; }
    const std::string& MeshName() const { return _mesh; }
    float SizeAt(const Particle& particle) const;
    Color ColorAt(const Particle& particle) const;
    // Advances the particles by the given seconds (done every frame with the scaled frame time).
    void Simulate(float seconds);

    float _emissionRate = 10.0f;  // particles per second while playing
    int _burst = 0;               // particles emitted at once when it starts playing
    float _lifetime = 1.0f;       // seconds
    float _startSpeed = 3.0f;     // metres per second
    float _spread = 25.0f;        // degrees from the emitter's up axis
    float _startSize = 0.2f;
    float _endSize = 0.0f;
    Color _startColor = Color::White();
    Color _endColor = Color(1, 1, 1, 0);
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    float _duration = 1.0f;  // seconds of emission per play; looping restarts it
    bool _loop = false;
    bool _playOnAwake = true;
    int _maxParticles = 200;
    std::string _mesh = "Sphere";
    unsigned _seed = 1;

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(ParticleSystem, _emissionRate), FRONTIER_FIELD(ParticleSystem, _burst),
            FRONTIER_FIELD(ParticleSystem, _lifetime),     FRONTIER_FIELD(ParticleSystem, _startSpeed),
            FRONTIER_FIELD(ParticleSystem, _spread),       FRONTIER_FIELD(ParticleSystem, _startSize),
            FRONTIER_FIELD(ParticleSystem, _endSize),      FRONTIER_FIELD(ParticleSystem, _startColor),
            FRONTIER_FIELD(ParticleSystem, _endColor),     FRONTIER_FIELD(ParticleSystem, _gravity),
            FRONTIER_FIELD(ParticleSystem, _duration),     FRONTIER_FIELD(ParticleSystem, _loop),
            FRONTIER_FIELD(ParticleSystem, _playOnAwake),  FRONTIER_FIELD(ParticleSystem, _maxParticles),
            FRONTIER_FIELD(ParticleSystem, _mesh),         FRONTIER_FIELD(ParticleSystem, _seed)};
    }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnOne();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0.0f;
    float _emitDebt = 0.0f;
    std::mt19937 _random{1};
    bool _seeded = false;
};

}  // namespace Engine
