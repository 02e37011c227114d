// The UI hierarchy's construction.
#include "commons/sorbel/Core/Builder.h"

#include <algorithm>

#include "commons/sorbel/Utils/BuildErrors.h"
#include "commons/sorbel/Utils/OverlayController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Commons::Sorbel {

namespace {

// Build creates the hierarchy top down, and each step hands its objects to the next: the root goes
// to the camera and master canvas, the camera to the canvas, and the canvas to each layer. The
// steps that can fail return their error at once, so later steps can rely on valid pointers. The
// engine layer named by the parameters ties the parts together: the objects under the master
// canvas are put on it, the camera draws only it, and the master raycaster masks by it. The result
// collects these pieces in a UiStructure, with a map from layer id to position.
void StretchOverParent(engine::RectTransform& rect) {
    rect.SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2(1.0f, 1.0f));
}

// The position and scale are reset so the child starts at its parent's origin at normal size. The
// engine layer is set on every child because the UI camera draws only that one layer; a child left
// on another would not be visible.
engine::RectTransform& CreateChildRect(const char* name, engine::Transform& parent, int layer) {
    engine::RectTransform& rect = engine::UiFactory::CreateRect(name, parent);
    rect.SetLocalPosition(engine::Vector3::zero());
    rect.SetLocalScale(engine::Vector3::one());
    rect.gameObject().SetLayer(layer);
    return rect;
}

}  // namespace

UiResult<std::shared_ptr<UiStructure>, UiError> Builder::Build(
    const std::string& sceneNameOverride) const {
    auto root = CreateRoot(sceneNameOverride);
    if (!root.IsSuccess()) {
        return root.error();
    }
    auto camera = CreateCamera(*root.value());
    if (!camera.IsSuccess()) {
        return camera.error();
    }
    auto master = CreateMasterCanvas(*root.value(), *camera.value());
    if (!master.IsSuccess()) {
        return master.error();
    }
    std::vector<UiLayer> layers;
    std::map<std::string, int> layerIndexMap;
    // The loop index is both the layer's position in the vector and its value in the map, so the
    // two must be filled together and in order. With layers "hud" and "popup", the map holds hud =
    // 0 and popup = 1. A repeated id would overwrite the earlier index, which is why
    // Sorbel::Initialize refuses duplicates before it builds.
    for (std::size_t i = 0; i < parameters_.UiLayers.size(); ++i) {
        auto layer = CreateLayer(parameters_.UiLayers[i], master.value());
        if (!layer.IsSuccess()) {
            return layer.error();
        }
        layers.push_back(layer.value());
        layerIndexMap[parameters_.UiLayers[i].id] = static_cast<int>(i);
    }
    return std::make_shared<UiStructure>(*root.value(), *camera.value(), *master.value().canvas,
                                         *master.value().raycaster, std::move(layers),
                                         std::move(layerIndexMap));
}

UiResult<engine::Transform*, UiError> Builder::CreateRoot(
    const std::string& sceneNameOverride) const {
    const std::string& name =
        sceneNameOverride.empty() ? parameters_.UiSceneName : sceneNameOverride;
    // An empty name is never looked up. It takes the same path as an unknown scene and ends in
    // InvalidScene, before any object is created.
    engine::Scene* scene = name.empty() ? nullptr : engine::SceneManager::GetSceneByName(name);
    if (scene == nullptr) {
        return BuildErrors::InvalidScene();
    }
    // The root is created without a parent and then moved to the UI scene. The camera and canvas
    // are parented to it later, so they belong to that scene too.
    engine::GameObject& root = engine::GameObject::Create("[UI] Sorbel_Root");
    (void)engine::SceneManager::MoveGameObjectToScene(root, *scene);
    return &root.transform();
}

UiResult<engine::Camera*, UiError> Builder::CreateCamera(engine::Transform& root) const {
    const int layer = engine::LayerMask::NameToLayer(parameters_.UiLayer);
    // The check comes before the camera object is created, and it also guards the mask below,
    // since shifting by a negative count is undefined.
    if (layer < 0) {
        return BuildErrors::InvalidUiLayer();
    }
    engine::GameObject& object = engine::GameObject::Create("UI_Camera", &root);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetDepth(static_cast<float>(parameters_.UiCameraDepth));
    // The mask has one bit per engine layer, so layer 5 gives 1 << 5 = 32 and the camera draws
    // nothing but that layer.
    camera.SetCullingMask(1 << layer);
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    // The visible depth range ends at the canvas and reaches CanvasDepthSize towards the camera.
    // With a distance of 100 and a depth size of 20, the near plane is at 80 and the far plane at
    // 100, the same distance the master canvas uses for its plane. Change the two together, or the
    // canvas can fall outside the range.
    camera.SetNearClipPlane(
        static_cast<float>(parameters_.CanvasDistance - parameters_.CanvasDepthSize));
    camera.SetFarClipPlane(static_cast<float>(parameters_.CanvasDistance));
    return &camera;
}

