#include "qt/window_view.h"

#include <map>
#include <set>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/spoken_name.h"
#include "game/announcement.h"
#include "game/game.h"
#include "presentation/keyboard.h"
#include "presentation/metrics.h"
#include "qt/accessibility.h"
#include "qt/control_widgets.h"
#include "qt/fonts.h"
#include "qt/spoken_changes.h"
#include "qt/text.h"
#include "qt/window_system.h"

namespace varnaga::qt {

namespace {

// The shortcut written after a tab is drawn by the menu where it draws a
// shortcut, and a screen reader, which is not told an item's shortcut, reads
// it with the item's name: "Справка F1".
QString MenuText(const Control& item) {
    const QString text = ToQString(item.Text());
    const char* shortcut = item.Design().shortcut;
    return shortcut == nullptr ? text : text + QLatin1Char('\t') + QString::fromUtf8(shortcut);
}

// The key as the game's key rules name it.
std::string KeyName(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape: return "Escape";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "Enter";
        case Qt::Key_Space: return " ";
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return "Tab";
        case Qt::Key_F10: return "F10";
        default: return event.text().toStdString();
    }
}

}  // namespace

void AddMenuAccessKeys(QWidget* window, Game& game, SpokenChanges& spoken) {
    Window& main = game.windows.Main();
    for (std::size_t i = 0; i < main.Controls().size(); ++i) {
        if (!presentation::AnswersFromEveryWindow(main, i)) continue;
        const std::string letter = presentation::AccessKeyOf(main.Controls()[i]);
        if (letter.empty()) continue;
        // On the layout that types the letter, and on the key that bears it
        // for a player who has the Latin layout on.
        QStringList keys{QStringLiteral("Alt+") + ToQString(letter).toUpper()};
        if (const char latin = presentation::LatinKeyOf(letter); latin != '\0') {
            keys.append(QStringLiteral("Alt+") + QChar::fromLatin1(latin));
        }
        for (const QString& key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), window);
            QObject::connect(shortcut, &QShortcut::activated, window,
                             [&game, &spoken, &main, i] { spoken.Run(game, [&] { return game.Click(main, i); }); });
        }
    }
}

QSize ContentSize(const WindowDesign& design) {
    const presentation::Size size = presentation::ContentSize(design);
    return {size.width, size.height};
}

QString LiteralWindowTitle(const QString& title) {
    QString escaped = title;
    // Qt reads "[*]" in a title as the modified-document marker; doubled, it
    // is shown once as written.
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return escaped;
}

class WindowView::ControlBinding final : public ControlObserver {
public:
    ControlBinding(const Window& window, Control& control, QWidget* widget)
        : window_(window), control_(control), widget_(widget) {
        control_.SetObserver(this);
    }
    ControlBinding(const Window& window, Control& control, QAction* action)
        : window_(window), control_(control), action_(action) {
        control_.SetObserver(this);
    }
    ~ControlBinding() override { control_.SetObserver(nullptr); }

    bool Shows(const Control& control) const { return &control == &control_; }

    void ControlChanged(const Control&) override { Show(); }
    void Show() {
        if (widget_ != nullptr) {
            ShowControl(widget_, control_);
            widget_->setAccessibleName(ToQString(SpokenName(window_, control_)));
        }
        if (action_ != nullptr) {
            action_->setText(MenuText(control_));
            action_->setVisible(control_.Visible());
            action_->setEnabled(control_.Enabled());
        }
    }

private:
    const Window& window_;
    Control& control_;
    QWidget* widget_ = nullptr;
    QAction* action_ = nullptr;
};

