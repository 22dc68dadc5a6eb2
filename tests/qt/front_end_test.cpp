#include <map>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "qt/control_widgets.h"
#include "qt/fonts.h"
#include "qt/help_window.h"
#include "qt/qt_game.h"
#include "qt/window_view.h"
#include "presentation/faces.h"
#include "presentation/text_layout.h"
#include "qt/drawn_text.h"
#include "presentation/metrics.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

TEST_F(FrontEndTest, AtStartOnlyTheNameWindowIsOnScreen) {
    EXPECT_EQ(VisibleTopLevels(), QStringList{"Form2"});
    QWidget* nameWindow = TopLevel("Form2");
    EXPECT_EQ(nameWindow->windowTitle(), "Варнага");
    auto* button = nameWindow->findChild<QPushButton*>("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Играть");
    EXPECT_EQ(button->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

TEST_F(FrontEndTest, EnterInTheNameBoxDoesNothing) {
    QTest::keyClick(TopLevel("Form2")->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
    EXPECT_EQ(VisibleTopLevels(), QStringList{"Form2"});
}

TEST_F(FrontEndTest, TypingAndPlayingReachTheEngine) {
    Play("Иван");
    EXPECT_EQ(game.Engine().state.PlayerName.Text(), "Иван");
    EXPECT_EQ(VisibleTopLevels(), QStringList{"Form1"});
    EXPECT_EQ(TopLevel("Form1")->windowTitle(), "Варнага - Иван");
}

TEST_F(FrontEndTest, ANameIsShownInTheTitleExactlyAsTyped) {
    const QString name = "<b>x</b> [*] <img src=x> \u200F";
    Play(name);
    QWidget* main = TopLevel("Form1");
    ASSERT_NE(main->windowHandle(), nullptr);
    EXPECT_EQ(main->windowHandle()->title(), "Варнага - " + name);
}

TEST_F(FrontEndTest, ALongNameIsTakenWhole) {
    const QString name(10000, QChar(u'Ж'));
    // Pasted in one go: the box takes all of it.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, name);
    QApplication::sendEvent(TopLevel("Form2")->findChild<QLineEdit*>("Text1"), &paste);
    Play("");
    EXPECT_EQ(TopLevel("Form1")->windowHandle()->title(), "Варнага - " + name);
}

// Every control of every window gets a widget named after it, placed where
// its design puts it, showing its text as plain text.
TEST_F(FrontEndTest, EveryWindowIsDrawnFromItsModel) {
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->objectName(), QString::fromUtf8(window->Name()));
        for (const Control& control : window->Controls()) {
            const ControlDesign& d = control.Design();
            const QString name = QString::fromUtf8(d.name);
            if (d.kind == ControlKind::MenuItem) {
                EXPECT_NE(view->findChild<QAction*>(name), nullptr) << d.name;
                continue;
            }
            auto* widget = view->findChild<QWidget*>(name);
            ASSERT_NE(widget, nullptr) << window->Name() << "." << d.name;
            if (d.kind != ControlKind::Line) {
                EXPECT_EQ(widget->geometry(), QRect(d.left / 15, d.top / 15, d.width / 15, d.height / 15)) << d.name;
            }
            EXPECT_EQ(widget->isVisibleTo(view), control.Visible()) << d.name;
            EXPECT_EQ(widget->isEnabled(), control.Enabled()) << d.name;
            if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && d.kind == ControlKind::Label) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << d.name;
                EXPECT_EQ(label->text(), QString::fromStdString(control.Text())) << d.name;
            }
        }
    }
}

// Where the label's letters fall when its text is drawn as the label draws
// it, for its screen, but with nothing cut off; in the label's coordinates.
QRect UnclippedInk(const Window& window, const QLabel* label) {
    constexpr int kSpare = 40;
    const qreal ratio = label->devicePixelRatioF();
    QImage image((label->size() + QSize(2 * kSpare, 2 * kSpare)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const ControlDesign& design = window.Peek(label->objectName().toStdString())->Design();
        DrawLines(painter, presentation::ControlText(design, label->text().toStdString()), Qt::black, QPointF(kSpare, kSpare));
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
        }
    }
    const QRectF logical(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio);
    return logical.toAlignedRect().translated(-kSpare, -kSpare);
}

