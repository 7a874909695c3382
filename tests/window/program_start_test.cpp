// digitry as a desktop program starts: --help and --version answer on standard output and
// exit, anything else that is not Qt's is a usage error, where no window can be opened it says
// so in one line and exits 1 instead of aborting, and wherever Qt can open one it does. Runs the
// built program; the rows that need an X server (one that accepts and one that refuses the
// connection) use the private Xvfb server of tests/e2e/on_x_server.sh, those that need a Wayland
// compositor a headless weston of the test's own, on the default socket of a private runtime
// folder.
#include "digitry/version.h"
#include "skip_or_fail.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    bool crashed = false;
    bool stillRunning = false;
    QString out;
    QString err;
};

QString platformPluginFolder();

// Starts digitry with `arguments` in the environment. With a `hidingPlace` (an empty folder),
// as where qt6-wayland is not installed: in a mount namespace of its own, where the folder of
// Qt's platform plugins is emptied and given back every plugin but the Wayland ones (links into
// its old contents, which `hidingPlace` keeps in sight).
void startDigitry(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& hidingPlace = {}) {
    process.setProcessEnvironment(environment);
    if (hidingPlace.isEmpty()) {
        process.start(QStringLiteral(DIGITRY_PATH), arguments);
        return;
    }
    const QString hide = QStringLiteral(
        "platforms=$1 kept=$2; shift 2\n"
        "mount --bind \"$platforms\" \"$kept\" && mount -t tmpfs tmpfs \"$platforms\" || exit 99\n"
        "for plugin in \"$kept\"/*.so; do\n"
        "    case ${plugin##*/} in libqwayland*) ;; *) ln -s \"$plugin\" \"$platforms/\" || exit "
        "99 ;; esac\n"
        "done\n"
        "exec \"$@\"\n");
    process.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                              hide, QStringLiteral("sh"), platformPluginFolder(), hidingPlace,
                              QStringLiteral(DIGITRY_PATH)} +
                      arguments);
}

// Runs digitry as startDigitry does, for at most `seconds`.
Run runDigitry(const QStringList& arguments, const QProcessEnvironment& environment, int seconds,
               const QString& hidingPlace = {}) {
    QProcess process;
    startDigitry(process, arguments, environment, hidingPlace);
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
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

// A runtime folder as the session makes it: private to its user.
bool makeRuntimeFolder(const QString& path) {
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString platformPluginFolder() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownOptions_data();
    void ownOptions();
    void ownOptionsOnAFullDevice_data();
    void ownOptionsOnAFullDevice();
    void usageErrors_data();
    void usageErrors();
    void noWindowPossible_data();
    void noWindowPossible();
    void opensWhereQtCan_data();
    void opensWhereQtCan();

private:
    // `environment` (NAME=VALUE, where @compositor and @empty stand for the two runtime
    // folders) over one without a display.
    QProcessEnvironment settings(const QStringList& environment) const;
    // Where the Wayland platform plugins can be hidden from digitry (startDigitry), or nothing
    // where no mount namespace can be made here.
    QString hidingPlace() const;

    QTemporaryDir folders_;
    QString compositorRuntime_; // a runtime folder with weston on its default socket, wayland-0
    QString emptyRuntime_;      // a runtime folder with no compositor
    QProcess weston_;
};

void ProgramStartTest::initTestCase() {
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        DIGITRY_QSKIP_OR_FAIL(
            QStringLiteral("needs an X server (run under tests/e2e/on_x_server.sh)"));
    }
    QVERIFY(folders_.isValid());
    compositorRuntime_ = folders_.filePath(QStringLiteral("compositor"));
    emptyRuntime_ = folders_.filePath(QStringLiteral("empty"));
    QVERIFY(makeRuntimeFolder(compositorRuntime_) && makeRuntimeFolder(emptyRuntime_));
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    QVERIFY2(!weston.isEmpty(), "weston is not installed (scripts/packages.sh lists it)");
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositorRuntime_);
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    weston_.setStandardOutputFile(QProcess::nullDevice());
    weston_.start(weston,
                  {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                   QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                   QStringLiteral("--socket=wayland-0"), QStringLiteral("--shell=kiosk-shell.so"),
                   QStringLiteral("--log=") + folders_.filePath(QStringLiteral("weston.log"))});
    QVERIFY(weston_.waitForStarted());
    // weston makes its lock file once its socket listens.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(compositorRuntime_ + QStringLiteral("/wayland-0.lock")) ||
            weston_.state() != QProcess::Running,
        20000);
    QVERIFY2(weston_.state() == QProcess::Running, "weston did not start");
}

