#include "qt/qt_game.h"

#include <initializer_list>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>

#include "presentation/palette.h"
#include "qt/accessibility.h"
#include "qt/fonts.h"
#include "qt/game_style.h"
#include "qt/text.h"
#include "qt/help_window.h"
#include "qt/message_box_view.h"
#include "qt/spoken_changes.h"
#include "qt/svg_picture.h"
#include "qt/window_view.h"
#include "qt/window_system.h"

// The program icon's two smallest sizes, drawn pixel by pixel.
#include "resources/pictures/icon_16.xpm"
#include "resources/pictures/icon_32.xpm"

namespace varnaga::qt {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QPalette LightPalette() {
    const presentation::Palette& p = presentation::kPalette;
    QPalette palette(ToQColor(p.face));
    palette.setColor(QPalette::Window, ToQColor(p.face));
    palette.setColor(QPalette::Button, ToQColor(p.face));
    palette.setColor(QPalette::WindowText, ToQColor(p.text));
    palette.setColor(QPalette::ButtonText, ToQColor(p.text));
    palette.setColor(QPalette::Text, ToQColor(p.text));
    palette.setColor(QPalette::Base, ToQColor(p.base));
    palette.setColor(QPalette::Highlight, ToQColor(p.highlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(p.highlightedText));
    // Every colour is the game's own: one left unset would be taken from the
    // desktop, light on a dark desktop and unreadable on the game's windows.
    palette.setColor(QPalette::Link, ToQColor(p.link));
    palette.setColor(QPalette::LinkVisited, ToQColor(p.visitedLink));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setColor(QPalette::Accent, ToQColor(p.highlight));
#endif
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(p.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(p.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(p.disabledText));
    return palette;
}

// The 16-colour pictures at their own sizes, and the vector source for the
// sizes a large or scaled desktop asks for. The window system is handed every
// size the icon offers whenever a window's icon is set, so it offers the sizes
// of title bars and task bars; docks take the large ones from the installed
// icon theme.
QIcon GameIcon(std::initializer_list<int> drawnSides) {
    return PictureIcon("icon_32", drawnSides, {{16, icon_16}, {32, icon_32}}, IconPixels::ForWindowSystem);
}

}  // namespace

// Drawing the two larger sizes from the vector source would keep the first
// window off the screen for about 2 ms.
void OfferLargeIconSizes(QApplication& app) { app.setWindowIcon(GameIcon({48, 64})); }

void ConfigureApplication(QApplication& app) {
    app.setStyle(CreateGameStyle());
    app.setPalette(LightPalette());
    app.setWindowIcon(GameIcon({}));
    app.setApplicationName(QStringLiteral("varnaga"));
    // Docks and window managers find the game's icon and name through the
    // desktop file installed under this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.varnaga.Varnaga"));
    app.setApplicationDisplayName(QString());
    // The game alone decides when it ends.
    app.setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    app.setFont(InterfaceFont());
    InstallAccessibleRoles();
}

// Watches one window and makes its view the first time it goes on screen.
class QtGame::Slot final : public WindowObserver {
public:
    Slot(Game& game, Window& window, SpokenChanges& spoken) : game_(game), window_(window), spoken_(spoken) {
        window_.SetObserver(this);
    }
    ~Slot() override { window_.SetObserver(nullptr); }

    WindowView* View() const { return view_.get(); }

    void WindowStateChanged(const Window& window) override {
        if (!view_ && window.State() == WindowState::Shown) {
            view_ = std::make_unique<WindowView>(game_, window_, spoken_);
            view_->Sync();
            return;
        }
        if (!view_) return;
        if (window.State() == WindowState::Unloaded) {
            // An unloaded window keeps no view; the next show draws it afresh.
            // The view may be inside its own close event, so it goes later,
            // but it lets go of the controls now.
            view_->Detach();
            view_->hide();
            view_.release()->deleteLater();
            return;
        }
        view_->WindowStateChanged(window);
    }
    void WindowCaptionChanged(const Window& window) override {
        if (view_) view_->WindowCaptionChanged(window);
    }
    void WindowBroughtToFront(const Window& window) override {
        if (view_) view_->WindowBroughtToFront(window);
    }

private:
    Game& game_;
    Window& window_;
    SpokenChanges& spoken_;
    std::unique_ptr<WindowView> view_;
};

QtGame::QtGame(ProgramEnd endProgram, std::unique_ptr<Clock> clock)
    : endProgram_(std::move(endProgram)),
      clock_(std::move(clock)),
      dice_(*clock_),
      game_(Services{.dice = dice_, .messages = static_cast<MessageBoxes&>(*this), .frontEnd = static_cast<FrontEnd&>(*this)}) {
    spoken_ = std::make_unique<SpokenChanges>();
    for (Window* window : game_.windows.All()) slots_.push_back(std::make_unique<Slot>(game_, *window, *spoken_));
}

QtGame::~QtGame() = default;

WindowView* QtGame::ViewOf(const Window& window) {
    for (auto& slot : slots_) {
        if (slot->View() != nullptr && &slot->View()->Model() == &window) return slot->View();
    }
    return nullptr;
}

// The box belongs to the window on screen the player was using, the main
// window failing that: a box of its own may fall behind the window it
// blocks on some desktops, and the game would seem to hang.
QWidget* QtGame::BoxOwner() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible()) return active;
    WindowView* main = ViewOf(game_.windows.Main());
    return main != nullptr && main->isVisible() ? main : nullptr;
}

void QtGame::Show(const Message& message) {
    MessageBoxView box(message, BoxOwner());
    // A screen reader reads the box's text from its description, which is
    // there from the start: the label may not be, when the box opens.
    box.setAccessibleDescription(box.text());
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        SetAccessibleRole(label, AccessibleRole::Silent);
    }
    box.Run();
}

void QtGame::LeaveEventLoop() { QCoreApplication::exit(0); }

void QtGame::EndProgram() {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    endProgram_();
}

void QtGame::OpenHelp() {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        AddMenuAccessKeys(help_.get(), game_, *spoken_);
    }
    BringToFront(help_.get());
}

}  // namespace varnaga::qt
