#pragma once

// An interface that a lower layer asks and a system above it answers. `Interface` derives from
// Provided<Interface>, and the bodies of its virtual methods are the safe answers given while no
// system provides it: before that system's Init, and in harnesses that start only part of the
// game. The providing system calls Provide() in its Init; destroying it withdraws it.
template <typename Interface>
class Provided {
  public:
    static Interface& Get() {
        static Interface fallback;
        return provider_ ? static_cast<Interface&>(*provider_) : fallback;
    }
    static bool IsProvided() { return provider_ != nullptr; }

  protected:
    Provided() = default;
    ~Provided() {
        if (provider_ == this) provider_ = nullptr;
    }
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;

    // From now on this object answers.
    void Provide() { provider_ = this; }

  private:
    static inline Provided* provider_ = nullptr;
};
