// The baseline for the click benchmark: a Qt Widgets program written by hand
// in the shape of the game, with none of its code. A name window whose
// "Играть" builds the main window on the click; a main window of 45 labels
// and a picture that changes labels when clicked; menu items that each open
// a window of 16 widgets, deleted on close and built again on the next open.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <vector>

namespace {

QFont PixelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A picture as a hand-written program keeps one: drawn once, shown often.
const QPixmap& Picture(QSize size) {
    static std::vector<std::pair<QSize, QPixmap>> drawn;
    for (const auto& [kept, pixmap] : drawn) {
        if (kept == size) return pixmap;
    }
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(220, 30, 30));
    painter.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 6, 6);
    painter.end();
    drawn.emplace_back(size, pixmap);
    return drawn.back().second;
}

class ClickablePicture final : public QLabel {
public:
    ClickablePicture(QSize size, QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {
        setPixmap(Picture(size));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

QWidget* Window(const QString& title, QSize size) {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setFixedSize(size);
    return window;
}

// A secondary window: a frame, a picture and 14 controls inside.
void OpenSecondary(const QString& title, QSize size) {
    QWidget* window = Window(title, size);
    auto* frame = new QGroupBox(QStringLiteral("Места обитания:"), window);
    frame->setGeometry(8, 0, size.width() - 16, size.height() - 8);
    auto* picture = new QLabel(frame);
    picture->setPixmap(Picture(QSize(160, 200)));
    picture->setGeometry(8, 16, 160, 200);
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(QStringLiteral("Продажа наркотиков (%1)").arg(100 * i + 150), frame);
        option->setGeometry(180, 16 + 24 * i, 180, 20);
        auto* price = new QLabel(QStringLiteral("%1 $").arg(250 * i), frame);
        price->setFont(PixelFont(11, true));
        price->setGeometry(370, 16 + 24 * i, 60, 20);
    }
    auto* box = new QLineEdit(QStringLiteral("0"), frame);
    box->setGeometry(180, 170, 100, 22);
    auto* button = new QPushButton(QStringLiteral("Купить"), frame);
    button->setGeometry(290, 170, 80, 25);
    window->show();
}

class MainWindow final : public QWidget {
public:
    MainWindow() {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Варнага - Анонимный варнагир"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* bar = new QMenuBar(this);
        layout->setMenuBar(bar);
        struct Item {
            const char* caption;
            const char* title;
            QSize size;
        };
        const std::array items{
            Item{"&Имущество", "Имущество", {458, 242}}, Item{"&Работа", "Работа", {306, 210}},
            Item{"Р&азвлечься", "Развлечься", {418, 234}}, Item{"&Стрелка", "Стрелка", {425, 268}},
            Item{"М&енеджер", "Менеджер", {400, 300}},
        };
        for (const Item& item : items) {
            bar->addAction(QString::fromUtf8(item.caption), this,
                           [item] { OpenSecondary(QString::fromUtf8(item.title), item.size); });
        }
        QMenu* help = bar->addMenu(QStringLiteral("?"));
        help->addAction(QStringLiteral("&Справка"));
        help->addAction(QStringLiteral("О &программе"), this,
                        [] { OpenSecondary(QStringLiteral("О программе"), {394, 334}); });

        auto* content = new QWidget(this);
        content->setFixedSize(452, 359);
        layout->addWidget(content);
        auto* picture = new ClickablePicture(QSize(68, 50), content, [this] { NextDay(); });
        picture->setGeometry(224, 8, 68, 50);
        for (int i = 0; i < 45; ++i) {
            auto* label = new QLabel(QString::number(i * 37), content);
            label->setFont(PixelFont(i % 3 == 0 ? 16 : 11, i % 2 == 0));
            label->setGeometry(8 + 110 * (i % 4), 64 + 25 * (i / 4), 100, 20);
            labels_.push_back(label);
        }
    }

private:
    void NextDay() {
        ++day_;
        for (std::size_t i = 0; i < labels_.size(); i += 3) labels_[i]->setText(QString::number(day_ * 1000 + i));
    }

    std::vector<QLabel*> labels_;
    int day_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(PixelFont(11));
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget name;
    name.setWindowTitle(QStringLiteral("Варнага"));
    name.setFixedSize(314, 42);
    QLabel prompt(QStringLiteral("Введите ваше имя"), &name);
    prompt.setGeometry(8, 24, 121, 17);
    QLineEdit typed(&name);
    typed.setGeometry(136, 17, 97, 24);
    QPushButton play(QStringLiteral("Играть"), &name);
    play.setGeometry(240, 16, 73, 25);
    QObject::connect(&play, &QPushButton::clicked, [&name] {
        (new MainWindow)->show();
        name.hide();
    });
    name.show();
    return QApplication::exec();
}