void ProgramStartTest::cleanupTestCase() {
    weston_.terminate();
    weston_.waitForFinished();
}

QProcessEnvironment ProgramStartTest::settings(const QStringList& environment) const {
    QProcessEnvironment result = withoutDisplay();
    result.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime_);
    for (const QString& setting : environment) {
        QString value = setting.section(u'=', 1);
        value.replace(QStringLiteral("@compositor"), compositorRuntime_);
        value.replace(QStringLiteral("@empty"), emptyRuntime_);
        const QString name = setting.section(u'=', 0, 0);
        if (name.startsWith(u'-')) {
            result.remove(name.mid(1));
        } else {
            result.insert(name, value);
        }
    }
    return result;
}

QString ProgramStartTest::hidingPlace() const {
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")});
    const bool namespaces = probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit &&
                            probe.exitCode() == 0;
    const bool installed =
        !QDir(platformPluginFolder()).entryList({QStringLiteral("libqwayland*.so")}).isEmpty();
    const QString place = folders_.filePath(QStringLiteral("hidden-platforms"));
    return namespaces && installed && QDir().mkpath(place) ? place : QString();
}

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

void ProgramStartTest::ownOptionsOnAFullDevice_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("what");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("the help");
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("the version");
}

// An answer that cannot be written says so, as digitry-solve's do, instead of ending in silence.
void ProgramStartTest::ownOptionsOnAFullDevice() {
    QFETCH(QString, option);
    QFETCH(QString, what);
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        DIGITRY_QSKIP_OR_FAIL(QStringLiteral("no /dev/full here"));
    }
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(DIGITRY_PATH), {option});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("digitry: cannot write ") + what +
                 QStringLiteral(": No space left on device\n"));
}

void ProgramStartTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("an unknown option")
        << QStringList{QStringLiteral("--bogus")} << "unknown option '--bogus'";
    QTest::newRow("an unknown one-dash option")
        << QStringList{QStringLiteral("-x")} << "unknown option '-x'";
    QTest::newRow("digitry-solve's arguments")
        << QStringList{QStringLiteral("10"), QStringLiteral("99999")} << "unexpected argument '10'";
    QTest::newRow("after Qt's options")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("-style"),
                       QStringLiteral("Fusion"), QStringLiteral("-style=Fusion"),
                       QStringLiteral("extra")}
        << "unexpected argument 'extra'";
    QTest::newRow("a Qt option without its value")
        << QStringList{QStringLiteral("-platform")} << "option '-platform' needs a value";
    QTest::newRow("a control character, shown harmless")
        << QStringList{QStringLiteral("--\x1b[31m")} << "unknown option '--";
}

// Refused before anything is opened, as digitry-solve refuses them: digitry takes no arguments
// of its own beside --help and --version, and a stray one should not open the window unnoticed.
void ProgramStartTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Run run = runDigitry(arguments, environment, 10);
    QVERIFY(!run.crashed && !run.stillRunning);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    const QStringList lines = run.err.split(u'\n');
    QCOMPARE(lines.size(), 4); // three lines and the end of the last
    QVERIFY2(lines[0].startsWith(QStringLiteral("digitry: ") + problem), qPrintable(run.err));
    QVERIFY2(!run.err.contains(u'\x1b'), qPrintable(run.err));
    QCOMPARE(lines[1], QStringLiteral("Usage: digitry [Qt options]"));
    QCOMPARE(lines[2], QStringLiteral("Try 'digitry --help' for more."));
}