WindowView::WindowView(Game& game, Window& model, SpokenChanges& spoken)
    : QWidget(nullptr), game_(game), model_(model), spoken_(spoken) {
    const WindowDesign& design = model.Design();
    setObjectName(QString::fromUtf8(design.name));
    setFont(InterfaceFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetAccessibleRole(this, AccessibleRole::Frame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A compositor that maximises or tiles a window expects it to take the
    // size it configures, or ends the program; the design then keeps its
    // size in the middle of the window.
    layout->setSizeConstraint(UnderWayland() ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    if (presentation::HasMenu(design)) {
        BuildMenus(layout);
    } else {
        AddMenuAccessKeys(this, game_, spoken_);
    }

    auto* content = new QWidget(this);
    content->setObjectName(objectName() + QStringLiteral("Content"));
    SetAccessibleRole(content, AccessibleRole::Content);
    content->setFixedSize(ContentSize(design));
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(design.back.red, design.back.green, design.back.blue));
    content->setPalette(palette);
    layout->addWidget(content, 0, Qt::AlignCenter);
    BuildControls(content);
    BindLatinAccessKeys();
}

WindowView::~WindowView() = default;

void WindowView::BuildMenus(QVBoxLayout* layout) {
    auto* bar = menuBar_ = new QMenuBar(this);
    bar->setObjectName(objectName() + QStringLiteral("Menu"));
    bar->setNativeMenuBar(false);
    layout->setMenuBar(bar);
    const auto& designs = model_.Design().controls;
    auto opensMenu = [&designs](std::string_view item) {
        return std::any_of(designs.begin(), designs.end(),
                           [item](const ControlDesign& c) { return c.parent != nullptr && item == c.parent; });
    };
    std::map<std::string_view, QMenu*> menus;
    for (std::size_t i = 0; i < model_.Controls().size(); ++i) {
        Control& control = model_.Controls()[i];
        const ControlDesign& d = control.Design();
        if (d.kind != ControlKind::MenuItem) continue;
        QAction* action = nullptr;
        if (opensMenu(d.name)) {
            QMenu* menu = menus[d.name] = new QMenu(this);
            // A menu opens in a window of its own, which takes no font from ours.
            menu->setFont(font());
            action = menu->menuAction();
        } else {
            action = new QAction(this);
            connect(action, &QAction::triggered, this, [this, i] { Click(i); });
            if (d.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromUtf8(d.shortcut)));
        }
        action->setObjectName(QString::fromUtf8(d.name));
        if (d.parent != nullptr && menus.contains(d.parent)) {
            menus[d.parent]->addAction(action);
            // A submenu's shortcuts work from anywhere in the window.
            addAction(action);
        } else {
            bar->addAction(action);
        }
        bindings_.push_back(std::make_unique<ControlBinding>(model_, control, action));
    }
}

void WindowView::BuildControls(QWidget* content) {
    auto controls = model_.Controls();
    std::vector<QWidget*> widgets(controls.size(), nullptr);
    auto parentOf = [&](const ControlDesign& d) -> QWidget* {
        if (d.parent == nullptr) return content;
        std::size_t frame = model_.IndexOf(d.parent);
        return frame == Window::npos || widgets[frame] == nullptr ? content : widgets[frame];
    };
    // Frames first, so that the controls inside them have their parent.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlDesign& d = controls[i].Design();
            if (d.kind == ControlKind::MenuItem || (d.kind == ControlKind::Frame) != (pass == 0)) continue;
            widgets[i] = CreateControlWidget(
                d, parentOf(d), [this, i] { Click(i); }, [this, i](const QString& text) { Typed(i, text); });
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (widgets[i] == nullptr) continue;
        const ControlDesign& d = controls[i].Design();
        // The flag runs the turn: the keyboard and a screen reader reach it like a button.
        if (d.kind == ControlKind::Picture && model_.Reacts(i)) {
            widgets[i]->setFocusPolicy(Qt::StrongFocus);
            SetAccessibleRole(widgets[i], AccessibleRole::Button);
        }
        // Tab stops at every figure, read-only.
        if (IsFigure(d)) widgets[i]->setFocusPolicy(Qt::TabFocus);
        if (d.kind == ControlKind::Label) SetAccessibleRole(widgets[i], AccessibleRole::Text);
        if (d.kind == ControlKind::CommandButton) SetAccessibleRole(widgets[i], AccessibleRole::PushButton);
        if (d.kind == ControlKind::OptionButton) SetAccessibleRole(widgets[i], AccessibleRole::Option);
        if (d.kind == ControlKind::Frame) SetAccessibleRole(widgets[i], AccessibleRole::Group);
        if (IsSilent(model_, d)) SetAccessibleRole(widgets[i], AccessibleRole::Silent);
        bindings_.push_back(std::make_unique<ControlBinding>(model_, controls[i], widgets[i]));
    }
    QWidget* previous = nullptr;
    for (std::size_t stop : presentation::TabOrder(model_)) {
        if (widgets[stop] == nullptr) continue;
        if (previous != nullptr) setTabOrder(previous, widgets[stop]);
        previous = widgets[stop];
    }
    widgets_ = std::move(widgets);
}

