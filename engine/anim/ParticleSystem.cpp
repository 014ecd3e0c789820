/*
 * Emits, moves and draws particles on the CPU. Play and Stop act on the systems of a whole
 * subtree, while StepAll and Draw go through the registry of enabled systems. `playing_` lasts
 * from the start until the last particle is gone, and `emitting_` covers only the part in which
 * new ones appear. A stop is noted while the systems advance and reported afterwards, so listeners
 * run outside the walk over the registry.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>

#include "engine/anim/WorldDrawLists.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/NotifyListeners.h"

namespace engine {
namespace {

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

// Each enabling takes the next number, so systems shown together do not repeat each other's
// pattern.
std::uint32_t nextSeed = 1;

}  // namespace

void ParticleSystem::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
    // Before PlayOwn, whose burst already draws random numbers.
    random_.seed(nextSeed++);
    if (settings.playOnEnable) PlayOwn();
}

void ParticleSystem::OnDisable() {
    // Hidden effects keep nothing: shown again they start clean.
    particles_.clear();
    // Both flags go down without NotifyStopped: hiding a running effect is not reported as a stop.
    playing_ = emitting_ = false;
    std::erase(Registry(), this);
    registered_ = false;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>())
        system->PlayOwn();
}

void ParticleSystem::Stop(bool clear) {
    std::vector<ParticleSystem*> systems = GetNode().GetComponentsInChildren<ParticleSystem>();
    // Every system is stopped before the first notice goes out, so a listener finds the whole
    // subtree already stopped.
    for (ParticleSystem* system : systems)
        system->StopOwn(clear);
    // A cleared system is done at once.
    for (ParticleSystem* system : systems)
        if (system->playing_ && system->particles_.empty() && !system->emitting_) {
            // Lowered before the notice, so that a listener may call Play again without its new
            // run being undone here.
            system->playing_ = false;
            system->NotifyStopped();
        }
}

// Restarts from zero even in the middle of a run, and the run cut short gives no stop notice.
void ParticleSystem::PlayOwn() {
    if (!IsActiveAndEnabled()) return;
    particles_.clear();
    time_ = 0;
    toEmit_ = 0;
    playing_ = emitting_ = true;
    Emit(settings.burst);
}

void ParticleSystem::StopOwn(bool clear) {
    // `playing_` stays up: Advance lowers it once the remaining particles have died, or Stop does
    // so at once when none are left.
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // What does not fit is dropped, not postponed: with 295 of 300 alive, a request for 10 gives
    // 5.
    count = std::min(count, settings.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    // Room for the most at once, in one go: a pooled effect then plays again without growing.
    particles_.reserve(static_cast<std::size_t>(settings.maxParticles));
    const Node& node = GetNode();
    Vec3 origin = node.Position();
    Vec3 axis = settings.direction;
    // A zero direction cannot be normalized, so it falls back to world up, whatever the node's
    // rotation.
    axis = glm::dot(axis, axis) > 0 ? glm::normalize(node.Rotation() * axis) : Vec3(0, 1, 0);
    // The cross product with Y vanishes for a nearly vertical axis, so X takes its place there.
    Vec3 side = glm::normalize(glm::abs(axis.y) < 0.99f ? glm::cross(axis, Vec3(0, 1, 0))
                                                        : glm::cross(axis, Vec3(1, 0, 0)));
    // With `side`, the axes of the plane across the axis.
    Vec3 other = glm::cross(axis, side);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A spread of 60 gives 0.5, so a random value of 0.5 yields a cosine of 0.75, about 41 degrees
    // off the axis. A spread of 0 keeps every particle on the axis, and 180 covers the whole
    // sphere.
    float cosSpread = std::cos(glm::radians(std::clamp(settings.spread, 0.0f, 180.0f)));
    for (int i = 0; i < count; ++i) {
        // Uniform over the cap of the cone: the axis tilted by the angle towards a direction
        // turned about it.
        float cosAngle = std::clamp(1 - unit(random_) * (1 - cosSpread), -1.0f, 1.0f);
        float sinAngle = std::sqrt(1 - cosAngle * cosAngle);
        float turn = unit(random_) * glm::two_pi<float>();
        Vec3 toward = side * std::sin(turn) - other * std::cos(turn);
        Vec3 direction = axis * cosAngle + toward * sinAngle;
        float speed = settings.speed + settings.speedSpread * (unit(random_) * 2 - 1);
        Vec3 start = origin;
        // The offset follows the particle's own direction, so the starting points fill the cone,
        // not a ball around the node.
        if (settings.radius > 0) start += direction * (settings.radius * unit(random_));
        // The lower bound on the lifetime keeps the division by it in Draw finite.
        particles_.push_back({start, direction * speed, 0.0f, std::max(1e-3f, settings.lifetime)});
    }
}

bool ParticleSystem::Advance(float seconds) {
    if (!playing_) return false;
    // Old particles move before new ones are emitted, so a new one is first drawn at its starting
    // point with age 0.
    for (size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap and `i` stays, so the moved one still gets its step.
            // The order of particles is not kept.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity += settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }
    if (emitting_) {
        float emitTime = seconds;
        time_ += seconds;
        // Only the part of the step within the duration emits: with a duration of 1, going from
        // 0.95 to 1.05 counts 0.05 seconds.
        if (!settings.loop && time_ >= settings.duration) {
            emitTime -= time_ - settings.duration;
            emitting_ = false;
        }
        toEmit_ += std::max(0.0f, settings.rate) * std::max(0.0f, emitTime);
        // More than fit is never owed (and a huge rate must not overflow the count).
        toEmit_ = std::min(toEmit_, static_cast<float>(settings.maxParticles) + 1);
        // The fraction is carried over: at 10 per second and steps of 0.016, each adds 0.16, and
        // the seventh reaches 1.12, emitting one and keeping 0.12.
        int whole = static_cast<int>(toEmit_);
        toEmit_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (emitting_ || !particles_.empty()) return false;
    playing_ = false;
    return true;
}

void ParticleSystem::NotifyStopped() {
    NotifyListeners<ParticleStoppedListener>(
        GetNode(), [](ParticleStoppedListener& listener) { listener.OnParticleSystemStopped(); });
    // A listener may just have destroyed this system, hence the check after they have run.
    if (onStopped_ && !IsDestroyed()) {
        auto callback = onStopped_;  // the callback may replace itself
        callback();
    }
}

void ParticleSystem::StepAll(float scaledSeconds, float unscaledSeconds) {
    // Kept between calls to reuse its memory. A listener must not call StepAll itself, as that
    // would clear the list while it is being walked.
    static std::vector<ParticleSystem*> stopped;
    stopped.clear();
    for (ParticleSystem* system : Registry())
        if (system->Advance(system->settings.unscaled ? unscaledSeconds : scaledSeconds))
            stopped.push_back(system);
    // Listeners may recycle, hide or destroy effects; destroyed ones are still in memory until
    // the scene's next frame ends.
    for (ParticleSystem* system : stopped)
        if (!system->IsDestroyed()) system->NotifyStopped();
}

// Counts the enabled systems, including those with nothing playing.
int ParticleSystem::LiveCount() {
    return static_cast<int>(Registry().size());
}

void ParticleSystem::Draw(const Mat4& viewProjection, std::uint32_t layerMask, DrawList2D& out) {
    ViewAxes axes = AxesOf(viewProjection);
    int texture = 0;
    static const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const ParticleSystem* system : Registry()) {
        int layer = system->GetNode().Layer();
        // The range is tested before the shift, which is undefined for a negative count or one of
        // 32 and more.
        if (system->particles_.empty() || layer < 0 || layer > 31 || !(layerMask & (1u << layer)))
            continue;
        if (texture == 0) texture = SoftDotTexture();
        const Settings& s = system->settings;
        out.AddQuads(system->particles_.size(), texture, [&](std::size_t i, Vertex2D* quad) {
            const Particle& particle = system->particles_[i];
            // Stays below 1, because Advance removes a particle once its age reaches its lifetime.
            float t = particle.age / particle.lifetime;
            // Half the size, as the corners lie either way from the centre: going from 1 to 0, a
            // quarter through life gives 0.375.
            float half = 0.5f * (s.startSize + (s.endSize - s.startSize) * t);
            Vec4 color = glm::mix(s.startColor, s.endColor, t);
            Vec3 right = axes.right * half, up = axes.up * half;
            const Vec3& at = particle.position;
            quad[0] = {at - right - up, uvs[0], color};
            quad[1] = {at + right - up, uvs[1], color};
            quad[2] = {at + right + up, uvs[2], color};
            quad[3] = {at - right + up, uvs[3], color};
        });
    }
}

}  // namespace engine
