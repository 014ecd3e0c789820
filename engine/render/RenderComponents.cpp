/*
 * Connects template JSON to the rendering components: each registered type name leads to a factory
 * that takes the parameters and returns a new component. Camera has its factory here, while the
 * other four types bring their own FromParams. All five pass through one adapter, which hands the
 * registry the common Component pointer.
 */
#include "engine/render/RenderComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SeaBackdrop.h"
#include "engine/render/Starfield.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"

namespace engine {
namespace {

// Takes either a list of layer numbers or a ready-made bit mask. A missing key or a value of
// another kind gives back the caller's fallback; the list [0, 3] sets bits 0 and 3 and gives 9.
std::uint32_t ReadCullingMask(const nlohmann::json& params, std::uint32_t fallback) {
    auto it = params.find("cullingMask");
    if (it == params.end()) return fallback;
    if (it->is_number_unsigned() || it->is_number_integer()) return it->get<std::uint32_t>();
    if (it->is_array()) {
        // Starts from nothing rather than from the fallback, so an empty list, or one whose
        // entries are all rejected, gives 0.
        std::uint32_t mask = 0;
        for (const auto& layer : *it)
            if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32)
                mask |= 1u << layer.get<int>();
            else
                Log::Warning("Camera cullingMask layer is not a whole number in 0..31");
        return mask;
    }
    Log::Warning("Template parameter \"cullingMask\" is not a list of layers or a mask");
    return fallback;
}

std::unique_ptr<Camera> CameraFromParams(const nlohmann::json& params) {
    auto camera = std::make_unique<Camera>();
    params::Read(params, "orthographic", camera->orthographic);
    params::Read(params, "size", camera->orthographicSize);
    params::Read(params, "fieldOfView", camera->fieldOfView);
    params::Read(params, "near", camera->nearClipPlane);
    params::Read(params, "far", camera->farClipPlane);
    params::Read(params, "depth", camera->depth);
    std::string clear = "color";
    params::Read(params, "clear", clear);
    // An unknown word only logs a warning: clearFlags then keeps the value the Camera was
    // constructed with.
    if (clear == "color")
        camera->clearFlags = Camera::ClearFlags::SolidColor;
    else if (clear == "depth")
        camera->clearFlags = Camera::ClearFlags::Depth;
    else if (clear == "nothing")
        camera->clearFlags = Camera::ClearFlags::Nothing;
    else
        Log::Warning("Camera clear unknown: " + clear);
    params::ReadColor(params, "background", camera->backgroundColor);
    camera->cullingMask = ReadCullingMask(params, camera->cullingMask);
    params::Read(params, "rect", camera->rect);
    bool enabled = true;
    params::Read(params, "enabled", enabled);
    camera->SetEnabled(enabled);
    return camera;
}

// Wraps a factory for one concrete type, since a pointer to a function returning unique_ptr<T> is
// not itself one returning unique_ptr<Component>. The lambda copies the function pointer, so it
// stays usable after this call returns.
template <typename T>
void Register(const char* type, std::unique_ptr<T> (*make)(const nlohmann::json&)) {
    ComponentRegistry::Register(type,
                                [make](const nlohmann::json& params) -> std::unique_ptr<Component> {
                                    return make(params);
                                });
}

}  // namespace

void RegisterRenderComponents() {
    Register<MeshRenderer>("MeshRenderer", &MeshRenderer::FromParams);
    Register<Light>("Light", &Light::FromParams);
    Register<Camera>("Camera", &CameraFromParams);
    Register<SeaBackdrop>("SeaBackdrop", &SeaBackdrop::FromParams);
    Register<Starfield>("Starfield", &Starfield::FromParams);
}

}  // namespace engine