// Every letter of every label is drawn inside its box: none runs past its
// side or is cut off at its foot. A pixel of smoothing may fall just outside
// the letters' boxes.
TEST_F(FrontEndTest, EveryCaptionFitsItsBox) {
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        for (QLabel* label : view->findChildren<QLabel*>()) {
            if (label->textFormat() != Qt::PlainText || label->text().isEmpty()) continue;
            const QRect ink = UnclippedInk(*window, label);
            EXPECT_TRUE(label->rect().adjusted(-1, -1, 1, 1).contains(ink))
                << window->Name() << "." << label->objectName().toStdString() << " drawn at " << ink.x() << "," << ink.y()
                << " " << ink.width() << "x" << ink.height() << " in " << label->width() << "x" << label->height();
        }
    }
}

// The main window's texts that an installed face fits are drawn at the
// design's size, the narrow face serving where the ordinary one is too wide.
TEST_F(FrontEndTest, LabelsThatAFaceFitsKeepTheDesignsSize) {
    Play("");
    QWidget* main = TopLevel("Form1");
    for (const char* name : {"Label3", "Label48", "Label5", "Label24", "Label9", "Label7", "Label46"}) {
        const Font& design = game.Engine().windows.Main()[name].Design().font;
        EXPECT_EQ(main->findChild<QLabel*>(name)->font().pixelSize(), presentation::PixelsFromPoints(design.points)) << name;
    }
}

// Labels the design puts side by side, their boxes touching or overlapping
// by a pixel, keep a gap of two clear pixels at least between their letters.
TEST_F(FrontEndTest, NeighbouringLabelsKeepAGap) {
    Play("");
    QWidget* main = TopLevel("Form1");
    const std::pair<const char*, const char*> neighbours[] = {
        {"Label3", "Label1"}, {"Label11", "Label2"}, {"Label46", "Label47"}, {"Label48", "Label5"}};
    for (const auto& [leftName, rightName] : neighbours) {
        const auto* left = main->findChild<QLabel*>(leftName);
        const auto* right = main->findChild<QLabel*>(rightName);
        const QRect leftInk = UnclippedInk(game.Engine().windows.Main(), left).translated(left->mapTo(main, QPoint()));
        const QRect rightInk = UnclippedInk(game.Engine().windows.Main(), right).translated(right->mapTo(main, QPoint()));
        EXPECT_GE(rightInk.left() - leftInk.right() - 1, 2) << leftName << " and " << rightName;
    }
}

TEST_F(FrontEndTest, LabelsFollowTheModelAndShowMarkupAsText) {
    Play("");
    auto* money = TopLevel("Form1")->findChild<QLabel*>("Label24");
    game.Engine().state.Money.SetText("<b>1</b>");
    EXPECT_EQ(money->text(), "<b>1</b>");
    EXPECT_EQ(money->textFormat(), Qt::PlainText);
    game.Engine().windows.Main()["Label60"].SetVisible(true);
    EXPECT_TRUE(TopLevel("Form1")->findChild<QLabel*>("Label60")->isVisible());
}

TEST_F(FrontEndTest, TheDesignsColoursAreDrawn) {
    Play("");
    auto* dayStep = TopLevel("Form1")->findChild<QLabel*>("Label21");
    EXPECT_EQ(dayStep->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(dayStep->palette().color(QPalette::Window), QColor(255, 192, 128));
    EXPECT_TRUE(dayStep->font().bold());
    EXPECT_TRUE(dayStep->font().italic());
}

TEST_F(FrontEndTest, MenuItemsShowTheirWindowsAndAShownWindowOnlyComesToTheFront) {
    Play("");
    QWidget* main = TopLevel("Form1");
    main->findChild<QAction*>("МенюМенеджер")->trigger();
    QWidget* manager = TopLevel("Form8");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
    const std::string name = game.Engine().state.ManagerName.Text();
    main->findChild<QAction*>("МенюМенеджер")->trigger();
    EXPECT_EQ(game.Engine().state.ManagerName.Text(), name);
    EXPECT_EQ(manager->findChild<QLabel*>("Label2")->text(), QString::fromStdString(name));
}

// Each top-level window's size at the moment the window system makes it.
class SizesWhenMade final : public QObject {
public:
    SizesWhenMade() { qApp->installEventFilter(this); }
    ~SizesWhenMade() override { qApp->removeEventFilter(this); }
    std::map<QString, QSize> sizes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::PlatformSurface ||
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated) {
            return false;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == watched) sizes[widget->objectName()] = static_cast<QWindow*>(watched)->size();
        }
        return false;
    }
};