void ProgramStartTest::noWindowPossible_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // as settings() reads it
    QTest::addColumn<bool>("withoutWaylandPlugins");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char* name, const QStringList& arguments,
                        const QStringList& environment, const char* reason,
                        bool withoutWaylandPlugins = false) {
        QTest::newRow(name) << arguments << environment << withoutWaylandPlugins
                            << QString::fromUtf8(reason);
    };
    const QString platform = QStringLiteral("-platform");
    row("no display at all", {}, {}, "no display (DISPLAY is not set)");
    row("xcb chosen, no display", {}, {QStringLiteral("QT_QPA_PLATFORM=xcb")},
        "DISPLAY is not set");
    row("-platform xcb, no display", {platform, QStringLiteral("xcb")}, {}, "DISPLAY is not set");
    row("no server on the display", {}, {QStringLiteral("DISPLAY=:7391")}, "cannot be reached");
    row("a display name that means nothing", {}, {QStringLiteral("DISPLAY=nonsense")}, "display");
    row("DISPLAY set but empty", {}, {QStringLiteral("DISPLAY=")},
        "no display (DISPLAY is set but empty)");
    // The test server (tests/e2e/on_x_server.sh) wants the cookie in its XAUTHORITY; without it the
    // server refuses.
    const QString display = QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
    row("a server that refuses", {}, {display, QStringLiteral("XAUTHORITY=/nonexistent")},
        "refused");
    // The server opens the display whatever screen it names; Qt then aborts on the screen.
    row("a screen the server does not have", {}, {display + QStringLiteral(".9")},
        "has no screen 9");
    row("WAYLAND_DISPLAY names no compositor, no DISPLAY", {},
        {QStringLiteral("WAYLAND_DISPLAY=nonesuch")},
        "no Wayland compositor answers on 'nonesuch' (No such file or directory), and no display "
        "(DISPLAY is not set)");
    row("QT_QPA_PLATFORM=wayland on a console", {}, {QStringLiteral("QT_QPA_PLATFORM=wayland")},
        "no Wayland compositor answers on 'wayland-0' (No such file or directory);");
    row("-platform wayland, no compositor", {platform, QStringLiteral("wayland")}, {},
        "no Wayland compositor answers on 'wayland-0'");
    row("XDG_SESSION_TYPE=wayland, no compositor", {}, {QStringLiteral("XDG_SESSION_TYPE=wayland")},
        "no Wayland compositor answers on 'wayland-0' (No such file or directory), and no display");
    row("no runtime folder", {},
        {QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("-XDG_RUNTIME_DIR")},
        "(XDG_RUNTIME_DIR is invalid or not set in the environment);");
    row("a list where neither works", {}, {QStringLiteral("QT_QPA_PLATFORM=wayland;xcb")},
        "no Wayland compositor answers on 'wayland-0' (No such file or directory), and no display "
        "(DISPLAY is not set);");
    row("a platform that is not installed", {}, {QStringLiteral("QT_QPA_PLATFORM=nonesuch")},
        "the Qt platform plugin 'nonesuch' is not installed;");
    row("a list that names none", {}, {QStringLiteral("QT_QPA_PLATFORM=;")},
        "the platform list ';' names no platform");
    row("without qt6-wayland, a compositor, no DISPLAY", {},
        {QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
         QStringLiteral("XDG_RUNTIME_DIR=@compositor")},
        "the Qt platform plugin 'wayland' is not installed (package qt6-wayland), and no display "
        "(DISPLAY is not set)",
        true);
}

void ProgramStartTest::noWindowPossible() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, withoutWaylandPlugins);
    QFETCH(QString, reason);
    const QString hiding = withoutWaylandPlugins ? hidingPlace() : QString();
    if (withoutWaylandPlugins && hiding.isEmpty()) {
        DIGITRY_QSKIP_OR_FAIL(
            QStringLiteral("no mount namespace here to hide the Wayland plugins in"));
    }
    const Run run = runDigitry(arguments, settings(environment), 10, hiding);
    QVERIFY2(!run.crashed, qPrintable(run.err)); // Qt's abort is a crash
    QVERIFY(!run.stillRunning);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(u"digitry: cannot open a window: ") && run.err.contains(reason) &&
                 run.err.contains(u"digitry-solve") && run.err.count(u'\n') == 1 &&
                 run.err.endsWith(u'\n'),
             qPrintable(run.err));
}

