#include "framework/ui/GameUI.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"
#include "engine/core/TypeRegistry.h"

namespace GeneralTools::UI {

using Plugins::GeneralTools::Scripts::UI::CustomGuiAnim;

void GameUI::Awake() {
    _root = GetTransform();
    InspectChildren();
}

void GameUI::InspectChildren() {
    Engine::Transform* root = Root();
    if (root == nullptr) {
        return;
    }
    Engine::SceneObject* rootObject = root->Owner();
    for (BaseWindow* window : rootObject->GetComponentsInChildren<BaseWindow>(true)) {
        RegisterWindow(window);
    }
    for (BaseUI* ui : rootObject->GetComponentsInChildren<BaseUI>(true)) {
        Register(ui);
    }
    for (CustomGuiAnim* anim : rootObject->GetComponents<CustomGuiAnim>()) {
        _customGuiAnims.emplace_back(anim);
    }
    for (const auto& window : _allWindows) {
        if (window) {
            window->Owner()->SetActive(false);
        }
    }
}

void GameUI::Init() {
    if (_isInitialized) {
        return;
    }
    // By index, reading the count again: a window's initialisation may register more windows.
    for (size_t i = 0; i < _allWindows.size(); ++i) {
        const Engine::Ref<BaseWindow> window = _allWindows[i];
        if (window && window->IsNotInitialized()) {
            window->Init();
        }
    }
    _isInitialized = true;
}

void GameUI::UpdateAll(float deltaTime) {
    // By index, reading the count again after each call: a UI opened meanwhile is reached in this frame
    // when it lands behind the current index, and one closed meanwhile shifts the rest.
    for (size_t i = 0; i < _updatableGuis.size(); ++i) {
        if (const Engine::Ref<BaseUI> ui = _updatableGuis[i]) {
            ui->UpdateMe(deltaTime);
        }
    }
}

void GameUI::LateUpdateAll() {
    for (size_t i = 0; i < _updatableGuis.size(); ++i) {
        if (const Engine::Ref<BaseUI> ui = _updatableGuis[i]) {
            ui->LateUpdateMe();
        }
    }
}

void GameUI::RegisterUpdatableGUI(BaseUI* ui) {
    if (std::none_of(_updatableGuis.begin(), _updatableGuis.end(),
                     [ui](const auto& e) { return e.Get() == ui; })) {
        _updatableGuis.emplace_back(ui);
    }
}

void GameUI::UnregisterUpdatableGUI(BaseUI* ui) {
    std::erase_if(_updatableGuis, [ui](const auto& entry) { return entry.Get() == ui; });
}

void GameUI::UpdateLocalization() {
    for (size_t i = 0; i < _allGuis.size(); ++i) {
        if (const Engine::Ref<BaseUI> ui = _allGuis[i]) {
            ui->UpdateLocalization();
        }
    }
}

void GameUI::CloseAllWindows() {
    const auto windows = _allWindows;
    for (const auto& window : windows) {
        if (window && window->IsOpened()) {
            window->Close();
        }
    }
}

BaseUI* GameUI::Cached(const std::type_info& type) {
    const auto found = _cachedGuis.find(std::type_index(type));
    return found != _cachedGuis.end() ? found->second.Get() : nullptr;
}

void GameUI::Cache(const std::type_info& type, BaseUI* ui) {
    _cachedGuis[std::type_index(type)] = ui;
}

bool GameUI::IsCached(const BaseUI* ui) {
    return std::any_of(_cachedGuis.begin(), _cachedGuis.end(),
                       [ui](const auto& entry) { return entry.second.Get() == ui; });
}

void GameUI::Register(BaseUI* ui) {
    if (std::none_of(_allGuis.begin(), _allGuis.end(), [ui](const auto& e) { return e.Get() == ui; })) {
        _allGuis.emplace_back(ui);
    }
}

void GameUI::RegisterWindow(BaseWindow* window) {
    if (std::none_of(_allWindows.begin(), _allWindows.end(),
                     [window](const auto& e) { return e.Get() == window; })) {
        _allWindows.emplace_back(window);
    }
}

void GameUI::Unregister(BaseUI* ui) {
    std::erase_if(_allGuis, [ui](const auto& entry) { return entry.Get() == ui; });
    std::erase_if(_allWindows, [ui](const auto& entry) { return entry.Get() == ui; });
    std::erase_if(_updatableGuis, [ui](const auto& entry) { return entry.Get() == ui; });
    // Every cache entry that answers with this UI goes, not only the one under the destroyed type: an
    // entry under a base type would otherwise keep answering with a destroyed UI.
    std::erase_if(_cachedGuis, [ui](const auto& entry) { return entry.second.Get() == ui; });
}

void GameUI::ResetStatics() {
    _root.Reset();
    _isInitialized = false;
    _allGuis.clear();
    _allWindows.clear();
    _cachedGuis.clear();
    _updatableGuis.clear();
    _customGuiAnims.clear();
}

namespace {
// The registered screens and windows went with the scene.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { GameUI::ResetStatics(); }, Engine::EngineLoop::ResetOrder::VIEWS);
}  // namespace

}  // namespace GeneralTools::UI

FRONTIER_REGISTER_COMPONENT(GeneralTools::UI::GameUI)
