#include "qt/control_widgets.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include "presentation/metrics.h"
#include "presentation/text_layout.h"
#include "qt/drawn_text.h"
#include "qt/fonts.h"
#include "qt/svg_picture.h"
#include "qt/text.h"

namespace varnaga::qt {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

Qt::Alignment HorizontalAlignment(Alignment a) {
    switch (a) {
        case Alignment::Left: return Qt::AlignLeft;
        case Alignment::Centre: return Qt::AlignHCenter;
        case Alignment::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QRect PixelBox(const ControlDesign& d) {
    const presentation::Rect r = presentation::ControlRect(d);
    return QRect(r.x, r.y, r.width, r.height);
}

presentation::TextBlock LaidOut(const ControlDesign& design, const QString& text) {
    return presentation::ControlText(design, text.toStdString());
}

// A control's text as the engine lays it out, laid out again whenever the
// text it is asked for is not the one it holds.
class LaidOutText {
public:
    explicit LaidOutText(const ControlDesign& design) : design_(design) {}
    const presentation::TextBlock& Of(const QString& text) {
        if (!ready_ || text != text_) {
            block_ = LaidOut(design_, text);
            text_ = text;
            ready_ = true;
        }
        return block_;
    }
    bool Ready() const { return ready_; }

private:
    const ControlDesign& design_;
    QString text_;
    presentation::TextBlock block_;
    bool ready_ = false;
};

bool Clicked(QMouseEvent* event, const QWidget* widget) {
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

constexpr int WrapFlags(Qt::Alignment alignment) {
    return static_cast<int>(alignment) | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

// A caption's letters, the figures a control may show and a typed name's
// letters, drawn once out of sight, so that the font's glyphs are ready when
// the window first paints them.
void DrawOutOfSight(const QFont& font, const QString& caption, qreal ratio) {
    const QString figures = QStringLiteral("0123456789$%-.,:Жу");
    const QFontMetrics metrics(font);
    const QSize size(std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(figures)) + 1,
                     2 * metrics.height());
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPoint(0, metrics.ascent()), caption);
    painter.drawText(QPoint(0, metrics.height() + metrics.ascent()), figures);
}

class OptionButton final : public QRadioButton {
public:
    OptionButton(const ControlDesign& design, QWidget* parent) : QRadioButton(parent), design_(design) {
        setAutoExclusive(false);
    }

    void ShowText(const QString& text) {
        if (text == this->text() && text_.Ready()) return;
        setText(text);
        setFont(FontOf(text_.Of(text)));
    }

    // What the caption's first painting will need: its letters drawn in its font.
    void PrepareCaption(const QString& text, qreal ratio) const {
        const presentation::TextBlock block = LaidOut(design_, text);
        DrawOutOfSight(FontOf(block), LinesAsText(block), ratio);
    }

protected:
    // The game decides which option is checked, a click on the one already
    // checked included: the widget shows what the model holds.
    void nextCheckState() override {}

    // The style draws the mark; the caption is drawn in the lines the
    // engine laid it out in.
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.state &= ~QStyle::State_HasFocus;
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_RadioButton, option);
        const presentation::TextBlock& caption = text_.Of(text());
        DrawLines(painter, caption, palette().color(QPalette::WindowText));
        if (!hasFocus() || caption.lines.empty()) return;
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = Bounds(caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

private:
    QRect Bounds(const presentation::TextBlock& caption) const {
        QRectF bounds;
        for (const presentation::TextLine& line : caption.lines) {
            bounds |= QRectF(line.x, line.top, line.width, caption.linePitch);
        }
        return bounds.toAlignedRect() & rect();
    }

    const ControlDesign& design_;
    LaidOutText text_{design_};
};

// The style keeps each button's drawn bevel, keyed by its palette's identity;
// a window built afresh gives every button a new palette of the same colours,
// and the bevels would be drawn again on every opening. One palette of each
// set of colours is kept for the run instead.
QPalette KeptPalette(const QPalette& palette) {
    static std::vector<QPalette> kept;
    auto found = std::find(kept.begin(), kept.end(), palette);
    QPalette same = found != kept.end() ? *found : kept.emplace_back(palette);
    // Whether the button is enabled, and its window active, is the
    // palette's current group, which its identity leaves out.
    same.setCurrentColorGroup(palette.currentColorGroup());
    return same;
}

// A button of the game: never a window's default button, and pressed by
// Enter as well as the space bar while it has the focus, as desktop buttons are.
class GameButton : public QPushButton {
public:
    explicit GameButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

class CommandButton final : public GameButton {
public:
    CommandButton(const ControlDesign& design, QWidget* parent) : GameButton(parent), design_(design) {}

    void ShowText(const QString& text) {
        if (text == this->text() && text_.Ready()) return;
        setText(text);
        setFont(FontOf(text_.Of(text)));
    }

    // What the caption's first painting will need: its letters drawn in its
    // font where the button draws them, with the figures a price may change to.
    void PrepareCaption(const QString& text, qreal ratio) {
        const presentation::TextBlock block = LaidOut(design_, text);
        QImage image(size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        DrawLines(painter, block, Qt::black);
        DrawOutOfSight(FontOf(block), QString(), ratio);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = KeptPalette(option.palette);
        option.text.clear();
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        QPointF shift;
        if (isDown()) {
            shift = QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        }
        DrawLines(painter, text_.Of(text()), palette().color(QPalette::ButtonText), shift);
    }

private:
    const ControlDesign& design_;
    LaidOutText text_{design_};
};

// A frame drawn as the design's windows draw theirs: an etched border whose
// top runs through the middle of the caption, so that the controls the
// design puts just below the caption stay clear of it. The window's colour
// shows through.
class FrameBox final : public QGroupBox {
public:
    FrameBox(const ControlDesign& design, QWidget* parent) : QGroupBox(parent), design_(design) {}

    void ShowText(const QString& text) {
        setTitle(text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const presentation::TextBlock& caption = text_.Of(title());
        const int captionHeight = static_cast<int>(std::lround(caption.ascent) + std::lround(caption.descent));
        const QRect border = rect().adjusted(0, captionHeight / 2, -2, -2);
        const int gapFrom = presentation::kFrameCaptionLeft - 2;
        int gapTo = gapFrom;
        if (!caption.lines.empty() && !caption.lines.front().text.empty()) {
            gapTo = presentation::kFrameCaptionLeft + static_cast<int>(std::lround(caption.lines.front().width)) + 2;
        }
        DrawBorder(painter, border, palette().color(QPalette::Dark), gapFrom, gapTo);
        DrawBorder(painter, border.translated(1, 1), palette().color(QPalette::Light), gapFrom, gapTo);
        DrawLines(painter, caption, palette().color(QPalette::WindowText));
    }

private:
    // The top edge leaves a gap for the caption, from gapFrom to gapTo. Each
    // edge is filled as the band a one-pixel pen covers from end to end:
    // stroking it costs the painter many times more.
    static void DrawBorder(QPainter& painter, const QRect& r, const QColor& colour, int gapFrom, int gapTo) {
        const auto edge = [&painter, &colour](QPoint from, QPoint to) {
            const QRect ends(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                             QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
            painter.fillRect(QRectF(ends).translated(-0.5, -0.5), colour);
        };
        edge({r.left(), r.top()}, {r.left() + gapFrom, r.top()});
        edge({r.left() + gapTo, r.top()}, {r.right(), r.top()});
        edge({r.right(), r.top()}, {r.right(), r.bottom()});
        edge({r.right(), r.bottom()}, {r.left(), r.bottom()});
        edge({r.left(), r.bottom()}, {r.left(), r.top()});
    }

    const ControlDesign& design_;
    LaidOutText text_{design_};
};

// A label drawn in the lines the engine laid its text out in: wrapped at
// words, narrowed or shrunk, when it must, so that the whole text fits.
class FittedLabel final : public QLabel {
public:
    FittedLabel(const ControlDesign& design, QWidget* parent) : QLabel(parent), design_(design) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(HorizontalAlignment(design.alignment) | Qt::AlignTop);
        setAutoFillBackground(true);
        setMargin(0);
        setIndent(0);
    }

    void ShowText(const QString& text) {
        if (text == this->text() && text_.Ready()) return;
        AsPlainText([&] { setText(text); });
        setFont(FontOf(text_.Of(text)));
    }

    // The label's design caption laid out in advance, and its letters drawn out of sight.
    static void Prepare(const ControlDesign& design, qreal ratio) {
        const presentation::TextBlock block = LaidOut(design, QString::fromUtf8(design.caption));
        DrawOutOfSight(FontOf(block), LinesAsText(block), ratio);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Polish) return QLabel::event(event);
        bool handled = false;
        AsPlainText([&] { handled = QLabel::event(event); });
        return handled;
    }

    // A figure is a stop of the Tab key: a dotted frame shows where it is.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawLines(painter, text_.Of(text()), palette().color(QPalette::WindowText));
        if (!hasFocus()) return;
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    // A label the keyboard reaches lays out its text through a whole text
    // document, many times the cost of plain text: the main window's figures
    // would pay it as the window is built and again for each figure a day
    // changes. Its text is set and polished as a label the keyboard does not
    // reach.
    template <typename Change>
    void AsPlainText(const Change& change) {
        const Qt::FocusPolicy policy = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        change();
        setFocusPolicy(policy);
    }

    const ControlDesign& design_;
    LaidOutText text_{design_};
};

// A button in the graphical style: its own colour fills it whole, enabled or
// not, whatever the widget style would do to a button's colour (Fusion pales
// it and shades it). The edge is raised and sinks while the button is down;
// a disabled caption is engraved in grey, as the desktop draws it.
class GraphicalButton final : public GameButton {
public:
    GraphicalButton(const ControlDesign& design, QWidget* parent) : GameButton(parent), design_(design) {}

    void ShowText(const QString& text) {
        setText(text);
        setFont(FontOf(text_.Of(text)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::Button));
        const bool sunken = isDown();
        qDrawWinButton(&painter, rect(), colours, sunken, nullptr);
        const QPointF shift = sunken ? QPointF(1, 1) : QPointF();
        const presentation::TextBlock& caption = text_.Of(text());
        if (isEnabled()) {
            DrawLines(painter, caption, colours.color(QPalette::Active, QPalette::ButtonText), shift);
        } else {
            DrawLines(painter, caption, colours.color(QPalette::Light), shift + QPointF(1, 1));
            DrawLines(painter, caption, colours.color(QPalette::Dark), shift);
        }
        if (hasFocus()) {
            painter.setPen(QPen(colours.color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(kEdge + 1, kEdge + 1, -kEdge - 2, -kEdge - 2));
        }
    }

private:
    static constexpr int kEdge = 2;
    const ControlDesign& design_;
    LaidOutText text_{design_};
};

// A picture drawn from its vector source for the screen it is on, so that it
// is as sharp at any scale as the text beside it: a stretched one fills its
// box, any other keeps its own size from the top left.
class ClickablePicture final : public QLabel {
public:
    ClickablePicture(const ControlDesign& design, QWidget* parent, ClickHandler onClick)
        : QLabel(parent), picture_(design.picture), stretch_(design.stretch), onClick_(std::move(onClick)) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Render();
    }
    // The window may have moved to a screen of another scale.
    void paintEvent(QPaintEvent* event) override {
        Render();
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (Clicked(event, this) && onClick_) onClick_();
    }
    // A picture that acts (the flag) is a button to the keyboard: the space
    // bar or Enter clicks it while it has the focus, shown by a dotted frame.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier &&
            (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && onClick_) {
            onClick_();
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLabel::focusOutEvent(event);
        update();
    }

private:
    void Render() {
        const qreal ratio = devicePixelRatioF();
        const QSize size = stretch_ ? this->size() : PictureSize(picture_);
        const QPixmap& shown = pixmap();
        if (!shown.isNull() && shown.devicePixelRatio() == ratio && shown.size() == size * ratio) return;
        setPixmap(DrawnPicture(picture_, size, ratio));
    }

    const char* picture_;
    bool stretch_;
    ClickHandler onClick_;
};

class TextBox final : public QLineEdit {
public:
    TextBox(QWidget* parent, ClickHandler onClick, TypeHandler onType) : QLineEdit(parent), onClick_(std::move(onClick)) {
        // The box takes a paste of any length whole, as the game's figures do.
        setMaxLength(std::numeric_limits<int>::max());
        // Every change counts as typed, the ones a screen reader or voice
        // input makes through the accessibility interface included; the
        // game's own writes come back unchanged and change nothing.
        connect(this, &QLineEdit::textChanged, this, [onType = std::move(onType)](const QString& text) { onType(text); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (Clicked(event, this) && onClick_) onClick_();
    }
    // Reached by Tab, the box keeps its text unselected, the cursor at its
    // end: a screen reader says what it holds, not that it was selected.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (hasSelectedText() && selectedText() == text()) {
            deselect();
            end(false);
        }
    }

private:
    ClickHandler onClick_;
};

// A decorative line, drawn from the design's start by its extent.
class LineShape final : public QWidget {
public:
    LineShape(const ControlDesign& d, QWidget* parent) : QWidget(parent) {
        const presentation::LineEnds ends = presentation::LineEndsOf(d);
        const QPoint start(ends.x1, ends.y1);
        const QPoint end(ends.x2, ends.y2);
        const QRect box = PixelBox(d);
        setGeometry(box);
        start_ = start - box.topLeft();
        end_ = end - box.topLeft();
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetColour(QColor colour) {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(colour_, 1));
        painter.drawLine(start_, end_);
    }

private:
    QPoint start_;
    QPoint end_;
    QColor colour_ = Qt::black;
};

class RoundedRectangle final : public QWidget {
public:
    explicit RoundedRectangle(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetColours(QColor border, QColor fill) {
        border_ = border;
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(border_, 1));
        painter.setBrush(fill_);
        const qreal radius = std::min(width(), height()) / 4.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    QColor border_ = Qt::black;
    QColor fill_ = Qt::lightGray;
};

// A button made out of sight, only to prepare its caption as the window's
// own button will first paint it.
template <typename Button>
void PrepareButtonCaption(const ControlDesign& design, qreal ratio) {
    Button button(design, nullptr);
    button.resize(PixelBox(design).size());
    button.PrepareCaption(QString::fromUtf8(design.caption), ratio);
}

QWidget* CreateWidget(const ControlDesign& d, QWidget* parent, ClickHandler onClick, TypeHandler onType) {
    switch (d.kind) {
        case ControlKind::Label: return new FittedLabel(d, parent);
        case ControlKind::CommandButton: {
            GameButton* button =
                d.graphical ? static_cast<GameButton*>(new GraphicalButton(d, parent)) : new CommandButton(d, parent);
            QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
            return button;
        }
        case ControlKind::TextBox: return new TextBox(parent, std::move(onClick), std::move(onType));
        case ControlKind::OptionButton: {
            auto* option = new OptionButton(d, parent);
            QObject::connect(option, &QRadioButton::clicked, option, [onClick = std::move(onClick)] { onClick(); });
            return option;
        }
        case ControlKind::Frame: return new FrameBox(d, parent);
        case ControlKind::Picture: return new ClickablePicture(d, parent, std::move(onClick));
        case ControlKind::Line: return new LineShape(d, parent);
        case ControlKind::RoundedRectangle: return new RoundedRectangle(parent);
        case ControlKind::MenuItem: break;
    }
    return nullptr;
}

void SetColours(QWidget* widget, QPalette::ColorRole textRole, QPalette::ColorRole backRole, const Control& control) {
    QPalette palette = widget->palette();
    // A disabled control keeps its back colour but greys its text, whatever
    // colour the text has.
    palette.setColor(QPalette::Active, textRole, ToQColor(control.Fore()));
    palette.setColor(QPalette::Inactive, textRole, ToQColor(control.Fore()));
    palette.setColor(backRole, ToQColor(control.Back()));
    widget->setPalette(palette);
}

}  // namespace

QWidget* CreateControlWidget(const ControlDesign& design, QWidget* parent, ClickHandler onClick, TypeHandler onType) {
    QWidget* widget = CreateWidget(design, parent, std::move(onClick), std::move(onType));
    if (widget == nullptr) return nullptr;
    widget->setObjectName(QString::fromUtf8(design.name));
    if (design.kind != ControlKind::Line) widget->setGeometry(PixelBox(design));
    widget->setFont(ToQFont(design.font));
    if (design.pointer == PointerShape::Cross) widget->setCursor(Qt::CrossCursor);
    return widget;
}

void PrepareControl(const ControlDesign& design, qreal ratio) {
    switch (design.kind) {
        case ControlKind::Label:
            if (!design.StoresOnly()) FittedLabel::Prepare(design, ratio);
            break;
        case ControlKind::Picture:
            DrawnPicture(design.picture, design.stretch ? PixelBox(design).size() : PictureSize(design.picture), ratio);
            break;
        case ControlKind::CommandButton:
            if (!design.graphical) {
                PrepareButtonCaption<CommandButton>(design, ratio);
                break;
            }
            [[fallthrough]];
        case ControlKind::TextBox:
        case ControlKind::Frame:
            DrawOutOfSight(ToQFont(design.font), QString::fromUtf8(design.caption), ratio);
            break;
        case ControlKind::OptionButton: PrepareButtonCaption<OptionButton>(design, ratio); break;
        case ControlKind::MenuItem:
        case ControlKind::Line:
        case ControlKind::RoundedRectangle: break;
    }
}

void ShowControl(QWidget* widget, const Control& control) {
    const QString text = ToQString(control.Text());
    switch (control.Kind()) {
        case ControlKind::Label:
            static_cast<FittedLabel*>(widget)->ShowText(text);
            SetColours(widget, QPalette::WindowText, QPalette::Window, control);
            break;
        case ControlKind::CommandButton:
            if (control.Design().graphical) {
                static_cast<GraphicalButton*>(widget)->ShowText(text);
                SetColours(widget, QPalette::ButtonText, QPalette::Button, control);
            } else {
                static_cast<CommandButton*>(widget)->ShowText(text);
            }
            break;
        case ControlKind::TextBox: {
            auto* box = static_cast<QLineEdit*>(widget);
            if (box->text() != text) box->setText(text);
            SetColours(widget, QPalette::Text, QPalette::Base, control);
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = static_cast<OptionButton*>(widget);
            option->ShowText(text);
            option->setChecked(control.Checked());
            SetColours(widget, QPalette::WindowText, QPalette::Window, control);
            break;
        }
        case ControlKind::Frame:
            static_cast<FrameBox*>(widget)->ShowText(text);
            SetColours(widget, QPalette::WindowText, QPalette::Window, control);
            break;
        case ControlKind::Line: static_cast<LineShape*>(widget)->SetColour(ToQColor(control.Fore())); break;
        case ControlKind::RoundedRectangle:
            static_cast<RoundedRectangle*>(widget)->SetColours(ToQColor(control.Fore()), ToQColor(control.Back()));
            break;
        case ControlKind::Picture:
        case ControlKind::MenuItem: break;
    }
    widget->setEnabled(control.Enabled());
    widget->setVisible(control.Visible());
}

}  // namespace varnaga::qt
