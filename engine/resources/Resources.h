#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/resources/Template.h"

namespace engine {

// Finds authored assets by path below one folder. A path names an asset without its file
// extension ("refdata/world", "ui/Win_TopDataWindow", "Atlas/UI/coin_02"); text tables end in
// .txt, everything else is JSON. Parsed templates are cached.
class Resources {
  public:
    explicit Resources(std::string root);

    static Resources& Current();
    static bool HasCurrent();
    static void SetCurrent(Resources* resources);

    const std::string& Root() const { return root_; }
    // The file behind a path, or nothing when there is none.
    std::optional<std::string> FileFor(std::string_view path, std::string_view extension) const;

    std::optional<std::string> LoadText(std::string_view path) const;
    // The JSON document behind a path (icons, sound recipes, settings), or nothing.
    std::optional<std::string> LoadJsonText(std::string_view path) const;
    // The template behind a path; nullptr (and an error line saying why) when it is missing or
    // malformed. A missing file alone logs nothing: callers log their own line.
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // Assets that engine modules make from their files, cached by path: sprites
    // ("Atlas/<atlas>/<name>") by the icon rasteriser, clips ("Sound/<name>") by the
    // synthesiser. Each module installs the maker of its kind of asset. Without a maker, a path
    // whose JSON file exists gives a blank asset (a default T whose `path` names it); nullptr
    // when there is nothing behind the path.
    template <typename T>
    using AssetMaker = std::function<std::shared_ptr<const T>(std::string_view path)>;
    template <typename T>
    void SetAssetMaker(AssetMaker<T> maker);
    template <typename T>
    std::shared_ptr<const T> LoadAsset(std::string_view path);

    void ClearCache();

  private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
    using AnyAsset = std::shared_ptr<const void>;
    struct MadeAssets {
        std::function<AnyAsset(std::string_view path)> make;
        std::map<std::string, AnyAsset, std::less<>> cache;
    };
    std::map<std::type_index, MadeAssets> made_;
    AnyAsset LoadAnyAsset(std::type_index type, std::string_view path,
                          AnyAsset (*blank)(std::string_view path));
};

template <typename T>
void Resources::SetAssetMaker(AssetMaker<T> maker) {
    made_[std::type_index(typeid(T))].make = [maker = std::move(maker)](std::string_view path) {
        return AnyAsset(maker(path));
    };
}

template <typename T>
std::shared_ptr<const T> Resources::LoadAsset(std::string_view path) {
    auto blank = [](std::string_view named) {
        auto asset = std::make_shared<T>();
        asset->path = std::string(named);
        return AnyAsset(std::move(asset));
    };
    return std::static_pointer_cast<const T>(LoadAnyAsset(std::type_index(typeid(T)), path, blank));
}

}  // namespace engine
