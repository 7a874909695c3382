/*
 * Checks three small functions of the window layer against tables of input and expected result:
 * the title made from a program's path, the scaling of an integer by a fraction, and the moving of
 * a window frame into the free part of a screen. A test fetches the columns its _data partner
 * filled, by the same names, and makes one comparison per row. No window is opened and nothing is
 * carried from row to row.
 */
#include "window/form_scale.h"
#include "window/toolkit/application_title.h"
#include "window/toolkit/window_placement.h"

#include <QTest>

class QtLayerTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void mulDiv_data();
    void mulDiv();
    void placedInside_data();
    void placedInside();
};

void QtLayerTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/digitry"
                                       << "Digitry";
    // The name ends at its first period, not its last: AbcDef.Ghi.exe leaves AbcDef, which becomes
    // Abcdef.
    QTest::newRow("mixed case with two periods") << "C:/Apps/AbcDef.Ghi.exe"
                                                 << "Abcdef";
    QTest::newRow("first character raised") << "/opt/dIGITRY"
                                            << "Digitry";
    QTest::newRow("period in the folder only") << "/home/a.b/Solver"
                                               << "Solver";
    QTest::newRow("hyphen") << "./digitry-solve"
                            << "Digitry-solve";
    QTest::newRow("nothing before the period") << "/tmp/.hidden"
                                               << "";
    // The literals are split after \x84 because a hex escape takes in every hex digit that
    // follows, and B and C are hex digits.
    QTest::newRow("non-ASCII") << QString::fromUtf8("/x/\xc3\x84"
                                                    "BC")
                               << QString::fromUtf8("\xc3\x84"
                                                    "bc");
}

void QtLayerTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(digitry::window::applicationTitleFromPath(path), title);
}

void QtLayerTest::mulDiv_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("exact") << 20 << 19 << 20 << 19;
    QTest::newRow("rounds down") << 16 << 19 << 20 << 15;    // 15.2
    QTest::newRow("rounds up") << 329 << 19 << 20 << 313;    // 312.55
    QTest::newRow("half rounds up") << 10 << 19 << 20 << 10; // 9.5
    // The exact value is -9.5; adding a half and rounding down would give -9 here.
    QTest::newRow("negative half rounds away") << -10 << 19 << 20 << -10;
    QTest::newRow("zero") << 0 << 19 << 20 << 0;
}

void QtLayerTest::mulDiv() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(digitry::window::mulDiv(a, b, c), result);
}

void QtLayerTest::placedInside_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect window(209, 107, 640, 478); // 632 x 453 inside a frame
    QTest::newRow("fits") << window << QRect(0, 0, 1280, 1024) << window;
    QTest::newRow("fits exactly") << window << QRect(209, 107, 640, 478) << window;
    // 1280 x 1024 at a scale factor of 2, less a panel along the top.
    QTest::newRow("scaled screen") << window << QRect(0, 24, 640, 488) << QRect(0, 34, 640, 478);
    // Only the axis that overflows moves: 209 + 640 passes 800, so x becomes 800 - 640 = 160 and y
    // stays 107.
    QTest::newRow("too far right only")
        << window << QRect(0, 0, 800, 800) << QRect(160, 107, 640, 478);
    QTest::newRow("too low only") << window << QRect(0, 0, 1024, 500) << QRect(209, 22, 640, 478);
    QTest::newRow("larger than the screen")
        << window << QRect(0, 0, 600, 400) << QRect(0, 0, 600, 400);
    // Height shrinks to the 384 there are and y goes to 0; the width fits, so x stays 209.
    QTest::newRow("higher than the screen only")
        << window << QRect(0, 0, 1024, 384) << QRect(209, 0, 640, 384);
    QTest::newRow("second screen to the right")
        << QRect(1289, 107, 640, 478) << QRect(1280, 0, 800, 600) << QRect(1289, 107, 640, 478);
    QTest::newRow("left of the screen")
        << QRect(-50, 107, 640, 478) << QRect(0, 0, 1280, 1024) << QRect(0, 107, 640, 478);
}

void QtLayerTest::placedInside() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(digitry::window::placedInside(frame, available), placed);
}

// No application object is made; the functions work on strings, integers and rectangles alone.
QTEST_APPLESS_MAIN(QtLayerTest)
#include "qt_layer_test.moc"
