#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/CloseWindowButton.h"
#include "framework/ui/WindowBack.h"

namespace GeneralTools::UI {

class HUDOverlayContainer;

// A modal window. Open windows that take part in the stack form a stack in which only the top window takes
// pointer input and hot keys; closing the top window gives input back to the one below. The static
// WindowOpenedEvent is raised when a window's opening animation ends, WindowClosedEvent as a window starts
// closing.
class BaseWindow : public BaseUI {
public:
    // Name of the child panel that gets the default pop animation.
    static constexpr std::string_view INNER_WINDOW = "Window";

    static Event<>& InterruptInputEvent();
    static Event<BaseUI*>& WindowOpenedEvent();
    static Event<BaseUI*>& WindowClosedEvent();
    // When set, windows skip their animations unless DontSkipAnims.
    static inline bool ForceWindowAnims = false;

    // Raised on this window when another window has just covered it.
    Event<BaseWindow*> AboveWindowOpened;
    // Raised on this window when it has just become the top again.
    Event<BaseWindow*> AboveWindowClosed;

    static HUDOverlayContainer* HudOverlay();
    static Engine::Transform* HudOverlayTransform();

    CloseWindowButton* CloseButton() const { return _closeButton.Get(); }
    WindowBack* Back() const { return _windowBack.Get(); }
    bool AddToOpenedStack() const { return _addToOpenedStack; }
    void SetAddToOpenedStack(bool add) { _addToOpenedStack = add; }

    void Init() override;
    BaseUI& Open() override;
    void Close() override;
    // Hot keys of the buttons, only while this window is the top.
    void UpdateMe(float deltaTime) override;
    void PlayAnim(Plugins::GeneralTools::Scripts::UI::GuiAnimType type, Callback callback = nullptr,
                  float delay = 0.0f) override;
    void OnAnimStarted() override;
    void OnOpened() override;

    virtual bool DontSkipAnims() const { return false; }
    virtual void OnAboveWindowOpened(BaseWindow* window);
    virtual void OnAboveWindowClosed(BaseWindow* window);
    // The close button's callback.
    virtual void OnPressedClose() { Close(); }

    bool IsTop() const;
    static BaseWindow* TopWindow();
    // Whether the window takes pointer input (its canvas group blocks rays).
    bool TakesInput() const;

    static void CloseAll();
    static void CloseAllInStack();
    // Closes the topmost window of the stack that is not except (one window at most).
    static void CloseWindowBefore(const BaseWindow* except);
    static const std::vector<Engine::Ref<BaseWindow>>& GetOpenedWindows() { return _windowsStack; }
    static const std::vector<Engine::Ref<BaseWindow>>& AllOpened() { return _allOpened; }

    // Forgets the stack, the open list, the static events and the settings; for tests.
    static void ResetStatics();

    static constexpr auto Fields() {
        return std::tuple_cat(BaseUI::Fields(),
                              std::tuple{Engine::Field("_addToOpenedStack", &BaseWindow::_addToOpenedStack)});
    }

private:
    void SetInputEnabled(bool enabled);
    void PushToStack();
    void PopFromStack();
    void AddDefaultAnimation();

    static inline std::vector<Engine::Ref<BaseWindow>> _allOpened;
    static inline std::vector<Engine::Ref<BaseWindow>> _windowsStack;
    static inline Engine::Ref<BaseWindow> _topWindow;
    static inline Engine::Ref<HUDOverlayContainer> _hudOverlay;

    bool _addToOpenedStack = true;
    Engine::Ref<CloseWindowButton> _closeButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<WindowBack> _windowBack;
};

}  // namespace GeneralTools::UI
