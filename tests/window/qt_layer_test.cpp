#include "window/application_title.h"
#include "window/form_scaling.h"

#include <QTest>

class QtLayerTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void mulDiv_data();
    void mulDiv();
};

void QtLayerTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/digitry"
                                       << "Digitry";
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

QTEST_APPLESS_MAIN(QtLayerTest)
#include "qt_layer_test.moc"
