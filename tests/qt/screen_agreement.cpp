#include "tests/qt/screen_agreement.h"

#include <array>
#include <cmath>
#include <map>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/number_text.h"
#include "qt/qt_game.h"
#include "qt/text.h"
#include "qt/window_view.h"

namespace varnaga::qt {

namespace {

// The main window's labels that show a figure of the game.
constexpr std::array kFigureLabels{"Label1", "Label2", "Label30", "Label21", "Label24", "Label6",
                                   "Label25", "Label28", "Label46", "Label52"};
constexpr std::array kMoodFaces{"Image2", "Image3", "Image4", "Image5"};

std::string Where(const Window& window, const Control& control) {
    return std::string(window.Name()) + "." + std::string(control.Name());
}

// What the widget shows against the control, for the kinds that show a text.
bool ShowsItsText(QObject* widget, const Control& control) {
    const QString text = ToQString(control.Text());
    switch (control.Kind()) {
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(widget);
            return label->text() == text && label->textFormat() == Qt::PlainText;
        }
        case ControlKind::CommandButton: return static_cast<QAbstractButton*>(widget)->text() == text;
        case ControlKind::TextBox: return static_cast<QLineEdit*>(widget)->text() == text;
        case ControlKind::OptionButton: {
            auto* option = static_cast<QRadioButton*>(widget);
            return option->text() == text && option->isChecked() == control.Checked();
        }
        case ControlKind::Frame: return static_cast<QGroupBox*>(widget)->title() == text;
        // After a tab, the item's shortcut.
        case ControlKind::MenuItem: return static_cast<QAction*>(widget)->text().section(QLatin1Char('\t'), 0, 0) == text;
        default: return true;
    }
}

void CompareControls(const Window& window, WindowView& view, std::vector<std::string>& broken) {
    for (const Control& control : window.Controls()) {
        const QString name = ToQString(std::string(control.Name()));
        bool shown = false;
        bool enabled = false;
        QObject* drawn = nullptr;
        if (control.Kind() == ControlKind::MenuItem) {
            auto* action = view.findChild<QAction*>(name);
            drawn = action;
            if (action != nullptr) {
                shown = action->isVisible();
                enabled = action->isEnabled();
            }
        } else {
            auto* widget = view.findChild<QWidget*>(name);
            drawn = widget;
            if (widget != nullptr) {
                // The widget's own state, whatever its frame's.
                shown = !widget->isHidden();
                enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
            }
        }
        if (drawn == nullptr) {
            broken.push_back(Where(window, control) + " has no widget");
            continue;
        }
        if (shown != control.Visible()) broken.push_back(Where(window, control) + " is drawn " + (shown ? "shown" : "hidden"));
        if (enabled != control.Enabled()) broken.push_back(Where(window, control) + " is drawn " + (enabled ? "enabled" : "disabled"));
        if (!ShowsItsText(drawn, control)) broken.push_back(Where(window, control) + " does not show \"" + control.Text().substr(0, 40) + "\"");
    }
    if (view.windowTitle() != LiteralWindowTitle(ToQString(window.Caption()))) {
        broken.push_back(std::string(window.Name()) + " is titled \"" + view.windowTitle().toStdString() + "\"");
    }
}

void CheckMainFigures(WindowView& main, std::vector<std::string>& broken) {
    for (const char* name : kFigureLabels) {
        auto* label = main.findChild<QLabel*>(name);
        if (label == nullptr) continue;
        const std::string text = label->text().toStdString();
        const double value = NumberFromText(text);
        if (!std::isfinite(value) || TextFromNumber(value) != text) {
            broken.push_back(std::string("Form1.") + name + " shows \"" + text.substr(0, 40) + "\", no number");
        }
    }
    int faces = 0;
    for (const char* face : kMoodFaces) {
        auto* picture = main.findChild<QLabel*>(face);
        faces += picture != nullptr && !picture->isHidden() ? 1 : 0;
    }
    if (faces != 1) broken.push_back(std::to_string(faces) + " mood faces drawn");
}

}  // namespace

std::vector<std::string> ScreenDisagreements(QtGame& game) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> broken;

    std::map<QString, int> named;
    int viewsAlive = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->objectName().isEmpty()) ++named[widget->objectName()];
        if (dynamic_cast<WindowView*>(widget) != nullptr) ++viewsAlive;
    }
    for (const auto& [name, count] : named) {
        if (count > 1) broken.push_back(std::to_string(count) + " top-level widgets named " + name.toStdString());
    }

    int viewsHeld = 0;
    for (Window* window : game.Engine().windows.All()) {
        WindowView* view = game.ViewOf(*window);
        const bool onScreen = view != nullptr && view->isVisible();
        const std::string name(window->Name());
        if ((window->State() == WindowState::Shown) != onScreen) {
            broken.push_back(name + (onScreen ? " is drawn though not shown" : " is shown but not drawn"));
        }
        if (view == nullptr) continue;
        ++viewsHeld;
        if (!window->Loaded()) broken.push_back(name + " keeps a view after its unload");
        if (view->objectName() != ToQString(name)) broken.push_back(name + "'s view is named " + view->objectName().toStdString());
        CompareControls(*window, *view, broken);
        if (window == &game.Engine().windows.Main()) CheckMainFigures(*view, broken);
    }
    if (viewsAlive != viewsHeld) {
        broken.push_back(std::to_string(viewsAlive - viewsHeld) + " window views alive that no window holds");
    }
    return broken;
}

}  // namespace varnaga::qt