// Typing the game refuses (a box is up) leaves the box as the model holds it.
void WindowView::Typed(std::size_t control, const QString& text) {
    bool taken = false;
    spoken_.Run(game_, [&] {
        EventResult result = game_.Type(model_, control, text.toStdString());
        taken = result.taken;
        return result;
    });
    if (taken) return;
    for (auto& binding : bindings_) {
        if (binding->Shows(model_.Controls()[control])) binding->Show();
    }
}

void WindowView::Sync() {
    for (auto& binding : bindings_) binding->Show();
    ShowCaption();
    // Polished and sized now, with its menus' captions, the window is made at
    // its size. Showing it polishes it and activates its layout only after
    // making it, and the resize that follows has X11 report a new geometry,
    // which Qt answers with four round trips to the server before the
    // window's first paint.
    ensurePolished();
    layout()->activate();
    WindowStateChanged(model_);
}

void WindowView::Detach() {
    bindings_.clear();
    // On its way out the view no longer stands for the window: a fresh view
    // may be drawn before this one is deleted.
    setObjectName(QString());
}

void WindowView::ShowCaption() { setWindowTitle(LiteralWindowTitle(ToQString(model_.Caption()))); }

void WindowView::Click(std::size_t control) {
    spoken_.Run(game_, [&] { return game_.Click(model_, control); });
}

void WindowView::WindowStateChanged(const Window&) {
    if (model_.State() == WindowState::Shown) {
        // A window with nothing the keyboard can reach tells what it shows as it opens.
        if (!isVisible() && !HasTabStop(this)) spoken_.SayIn(this, ToQString(WindowSummary(model_)));
        BringToFront(this);
    } else {
        hide();
    }
}

void WindowView::WindowCaptionChanged(const Window&) { ShowCaption(); }

void WindowView::WindowBroughtToFront(const Window&) { BringToFront(this); }

// Escape is the close box of a secondary window; it never ends the game.
void WindowView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier || event->key() == Qt::Key_Backtab;
    const presentation::KeyRule* rule = modifiers == Qt::NoModifier || shift
                                            ? presentation::RuleFor(KeyName(*event), false, shift)
                                            : nullptr;
    if (rule != nullptr && rule->action == presentation::KeyAction::CloseWindow &&
        !game_.ClosingEndsTheProgram(model_)) {
        spoken_.Run(game_, [&] { return game_.Close(model_); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// The toolkit finds Alt and a caption's letter on the layout that types it;
// each letter is also bound to the key that bears it, for a player who has
// the Latin layout on.
void WindowView::BindLatinAccessKeys() {
    std::set<std::string> letters;
    for (const Control& control : model_.Controls()) letters.insert(presentation::AccessKeyOf(control));
    for (const std::string& letter : letters) {
        const char latin = presentation::LatinKeyOf(letter);
        if (latin == '\0') continue;
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + QChar::fromLatin1(latin)), this);
        connect(shortcut, &QShortcut::activated, this, [this, letter] { ReachAccessKey(letter); });
    }
}

void WindowView::ReachAccessKey(const std::string& letter) {
    const std::size_t target = presentation::AccessKeyTarget(model_, letter);
    if (target == Window::npos) return;
    if (widgets_[target] != nullptr) {
        widgets_[target]->setFocus(Qt::ShortcutFocusReason);
        Click(target);
        return;
    }
    const QString name = QString::fromUtf8(model_.Controls()[target].Name());
    for (QAction* item : menuBar_->actions()) {
        if (item->objectName() != name) continue;
        if (item->menu() != nullptr) {
            menuBar_->setActiveAction(item);
        } else {
            item->trigger();
        }
    }
}

void WindowView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) spoken_.WindowActivated();
}

void WindowView::closeEvent(QCloseEvent* event) {
    // The game decides what the close box does; the model's new state hides us.
    event->ignore();
    spoken_.Run(game_, [&] { return game_.Close(model_); });
}

}  // namespace varnaga::qt