// A window made at one size and shown at another is resized on the way,
// which costs X11 round trips before its first paint. The main window's menu
// captions, set after its view is built, make its menu bar taller.
TEST_F(FrontEndTest, WindowsAreMadeAtTheSizeTheyShowAt) {
    SizesWhenMade made;
    Play("");
    Show(game.Engine().windows.Property());
    for (const char* name : {"Form1", "Form4"}) {
        ASSERT_TRUE(made.sizes.contains(name)) << name;
        EXPECT_EQ(made.sizes[name], TopLevel(name)->size()) << name;
    }
}

TEST_F(FrontEndTest, TheHelpAndAboutItemsHaveTheirShortcuts) {
    Play("");
    QWidget* main = TopLevel("Form1");
    EXPECT_EQ(main->findChild<QAction*>("МенюСправка")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(main->findChild<QAction*>("МенюОпрограмме")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(main->actions().contains(main->findChild<QAction*>("МенюСправка")));
    // A screen reader reads the key with the item.
    EXPECT_EQ(main->findChild<QAction*>("МенюСправка")->text(), "&Справка\tF1");
    main->findChild<QAction*>("МенюОпрограмме")->trigger();
    EXPECT_TRUE(TopLevel("Form13")->isVisible());
}

TEST_F(FrontEndTest, TheHelpPageIsCarriedInsideAndFollowsNoLink) {
    Play("");
    TopLevel("Form1")->findChild<QAction*>("МенюСправка")->trigger();
    HelpWindow* help = game.Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Помощь в игре ВАРНАГА 1.1");
    EXPECT_FALSE(help->Page()->openLinks());
    EXPECT_FALSE(help->Page()->openExternalLinks());
    const QString text = help->Page()->toPlainText();
    // The sections in their order, the keys after the others, the free line last.
    qsizetype previous = -1;
    for (const char* section : {"Цель игры:", "Имущество.", "Работа.", "Развлечение.", "Стрелка.", "N.B!", "Клавиши.",
                                "Игра распространяется бесплатно."}) {
        const qsizetype at = text.indexOf(QString::fromUtf8(section));
        EXPECT_GT(at, previous) << section;
        previous = at;
    }
    // A turn moves the calendar one to five days, the first none.
    EXPECT_FALSE(text.contains("на день вперёд"));
    EXPECT_TRUE(text.contains("от одного до пяти дней"));
    EXPECT_FALSE(help->Page()->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/passwd")).isValid());
    EXPECT_FALSE(help->Page()->loadResource(QTextDocument::HtmlResource, QUrl("http://example.invalid/")).isValid());
}

// The close box unloads the window and its view goes with it; the menu then
// draws one fresh view, never a second window of the same name.
TEST_F(FrontEndTest, TheCloseBoxUnloadsASecondaryWindowAndItsView) {
    Play("");
    QPointer<QWidget> about = Show(game.Engine().windows.About());
    about->close();
    EXPECT_EQ(game.Engine().windows.About().State(), WindowState::Unloaded);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(game.Engine().Ended());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
    EXPECT_EQ(game.ViewOf(game.Engine().windows.About()), nullptr);

    QWidget* again = OpenFromMenu("МенюОпрограмме", "Form13");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    int named = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) named += widget->objectName() == "Form13" ? 1 : 0;
    EXPECT_EQ(named, 1);
}

TEST_F(FrontEndTest, ClosingTheNameWindowEndsTheProgram) {
    TopLevel("Form2")->close();
    EXPECT_TRUE(game.Engine().Ended());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(VisibleTopLevels(), QStringList{});
}

TEST_F(FrontEndTest, ClosingTheMainWindowEndsTheProgram) {
    Play("");
    TopLevel("Form1")->close();
    EXPECT_TRUE(game.Engine().Ended());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(VisibleTopLevels(), QStringList{});
}

TEST_F(FrontEndTest, MessageBoxesShowTheirTextAsPlainText) {
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    QString shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownFormat = box->textFormat();
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    game.Engine().messages.Show(Message{.text = "<b>5$</b>", .icon = MessageIcon::Warning});
    EXPECT_EQ(shownText, "<b>5$</b>");
    EXPECT_EQ(shownFormat, Qt::PlainText);
    EXPECT_EQ(shownTitle, "Варнага");
    EXPECT_EQ(shownIcon, QMessageBox::Warning);
}

// A win names the stake as typed; a pasted megabyte of digits must neither
// stall the box nor push its button off the screen.
TEST_F(FrontEndTest, ABoxNamingAHugeStakeStaysOnScreen) {
    const std::string stake = std::string(1 << 20, '0') + "5";
    QString shown;
    QSize size;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        size = box->sizeHint();
        box->button(QMessageBox::Ok)->click();
    });
    game.Engine().messages.Show(Message{.text = "Вы выйграли " + stake + " $"});
    EXPECT_TRUE(shown.startsWith("Вы выйграли 000"));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(QString(shown).remove(QChar(0x200B)).size(), 1001);
    EXPECT_LT(size.height(), QApplication::primaryScreen()->availableGeometry().height());
    EXPECT_LT(size.width(), QApplication::primaryScreen()->availableGeometry().width());
}

