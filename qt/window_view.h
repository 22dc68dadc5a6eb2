#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "core/window.h"

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace varnaga {
class Game;
}

namespace varnaga::qt {

// A top-level window drawn from its model: one widget per control (or one
// menu action per menu item), each named after its control. It shows what
// the model holds and hands clicks, typing and the close box to the game.
// The view does not watch its window itself: whoever made it forwards the
// window's changes, so that views can be made only when first needed.
class SpokenChanges;

class WindowView final : public QWidget, public WindowObserver {
public:
    // Every event the view hands the game goes through `spoken`, which has a
    // screen reader tell what it changed.
    WindowView(Game& game, Window& model, SpokenChanges& spoken);
    ~WindowView() override;

    const Window& Model() const { return model_; }
    // Shows the model's state, caption and every control as they are now.
    void Sync();
    // Stops drawing the model: its controls no longer report to this view.
    void Detach();

    void WindowStateChanged(const Window& window) override;
    void WindowCaptionChanged(const Window& window) override;
    void WindowBroughtToFront(const Window& window) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class ControlBinding;

    void BuildMenus(QVBoxLayout* layout);
    void BuildControls(QWidget* content);
    void ShowCaption();
    void Click(std::size_t control);
    void Typed(std::size_t control, const QString& text);
    void BindLatinAccessKeys();
    void ReachAccessKey(const std::string& letter);

    Game& game_;
    Window& model_;
    SpokenChanges& spoken_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::vector<QWidget*> widgets_;  // by control; null for menu items
    QMenuBar* menuBar_ = nullptr;
};

// The main window's menu bar answers the access keys of its items that act
// in `window` too, as the game's key rules have it (KeyReach::EveryWindow).
void AddMenuAccessKeys(QWidget* window, Game& game, SpokenChanges& spoken);

// The content size of a window in logical pixels: the design's outer size
// less a frame and title bar, but never smaller than its controls need.
QSize ContentSize(const WindowDesign& design);

// A window title shows "[*]" as typed.
QString LiteralWindowTitle(const QString& title);

}  // namespace varnaga::qt
