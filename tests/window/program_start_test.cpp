// digitry as a desktop program starts: --help and --version answer on standard output and
// exit, and where no window can be opened it says so in one line and exits 1 instead of
// aborting. Runs the built program; the rows that need an X server (one that accepts and one
// that refuses the connection) use the private Xvfb server of tests/e2e/on_x_server.sh.
#include "digitry/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    bool crashed = false;
    bool stillRunning = false;
    QString out;
    QString err;
};

// Runs digitry with `arguments` in the environment, for at most `seconds`.
Run runDigitry(const QStringList& arguments, const QProcessEnvironment& environment, int seconds) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DIGITRY_PATH), arguments);
    Run run;
    if (!process.waitForFinished(seconds * 1000)) {
        run.stillRunning = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The environment with no display of any kind and no platform chosen.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void ownOptions_data();
    void ownOptions();
    void noWindowPossible_data();
    void noWindowPossible();
    void opensWhereAPlatformIsChosen();
};

void ProgramStartTest::ownOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    const QString version =
        QStringLiteral("digitry ") + QString::fromLatin1(digitry::kVersion) + u'\n';
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "Usage: digitry";
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << "Usage: digitry";
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("after a Qt option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("--version")}
        << version;
}

// Answered without a display: nothing is opened to print them.
void ProgramStartTest::ownOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Run run = runDigitry(arguments, withoutDisplay(), 10);
    QVERIFY(!run.crashed && !run.stillRunning);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    QCOMPARE(run.err, QString());
    if (out.startsWith(u"Usage")) {
        QVERIFY(run.out.contains(u"--version") && run.out.contains(u"-platform"));
    }
}

void ProgramStartTest::noWindowPossible_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE, over one without a display
    QTest::addColumn<QString>("reason");
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << "DISPLAY is not set";
    QTest::newRow("xcb chosen, no display")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}
        << "DISPLAY is not set";
    QTest::newRow("-platform xcb, no display")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << QStringList{}
        << "DISPLAY is not set";
    QTest::newRow("no server on the display")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=:7391")} << "cannot be reached";
    QTest::newRow("a display name that means nothing")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=nonsense")} << "display";
    // The test server (tests/e2e/on_x_server.sh) wants the cookie in its XAUTHORITY; without it the server refuses.
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        QTest::newRow("a server that refuses")
            << QStringList{}
            << QStringList{QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY"),
                           QStringLiteral("XAUTHORITY=/nonexistent")}
            << "refused";
    }
}

void ProgramStartTest::noWindowPossible() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, reason);
    QProcessEnvironment settings = withoutDisplay();
    for (const QString& setting : environment) {
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    const Run run = runDigitry(arguments, settings, 10);
    QVERIFY2(!run.crashed, qPrintable(run.err)); // Qt's abort is a crash
    QVERIFY(!run.stillRunning);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(u"digitry: cannot open a window: ") && run.err.contains(reason) &&
                 run.err.contains(u"digitry-solve") && run.err.count(u'\n') == 1 &&
                 run.err.endsWith(u'\n'),
             qPrintable(run.err));
}

// Qt's own options keep working: -platform offscreen needs no display, and the window opens.
void ProgramStartTest::opensWhereAPlatformIsChosen() {
    const Run run =
        runDigitry({QStringLiteral("-platform"), QStringLiteral("offscreen")}, withoutDisplay(), 2);
    QVERIFY2(run.stillRunning, qPrintable(run.err));
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
