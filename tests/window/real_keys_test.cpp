// The key filter fed by a real X server: xdotool types through XTEST, and the keys reach the
// fields the way a keyboard's do, with the text the keyboard layout gives them. Synthesized
// Qt Test events cannot show what this shows: the text a real Delete carries, and a digit of
// another script typed as a character of its own.
//
// Runs under xvfb-run on the xcb platform; skipped elsewhere.
#include "window/system_beep.h"
#include "window/tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using digitry::window::TForm1;

class RealKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void typedIntoSourceDigits_data();
    void typedIntoSourceDigits();

private:
    std::unique_ptr<TForm1> form_;
    int beeps_ = 0;
};

void RealKeysTest::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb") {
        QSKIP("needs a real X server (run under xvfb-run)");
    }
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is not installed");
    digitry::window::setBeepForTesting([this] { ++beeps_; });
}

void RealKeysTest::cleanup() {
    form_.reset();
}

void RealKeysTest::typedIntoSourceDigits_data() {
    QTest::addColumn<QStringList>("xdotool");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // Every row ends by typing 0, so that the test can wait for the field to show it: the
    // keys before it have arrived by then.
    QTest::newRow("digits") << QStringList{QStringLiteral("type"), QStringLiteral("120")}
                            << "99999120" << 0;
    QTest::newRow("left then delete")
        << QStringList{QStringLiteral("key"), QStringLiteral("Left"), QStringLiteral("Delete"),
                       QStringLiteral("type"), QStringLiteral("0")}
        << "99990" << 0;
    QTest::newRow("backspace") << QStringList{QStringLiteral("key"), QStringLiteral("BackSpace"),
                                              QStringLiteral("type"), QStringLiteral("0")}
                               << "99990" << 0;
    QTest::newRow("letter") << QStringList{QStringLiteral("type"), QStringLiteral("a0")} << "999990"
                            << 1;
    // No key of the server's layout has it, so xdotool maps it onto a spare key for the
    // moment of typing; the delay gives the program time to read that mapping first.
    QTest::newRow("Arabic-Indic three")
        << QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("1000"),
                       QString::fromUtf8("\xd9\xa3"
                                         "0")}
        << "999990" << 1;
    QTest::newRow("enter") << QStringList{QStringLiteral("key"), QStringLiteral("Return"),
                                          QStringLiteral("type"), QStringLiteral("0")}
                           << "999990" << 1;
}

void RealKeysTest::typedIntoSourceDigits() {
    QFETCH(QStringList, xdotool);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    beeps_ = 0;
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    form_->SourceEdt->setFocus();
    form_->SourceEdt->end(false);

    QProcess typist;
    typist.start(QStringLiteral("xdotool"), xdotool);
    QVERIFY(typist.waitForStarted());
    // The keys arrive through the event loop, which must keep running while xdotool types.
    QTRY_COMPARE_WITH_TIMEOUT(form_->SourceEdt->text(), text, 10000);
    QTRY_COMPARE(typist.state(), QProcess::NotRunning);
    QCOMPARE(typist.exitCode(), 0);
    QCOMPARE(beeps_, beeps);
    QCOMPARE(form_->SolutionBox->count(), 0);
}

QTEST_MAIN(RealKeysTest)
#include "real_keys_test.moc"
