#pragma once
#include <string>

#include "shell/SingletonComponent.h"

// The sound player on the start-up object. For now it finds the clips; playback comes with the
// audio backend.
class SoundMgr : public SingletonComponent<SoundMgr> {
  public:
    void PlayMusic(const std::string& name);
    const std::string& CurrentMusic() const { return currentMusic_; }

  private:
    std::string currentMusic_;
};
