/*
 * Gives the form's tests a window ready for input, the texts they expect of it, and doubles for
 * what would reach outside the program. A test takes its form from shownForm, which returns
 * nullptr rather than a window that did not become active. BeepCounter and UrlCatcher put a
 * process-wide hook in place when built and take it out when destroyed, so two for the same hook
 * must not overlap. After a test, cleanup destroys the form before the test class puts its own
 * settings back.
 */
#include "form_fixture.h"

#include "window/toolkit/system_beep.h"

#include <QColor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace digitry::testing {

// Compared with Memo1's text character for character, double blanks and spelling included. Its 14
// line ends make 15 blocks, the last one empty.
const QString kHelpText = QStringLiteral("Insert + (plus) , - (minus),  * (times) or / (divide)\n"
                                         "signs as required into a given set of Source\n"
                                         "digits  to form an expression that evaluates to \n"
                                         "the given Target value.\n"
                                         "\n"
                                         "Operations will be performed in normal order\n"
                                         "of precedence (multiplcation and division\n"
                                         "before addition and subtrraction; left to right\n"
                                         "within equal precedence operatorsi).  Division \n"
                                         "operations are allowed only if the resulting \n"
                                         "quotient is an exact integer.\n"
                                         "\n"
                                         "Tovin's problem: \"Insert operators into 99999 \n"
                                         "so that expression  value is 10.\n");

// The lines run in a fixed order: at each gap between digits, no operator comes first, then +, -,
// * and /. So 99/99+9 stands before 9+99/99, and 9+9+9/9-9 before 9+9-9+9/9.
const QStringList kStartLines = {
    QStringLiteral("99/99+9 = 10"),   QStringLiteral("99/9-9/9 = 10"),
    QStringLiteral("9+99/99 = 10"),   QStringLiteral("9+9+9/9-9 = 10"),
    QStringLiteral("9+9-9+9/9 = 10"), QStringLiteral("9+9*9/9/9 = 10"),
    QStringLiteral("9+9/9+9-9 = 10"), QStringLiteral("9+9/9-9+9 = 10"),
    QStringLiteral("9+9/9*9/9 = 10"), QStringLiteral("9-9+9+9/9 = 10"),
    QStringLiteral("9-9+9/9+9 = 10"), QStringLiteral("9*9/9+9/9 = 10"),
    QStringLiteral("9*9/9/9+9 = 10"), QStringLiteral("9/9+9+9-9 = 10"),
    QStringLiteral("9/9+9-9+9 = 10"), QStringLiteral("9/9+9*9/9 = 10"),
    QStringLiteral("9/9+9/9*9 = 10"), QStringLiteral("9/9-9+9+9 = 10"),
    QStringLiteral("9/9*9+9/9 = 10"), QStringLiteral("9/9*9/9+9 = 10"),
};

// The form goes first, so that putBack takes nothing away from under a live window. The check
// comes last because a failing QCOMPARE returns at once and would skip the steps after it.
void FormTest::cleanup() {
    form_.reset();
    putBack();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    // The lighter colour is divided by the darker, so the order of the arguments does not matter;
    // black and white give 1.05 / 0.05 = 21.
    return std::max(la, lb) / std::min(la, lb);
}

bool shownAndActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // On a display with a window manager, the manager maps and activates the window, and on a
    // machine busy with a parallel test run it has taken more than five seconds (Qt Test's
    // default) to do either. Each wait ends as soon as the window is there.
    constexpr int kWindowManagerMilliseconds = 30000;
    return QTest::qWaitForWindowExposed(&window, kWindowManagerMilliseconds) &&
           QTest::qWaitForWindowActive(&window, kWindowManagerMilliseconds);
}

std::unique_ptr<window::TForm1> shownForm(int measuredTextHeight, int logicalDpi) {
    auto form = std::make_unique<window::TForm1>(nullptr, measuredTextHeight, logicalDpi);
    if (!shownAndActive(*form)) {
        return nullptr;
    }
    return form;
}

BeepCounter::BeepCounter() {
    // The hook keeps a pointer to this object, so the counter has to stay where it was built.
    window::setBeepForTesting([this] { ++count; });
}

BeepCounter::~BeepCounter() {
    window::setBeepForTesting({});
}

UrlCatcher::UrlCatcher(const QString& scheme)
    : scheme_(scheme) {
    // Qt looks the slot up by this name at run time, so renaming open still compiles but catches
    // nothing.
    QDesktopServices::setUrlHandler(scheme_, this, "open");
}

UrlCatcher::~UrlCatcher() {
    QDesktopServices::unsetUrlHandler(scheme_);
}

void UrlCatcher::open(const QUrl& url) {
    opened << url;
}

} // namespace digitry::testing
