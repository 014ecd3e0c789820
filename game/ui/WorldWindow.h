#pragma once
#include <memory>
#include <vector>

#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/WorldItemView.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

// The list of the player's worlds (carriers), one row each: a locked world is bought with gold,
// an unlocked one is travelled to, the current one is marked. The rows are made at the first
// opening and kept; worlds built while it is open get their rows at once, and a world reset
// drops the rows so that the next opening lists the new worlds.
class WorldWindow : public BaseWindowWrapper<WorldWindow> {
  public:
    static constexpr float ROW_PITCH = 230.0f;
    static constexpr float LIST_PADDING = 20.0f;
    static constexpr float kPopSeconds = 0.2f;

    WorldWindow();
    ~WorldWindow() override;

    void InitView();
    void Refresh();
    // Rows for the worlds built since (IncreaseWorld).
    void RefreshWorldUI(const Args& objs);
    bool CheckContains(int worldIndex) const;

    const std::vector<std::unique_ptr<WorldItemView>>& ViewList() const { return viewList; }
    engine::Node* EmptyTrans() const { return emptyTrans; }

  protected:
    void InitCtrl() override;
    void DestroyUI() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void GoldChange(const Args& args);
    void WorldUnlock(const Args& args);
    // The world reset replaced every world: the rows go, and come back for the new worlds.
    void ResetFinishInit(const Args& args);
    void OnCloseClick();
    void AddRow(WorldInfo* world);
    void SizeList();
    void ClearRows();
    void ScaleRoot(float to, std::function<void()> done);

    engine::Node* root = nullptr;
    engine::Node* bgTrans = nullptr;
    engine::Node* viewRoot = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::RectTransform* viewRect = nullptr;
    engine::Node* emptyTrans = nullptr;
    std::vector<std::unique_ptr<WorldItemView>> viewList;
    bool listening_ = false;
    bool closing_ = false;
};
