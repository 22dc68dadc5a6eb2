#include "qt/accessibility.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace varnaga::qt {

namespace {

constexpr const char* kRoleProperty = "varnagaAccessibleRole";

bool HasRole(const QObject* object) { return object->property(kRoleProperty).isValid(); }

AccessibleRole RoleOf(const QObject* object) { return static_cast<AccessibleRole>(object->property(kRoleProperty).toInt()); }

bool IsSilent(const QObject* object) { return HasRole(object) && RoleOf(object) == AccessibleRole::Silent; }

QString WithoutAccessMark(QString caption) {
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return caption;
}

// Every interface made here, told apart from the ones Qt makes.
class GameInterface {
public:
    virtual ~GameInterface() = default;
};

// A window or a frame whose silent widgets are no children of it to a screen reader.
class Container final : public QAccessibleWidget, public GameInterface {
public:
    Container(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Heard().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> heard = Heard();
        if (index < 0 || index >= heard.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(heard.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(Heard().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->isWindow()) return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

private:
    QList<QWidget*> Heard() const {
        QList<QWidget*> heard;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w != nullptr && !w->isWindow() && !IsSilent(w)) heard.append(w);
        }
        return heard;
    }
};

// Out of a screen reader's reading, wherever it comes across the widget.
class Unheard final : public QAccessibleWidget, public GameInterface {
public:
    explicit Unheard(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// The flag: a button to the ear, pressed as the space bar presses it.
class PictureButton final : public QAccessibleWidget, public GameInterface {
public:
    explicit PictureButton(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A control's text with the attributes it is drawn with: the widget's font
// is the face and size the engine set the text in, so a screen reader's
// font command and the browser edition tell the same.
class ShownText : public QAccessibleWidget, public QAccessibleTextInterface, public GameInterface {
public:
    ShownText(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Shown();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run in one font.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        const QFont font = widget()->font();
        const double points = font.pixelSize() > 0 ? font.pixelSize() * 0.75 : font.pointSizeF();
        return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;font-style:%4;")
                   .arg(font.family())
                   .arg(points)
                   .arg(font.bold() ? 700 : 400)
                   .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal")) +
               (font.underline() ? QStringLiteral("text-underline-style:solid;") : QString());
    }

protected:
    virtual QString Shown() const {
        const auto* label = qobject_cast<const QLabel*>(object());
        return label != nullptr ? label->text() : QString();
    }
};

// A button: its caption without the access key's mark, pressed by its action.
class TextButton final : public ShownText {
public:
    explicit TextButton(QWidget* widget) : ShownText(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled()) Button()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QString Shown() const override { return WithoutAccessMark(Button()->text()); }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// An option of a frame: the game checks it, on the player's click only.
class Option final : public ShownText {
public:
    explicit Option(QWidget* widget) : ShownText(widget, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& action) override {
        if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled()) Button()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QString Shown() const override { return WithoutAccessMark(Button()->text()); }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

class Notice final : public QAccessibleWidget, public GameInterface {
public:
    explicit Notice(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* GameAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !HasRole(widget)) return nullptr;
    switch (RoleOf(widget)) {
        case AccessibleRole::Frame: return new Container(widget, QAccessible::Window);
        case AccessibleRole::Content: return new Container(widget, QAccessible::Client);
        case AccessibleRole::Group: return new Container(widget, QAccessible::Grouping);
        case AccessibleRole::Button: return new PictureButton(widget);
        case AccessibleRole::Option: return new Option(widget);
        case AccessibleRole::Notice: return new Notice(widget);
        case AccessibleRole::Silent: return new Unheard(widget);
        case AccessibleRole::Text: return new ShownText(widget, QAccessible::StaticText);
        case AccessibleRole::PushButton:
            return qobject_cast<QAbstractButton*>(widget) != nullptr ? new TextButton(widget) : nullptr;
    }
    return nullptr;
}

}  // namespace

void SetAccessibleRole(QWidget* widget, AccessibleRole role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget);
    if (known != nullptr && dynamic_cast<GameInterface*>(known) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

bool HasTabStop(const QWidget* window) {
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(), [window](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window);
    });
}

void InstallAccessibleRoles() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&GameAccessible);
}

}  // namespace varnaga::qt
