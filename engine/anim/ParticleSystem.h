#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct DrawList2D;

// Told when a particle system of its node has stopped: emission over and every particle gone.
class ParticleStoppedListener {
  public:
    virtual ~ParticleStoppedListener() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// Camera-facing quads emitted from the node for a finite time, each living `lifetime` seconds
// while its size and colour move from start to end values. Particles live in the world: they
// stay where they were emitted when the node moves on.
class ParticleSystem : public Component {
  public:
    struct Settings {
        float duration = 1;        // seconds of emission
        bool loop = false;         // emit until stopped (and never report a stop before that)
        bool playOnEnable = true;  // starts when the object is shown
        float rate = 10;           // particles per second while emitting
        int burst = 0;             // particles at the start of each play
        float lifetime = 1;
        float speed = 2;          // start speed, world units per second
        float speedSpread = 0;    // start speed varies by up to this either way
        Vec3 direction{0, 1, 0};  // local direction of emission
        float spread = 25;        // half-angle of the emission cone, degrees
        float radius = 0;         // particles start within this distance of the node
        Vec3 gravity{0.0f};       // world acceleration
        float startSize = 1, endSize = 0;
        Vec4 startColor{1.0f}, endColor{1, 1, 1, 0};
        int maxParticles = 300;
        bool unscaled = false;
    };
    Settings settings;

    // Starts emitting from the beginning, this system and those below it.
    void Play();
    // Ends emission (below too); with `clear` the particles go at once, else they live out.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Runs (after the node's listeners) whenever the system stops.
    void SetStoppedCallback(std::function<void()> callback) { onStopped_ = std::move(callback); }

    // Advances every live system; stop notices go out after all have moved.
    static void StepAll(float scaledSeconds, float unscaledSeconds);
    // Quads of every live system on a layer in `layerMask`, as one list.
    static void Draw(const Mat4& viewProjection, std::uint32_t layerMask, DrawList2D& out);
    static int LiveCount();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
    };
    void PlayOwn();
    void StopOwn(bool clear);
    // True when it has just stopped.
    bool Advance(float seconds);
    void Emit(int count);
    void NotifyStopped();

    std::vector<Particle> particles_;
    std::minstd_rand random_{1u};
    float time_ = 0;
    float toEmit_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool registered_ = false;
    std::function<void()> onStopped_;
};

}  // namespace engine
