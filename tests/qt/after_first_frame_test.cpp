// What the start-up can do without waits until the player sees the first window.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "qt/idle_preparation.h"

namespace varnaga::qt {
namespace {

class CountedPaints final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstFrameTest, WorkWaitsUntilTheFirstWindowIsPainted) {
    CountedPaints window;
    window.resize(100, 40);
    int paintsBeforeWork = -1;
    AfterFirstFrame([&] { paintsBeforeWork = window.paints; });
    QCoreApplication::processEvents();
    EXPECT_EQ(paintsBeforeWork, -1) << "the work ran with no window on screen";
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsBeforeWork != -1; }));
    EXPECT_GE(paintsBeforeWork, 1);
}

}  // namespace
}  // namespace varnaga::qt