UiResult<Builder::MasterCanvas, UiError> Builder::CreateMasterCanvas(engine::Transform& root,
                                                                     engine::Camera& camera) const {
    const int layer = engine::LayerMask::NameToLayer(parameters_.UiLayer);
    if (layer < 0) {
        return BuildErrors::InvalidUiLayer();
    }
    engine::GameObject& object =
        engine::GameObject::CreateWithTransform<engine::RectTransform>("UiCanvas", nullptr);
    object.SetLayer(layer);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = object.AddComponent<engine::CanvasScaler>();
    engine::GraphicRaycaster& raycaster = object.AddComponent<engine::GraphicRaycaster>();
    // Passing false keeps the local transform values instead of adjusting them to hold the world
    // position, so the canvas takes its place relative to the root.
    object.transform().SetParent(&root, false);
    object.transform().SetLocalScale(engine::Vector3::one());
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(static_cast<float>(parameters_.CanvasDistance));
    scaler.SetUiScaleMode(parameters_.UiScaleMode);
    scaler.SetReferencePixelsPerUnit(parameters_.ReferencePixelsPerUnit);
    scaler.SetReferenceResolution(engine::Vector2(static_cast<float>(parameters_.ReferenceWidth),
                                                  static_cast<float>(parameters_.ReferenceHeight)));
    // The ratio blends between matching the reference width at 0 and the reference height at 1.
    // Values outside that range are clamped, so 1.4 counts as 1.
    scaler.SetMatchWidthOrHeight(std::clamp(parameters_.MatchWidthOrHeightRatio, 0.0f, 1.0f));
    raycaster.SetBlockingMask(1 << layer);
    // The engine layer number travels with the canvas so that CreateLayer puts its objects on the
    // same layer without a second lookup.
    return MasterCanvas{&canvas, &canvas.rectTransform(), &raycaster, layer};
}

UiResult<UiLayer, UiError> Builder::CreateLayer(const UiLayerSettings& settings,
                                                const MasterCanvas& master) const {
    engine::RectTransform& layerRect =
        CreateChildRect(settings.id.c_str(), *master.rect, master.uiLayer);
    engine::GameObject& layerObject = layerRect.gameObject();
    engine::Canvas& canvas = layerObject.AddComponent<engine::Canvas>();
    layerObject.AddComponent<engine::GraphicRaycaster>();
    // The overlay root is created before the elements root, so it comes first among the siblings
    // and the overlay is drawn behind the layer's elements.
    engine::RectTransform& overlayRoot = CreateChildRect("[Overlay]", layerRect, master.uiLayer);
    engine::RectTransform& elementsRoot = CreateChildRect("[Elements]", layerRect, master.uiLayer);
    StretchOverParent(layerRect);
    // Without a custom sorting layer name the settings' sortingOrder is not applied, and the
    // canvas sorts with its parent canvas.
    if (!settings.customSortingLayer.empty()) {
        // The name is kept for reference only; the order is what sorts.
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(settings.sortingOrder);
    }
    StretchOverParent(overlayRoot);
    StretchOverParent(elementsRoot);
    UiLayer layer{settings.id, &canvas, &elementsRoot, {}};
    // An overlay needs both the setting and a builder; otherwise the layer is returned without
    // one. The builder fills the object first, and only then is the controller added and
    // initialised.
    if (settings.HasOverlay() && settings.OverlayBuilder) {
        engine::RectTransform& overlayRect =
            CreateChildRect(settings.overlayPrefab.c_str(), overlayRoot, master.uiLayer);
        settings.OverlayBuilder(overlayRect.gameObject());
        OverlayController& overlay = overlayRect.gameObject().AddComponent<OverlayController>();
        overlay.Initialize();
        layer.overlay = &overlay;
    }
    return layer;
}

}  // namespace korvel::Commons::Sorbel