// The game's own texts are shown exactly.
TEST_F(FrontEndTest, AnOrdinaryBoxShowsItsTextExactly) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const std::string text = "Вы проиграли битву и должны заплатить Солнцевам 200$";
    game.Engine().messages.Show(Message{.text = text});
    EXPECT_EQ(shown.toStdString(), text);
}

TEST_F(FrontEndTest, AClickOnTheFlagRunsATurn) {
    Play("");
    QTest::mouseClick(TopLevel("Form1")->findChild<QLabel*>("Image1"), Qt::LeftButton);
    EXPECT_EQ(game.Engine().state.Mood.Text(), "98");
    EXPECT_EQ(TopLevel("Form1")->findChild<QLabel*>("Label46")->text(), "98");
    EXPECT_NE(game.Engine().state.DayStep.Text(), "0");
}

// The turn's end of the game: its box, then every window leaves the screen
// and the program ends; no later phase runs.
TEST_F(FrontEndTest, AnEndOfTheGameClosesEverythingAfterItsBox) {
    Play("");
    game.Engine().state.Money.SetText("0");
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_EQ(programEnds, 0) << "the program ends only after the box";
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(TopLevel("Form1")->findChild<QLabel*>("Image1"), Qt::LeftButton);
    EXPECT_EQ(shown, "У тебя нет больше денег");
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(VisibleTopLevels(), QStringList{});
    EXPECT_EQ(game.Engine().state.Mood.Text(), "100");
}

TEST(WindowViewGeometryTest, ContentHoldsEveryControl) {
    for (const WindowDesign* design : GameDesigns()) {
        QSize size = ContentSize(*design);
        for (const ControlDesign& c : design->controls) {
            if (c.parent != nullptr || c.kind == ControlKind::MenuItem || c.StoresOnly()) continue;
            EXPECT_LE(presentation::PixelsFromTwips(std::max(c.left, c.Right())), size.width()) << design->name << "." << c.name;
            EXPECT_LE(presentation::PixelsFromTwips(std::max(c.top, c.Bottom())), size.height()) << design->name << "." << c.name;
        }
    }
}

TEST(WindowTitleTest, PlaceholdersAreShownAsTyped) {
    EXPECT_EQ(LiteralWindowTitle("a [*] b"), "a [*][*] b");
    EXPECT_EQ(LiteralWindowTitle("plain"), "plain");
}

}  // namespace
}  // namespace varnaga::qt
