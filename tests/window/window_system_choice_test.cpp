// chooseWindowSystem row by row, given its environment as a table through its getenv: which
// platforms it hands Qt and why none, for a display that is not set, set but empty, the test's
// own X server and a screen that server does not have, and a connection handed over in
// WAYLAND_SOCKET, which the check must leave for Qt. Runs on the private Xvfb server of
// tests/e2e/on_x_server.sh, whose display the rows name as @display; the libraries read what
// the table cannot give them (XAUTHORITY, XDG_RUNTIME_DIR, WAYLAND_SOCKET) from the process's
// own environment.
#include "app/window_system_check.h"
#include "skip_or_fail.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTest>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

QHash<QByteArray, QByteArray> table;

const char* fromTable(const char* name) {
    const auto found = table.constFind(name);
    return found == table.constEnd() ? nullptr : found->constData();
}

} // namespace

class WindowSystemChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void waylandSocketLeftForQt();

private:
    QString display_;
};

void WindowSystemChoiceTest::initTestCase() {
    display_ = qEnvironmentVariable("DISPLAY");
    if (display_.isEmpty()) {
        DIGITRY_QSKIP_OR_FAIL(
            QStringLiteral("needs an X server (run under tests/e2e/on_x_server.sh)"));
    }
}

void WindowSystemChoiceTest::choice_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("whyNone"); // a part of it
    const QString display = QStringLiteral("DISPLAY=@display");
    const auto row = [](const char* name, const QStringList& arguments,
                        const QStringList& environment, const char* platforms,
                        const char* whyNone) {
        QTest::newRow(name) << arguments << environment << QString::fromLatin1(platforms)
                            << QString::fromLatin1(whyNone);
    };
    row("nothing set", {}, {}, "", "no display (DISPLAY is not set)");
    // libxcb takes an empty name for "the display DISPLAY names" and would open this process's
    // own, not the one the table gives.
    row("DISPLAY set but empty", {}, {QStringLiteral("DISPLAY=")}, "",
        "no display (DISPLAY is set but empty)");
    row("the X server's display", {}, {display}, "xcb", "");
    row("its screen 0", {}, {display + QStringLiteral(".0")}, "xcb", "");
    // libxcb opens the display whatever its screen, and Qt then aborts.
    row("a screen its server does not have", {}, {display + QStringLiteral(".9")}, "",
        "the X server of display '@display.9' has no screen 9");
    row("-display over DISPLAY", {QStringLiteral("-display"), QStringLiteral("@display")},
        {QStringLiteral("DISPLAY=:7391")}, "xcb", "");
    row("-display naming a screen its server does not have",
        {QStringLiteral("-display"), QStringLiteral("@display.1")}, {display}, "",
        "has no screen 1");
    row("no server on the display", {}, {QStringLiteral("DISPLAY=:7391")}, "",
        "the X server of display ':7391' cannot be reached");
    row("no compositor on WAYLAND_DISPLAY, X there", {},
        {QStringLiteral("WAYLAND_DISPLAY=nonesuch"), display}, "xcb;wayland", "");
    row("-platform wayland-egl is Wayland",
        {QStringLiteral("-platform"), QStringLiteral("wayland-egl")}, {display}, "",
        "no Wayland compositor answers");
    row("offscreen, left to Qt", {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, "offscreen",
        "");
    row("a list that names none", {}, {QStringLiteral("QT_QPA_PLATFORM=;")}, "",
        "the platform list ';' names no platform");
}

void WindowSystemChoiceTest::choice() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, platforms);
    QFETCH(QString, whyNone);
    table.clear();
    for (const QString& setting : environment) {
        QString value = setting.section(u'=', 1);
        value.replace(QStringLiteral("@display"), display_);
        table.insert(setting.section(u'=', 0, 0).toUtf8(), value.toUtf8());
    }
    std::vector<QByteArray> kept{QByteArrayLiteral("digitry")};
    for (const QString& argument : arguments) {
        kept.push_back(QString(argument).replace(QStringLiteral("@display"), display_).toUtf8());
    }
    std::vector<const char*> argv;
    for (const QByteArray& argument : kept) {
        argv.push_back(argument.constData());
    }
    argv.push_back(nullptr);
    const digitry::app::WindowSystemChoice choice =
        digitry::app::chooseWindowSystem(static_cast<int>(kept.size()), argv.data(), fromTable);
    QCOMPARE(QString::fromStdString(choice.platforms), platforms);
    const QString why = QString::fromStdString(choice.whyNone);
    if (whyNone.isEmpty()) {
        QCOMPARE(why, QString());
    } else {
        QVERIFY2(why.contains(QString(whyNone).replace(QStringLiteral("@display"), display_)),
                 qPrintable(why));
    }
}

// A parent that starts the program on a connection of its own hands it over once, in
// WAYLAND_SOCKET: libwayland takes the descriptor, removes the variable and closes the
// descriptor on disconnecting. The check leaves both for Qt, and says nothing on it.
void WindowSystemChoiceTest::waylandSocketLeftForQt() {
    std::array<int, 2> ends{};
    QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    const QByteArray socket = QByteArray::number(ends[0]);
    qputenv("WAYLAND_SOCKET", socket);
    table.clear();
    table.insert("WAYLAND_SOCKET", socket);
    table.insert("QT_QPA_PLATFORM", "wayland");
    const char* const argv[] = {"digitry", nullptr};
    const digitry::app::WindowSystemChoice choice =
        digitry::app::chooseWindowSystem(1, argv, fromTable);
    const bool open = fcntl(ends[0], F_GETFD) != -1;
    const QByteArray left = qgetenv("WAYLAND_SOCKET");
    std::array<char, 16> said{};
    const ssize_t got = recv(ends[1], said.data(), said.size(), MSG_DONTWAIT);
    const int error = errno;
    qunsetenv("WAYLAND_SOCKET");
    if (open) {
        close(ends[0]);
    }
    close(ends[1]);
    QCOMPARE(QString::fromStdString(choice.platforms), QStringLiteral("wayland"));
    QVERIFY2(open, "the check closed the connection");
    QCOMPARE(left, socket);
    QVERIFY(got == -1 && error == EAGAIN);
}

QTEST_GUILESS_MAIN(WindowSystemChoiceTest)
#include "window_system_choice_test.moc"
