#pragma once
#include "shell/SingletonComponent.h"

// The start-up object: fixes the process settings, loads the tables, initialises every manager in
// order, switches into play and from then on steps the managers each frame. Focus loss and quit
// become saves.
class Launch : public SingletonComponent<Launch> {
  public:
    // Flush, post SaveGame, flush again.
    void SaveData();
    bool IsStarted() const { return started_; }

  protected:
    bool ChecksDuplicates() const override { return false; }
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    void InitClient();
    void InitLogic();

    bool started_ = false;
};