void ProgramStartTest::opensWhereQtCan_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // as settings() reads it
    QTest::addColumn<bool>("withoutWaylandPlugins");
    QTest::addColumn<QString>("opensOn"); // wayland, xcb or offscreen
    const auto row = [](const char* name, const QStringList& arguments,
                        const QStringList& environment, const char* opensOn,
                        bool withoutWaylandPlugins = false) {
        QTest::newRow(name) << arguments << environment << withoutWaylandPlugins
                            << QString::fromLatin1(opensOn);
    };
    const QString compositor = QStringLiteral("XDG_RUNTIME_DIR=@compositor");
    row("-platform offscreen", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, {},
        "offscreen");
    row("WAYLAND_DISPLAY names the compositor", {},
        {compositor, QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, "wayland");
    row("XDG_SESSION_TYPE=wayland, the default socket", {},
        {compositor, QStringLiteral("XDG_SESSION_TYPE=wayland")}, "wayland");
    row("QT_QPA_PLATFORM=wayland, the default socket", {},
        {compositor, QStringLiteral("QT_QPA_PLATFORM=wayland")}, "wayland");
    row("a list whose second works", {},
        {compositor, QStringLiteral("QT_QPA_PLATFORM=xcb;wayland")}, "wayland");
    row("-platform over QT_QPA_PLATFORM", {QStringLiteral("-platform"), QStringLiteral("wayland")},
        {compositor, QStringLiteral("QT_QPA_PLATFORM=xcb")}, "wayland");
    row("the session's socket in WAYLAND_DISPLAY as a path", {},
        {QStringLiteral("WAYLAND_DISPLAY=@compositor/wayland-0")}, "wayland");
    const QString display = QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
    row("WAYLAND_DISPLAY names no compositor, X works", {},
        {display, QStringLiteral("WAYLAND_DISPLAY=nonesuch")}, "xcb");
    row("without qt6-wayland in a Wayland session, X works", {},
        {display, compositor, QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, "xcb", true);
}

// The platform Qt picks opens the window: seen on the Wayland connection (WAYLAND_DEBUG logs
// its requests) as a surface given its first buffer after its first configure, on X as a
// window of the program's mapped, offscreen as a program that keeps running.
void ProgramStartTest::opensWhereQtCan() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, withoutWaylandPlugins);
    QFETCH(QString, opensOn);
    const QString hiding = withoutWaylandPlugins ? hidingPlace() : QString();
    if (withoutWaylandPlugins && hiding.isEmpty()) {
        DIGITRY_QSKIP_OR_FAIL(
            QStringLiteral("no mount namespace here to hide the Wayland plugins in"));
    }
    QProcessEnvironment settings = this->settings(environment);
    settings.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess digitry;
    digitry.setProcessChannelMode(QProcess::MergedChannels);
    startDigitry(digitry, arguments, settings, hiding);
    QVERIFY(digitry.waitForStarted());
    QByteArray said;
    const auto opened = [&] {
        said += digitry.readAll();
        if (opensOn == u"wayland") {
            const qsizetype configured = said.indexOf(".ack_configure(");
            return configured >= 0 && said.indexOf(".attach(", configured) >= 0;
        }
        if (opensOn == u"xcb") {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(digitry.processId())});
            return search.waitForFinished() && search.exitCode() == 0;
        }
        return digitry.state() == QProcess::Running;
    };
    const auto ended = [&] { return digitry.state() != QProcess::Running; };
    if (opensOn == u"offscreen") {
        QTest::qWait(1000); // nothing to see from outside: it keeps running
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(opened() || ended(), 20000);
    }
    const bool open = opened();
    digitry.kill();
    digitry.waitForFinished();
    QVERIFY2(open, said.right(2000).constData());
    if (opensOn == u"wayland") {
        QVERIFY2(said.contains("xdg_toplevel@") &&
                     said.contains("set_app_id(\"org.example.Digitry\")"),
                 said.right(2000).constData());
    }
    // Nothing but the protocol log: Qt is not left to fail aloud on a platform before the one
    // that opens. (Offscreen, Qt itself says that platform cannot size a window to its hints.)
    if (opensOn != u"offscreen") {
        QByteArrayList saidBeside;
        for (const QByteArray& line : said.split('\n')) {
            if (!line.isEmpty() && !line.startsWith('[')) {
                saidBeside << line;
            }
        }
        QVERIFY2(saidBeside.isEmpty(), saidBeside.join('\n').constData());
    }
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
