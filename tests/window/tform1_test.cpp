/*
 * Drives the real form as a user would, with clicks, keys, pastes and resizes, and checks what it
 * shows, reports, copies and opens. A test builds a fresh form, acts on its public components, and
 * reads the result back from the solution list, the fields or a message box caught by a
 * ModalBoxWatcher. Beeps are counted instead of sounded, and web addresses are caught instead of
 * opened. The beep hook, hidden fonts, palette and override cursor belong to the whole process, so
 * cleanup puts them back or checks them after each row.
 */
#include "digitry/settings.h"
#include "modal_box_watcher.h"
#include "window/application_title.h"
#include "window/clickable_label.h"
#include "window/font_substitutes.h"
#include "window/screen_placement.h"
#include "window/system_beep.h"
#include "window/tform1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <cmath>
#include <memory>

using digitry::testing::ModalBoxWatcher;
using digitry::window::TForm1;

namespace {

// Compared character for character with the form's help text, so the spelling, double blanks and
// blanks at line ends all count. It has 14 line feeds, the last one at the very end, which makes
// 15 text blocks with the last one empty.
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

// The whole answer for target 10 and digits 99999, in the order the list must show it. In each gap
// between digits the order is: no operator, then plus, minus, times, divide; so 99/99+9 comes
// before 9+99/99, and that before 9+9+9/9-9. Other tests pick lines by index, so the order matters
// beyond the comparison of the whole list.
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

// Copies the rows' texts from top to bottom, so a comparison with a string list checks count,
// order and wording at once. An empty list gives an empty QStringList.
QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

// Receives the address the banner asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Keeps repeats, so comparing it with a list of one address also fails when a single press
    // opens the page twice.
    QList<QUrl> opened;

public slots:
    // Called by its name, given as "open" to QDesktopServices::setUrlHandler. It must stay a slot
    // taking one QUrl, and a new name has to be changed in those calls too, as the compiler does
    // not check the string.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the ones ending in _data.
// Those supply the rows for the test of the same name, which then runs once per row with init and
// cleanup around it; rename such a pair together.
class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void storedGeometry_data();
    void storedGeometry();
    void storedColours_data();
    void storedColours();
    void helpTextFitsItsBox_data();
    void helpTextFitsItsBox();
    void readableUnderADarkPalette();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void bannerIsAPressableLink();
    void opensOnScreen();
    void textOfSeveralCharacters_data();
    void textOfSeveralCharacters();
    void copyAndCopyAll();
    void solveAtStartGivesTheTwentyLines();
    void capShowsNoticeAndNoNoSolutionsLine();
    void nothingFound();
    void errorReports_data();
    void errorReports();
    void keyFilter_data();
    void keyFilter();
    void pasteIsNotFiltered_data();
    void pasteIsNotFiltered();
    void tabOrder();
    void enterAndSpacePressSolveOnlyOnTheButton_data();
    void enterAndSpacePressSolveOnlyOnTheButton();
    void bannerOpensTheWebPage();
    void badPastedText_data();
    void badPastedText();
    void manyPressesNeitherDoubleTheListNorGrowMemory();
    void onlyTheBannerFollowsAResize();
    void smallWindowScrollsWithBannerBelowSolve();

private:
    // The default of 20 is the text height at which the stored geometry applies unscaled, so
    // expected pixels do not depend on this machine's fonts. A 0 has the form measure the height
    // itself.
    void showForm(int measuredTextHeight = 20);

    // Owned by the fixture rather than by the test, so that cleanup destroys the form even when a
    // failed check has returned from the test early.
    std::unique_ptr<TForm1> form_;
    // Counts calls of the replaced beep since init, so a test can tell one beep for a whole event
    // from one beep per character.
    int beeps_ = 0;
};

// Zeroes the count before the hook goes in, so each row counts from 0. The hook captures this, and
// cleanup takes it out again.
void TForm1Test::init() {
    beeps_ = 0;
    digitry::window::setBeepForTesting([this] { ++beeps_; });
}

// Destroys the form first, while the settings it was built under are still in force, then puts the
// process-wide ones back to their defaults. The last check fails a row that leaves an override
// cursor behind, such as a waiting cursor set during a search and not restored.
void TForm1Test::cleanup() {
    form_.reset();
    digitry::window::hideFontFamiliesForTesting({});
    QApplication::setPalette(QPalette());
    digitry::window::setBeepForTesting({});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Waits until the window is exposed and then active, because Qt reports a focus widget only for an
// active window, and the tests of keys and tab order depend on the focus.
void TForm1Test::showForm(int measuredTextHeight) {
    form_ = std::make_unique<TForm1>(nullptr, measuredTextHeight);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TForm1Test::startState() {
    showForm(0); // measured on this machine, as the program does
    QCOMPARE(form_->windowTitle(), QStringLiteral("Digitry"));
    QCOMPARE(form_->Memo1->toPlainText(), kHelpText);
    // The 14 lines of help and the empty block after the final line feed.
    QCOMPARE(form_->Memo1->document()->blockCount(), 15);
    QCOMPARE(form_->TargetEdt->text(), QStringLiteral("10"));
    QCOMPARE(form_->SourceEdt->text(), QStringLiteral("99999"));
    QCOMPARE(form_->SolutionBox->count(), 0);
    QCOMPARE(form_->StaticText1->text(), QString::fromUtf8(digitry::kCreditLine));
    // Retried, since the focus arrives through the event loop after the window has become active.
    QTRY_COMPARE(QApplication::focusWidget(), form_->Memo1);
    // The client size holds whatever text height was measured: only the components inside scale,
    // not the window.
    QCOMPARE(form_->size(), QSize(632, 453));
    QVERIFY(!form_->windowIcon().isNull());
    // QIcon never gives more than the size it holds, so asking for 256 and getting 32 shows that
    // 32 x 32 is the largest picture in the icon.
    QCOMPARE(form_->windowIcon().actualSize(QSize(256, 256)), QSize(32, 32));
}

// Gives each component's rectangle at three text heights. The rule is value * measured / 20,
// rounded: Memo1's width of 329 becomes 312.55, so 313, at 19, and 394.8, so 395, at 24. The
// banner follows the layout instead. At 24 the button ends at 461 + 30 = 491 and the list at 432 +
// 299 = 731, more than the client area's 632, so the banner starts at 491 and is 731 wide.
void TForm1Test::storedGeometry_data() {
    QTest::addColumn<int>("measured");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QRect>("geometry");
    struct Row {
        const char* component;
        QRect atScaleOne;
        QRect at19;
        QRect at24;
    };
    // At 19 and 24: each value times measured/20, halves rounded up.
    const Row rows[] = {
        {"Memo1", {8, 16, 329, 305}, {8, 15, 313, 290}, {10, 19, 395, 366}},
        {"CalcBtn", {360, 384, 75, 25}, {342, 365, 71, 24}, {432, 461, 90, 30}},
        {"SolutionBox", {360, 16, 249, 345}, {342, 15, 237, 328}, {432, 19, 299, 414}},
        {"TargetEdt", {120, 380, 73, 28}, {114, 361, 69, 27}, {144, 456, 88, 34}},
        {"SourceEdt", {120, 344, 121, 28}, {114, 327, 115, 27}, {144, 413, 145, 34}},
        // The banner lies along the bottom of the client area (632 x 453, never scaled), or
        // of the scrolled extent when the scaled components no longer fit (at 24).
        {"StaticText1", {0, 433, 632, 20}, {0, 434, 632, 19}, {0, 491, 731, 24}},
    };
    // Each component makes three rows, named after the component and the text height, so a failure
    // names both.
    for (const Row& row : rows) {
        QTest::addRow("%s at 20", row.component) << 20 << row.component << row.atScaleOne;
        QTest::addRow("%s at 19", row.component) << 19 << row.component << row.at19;
        QTest::addRow("%s at 24", row.component) << 24 << row.component << row.at24;
    }
    // Labels size themselves to their caption; only where they start is stored.
    QTest::addRow("Label1 at 20") << 20 << "Label1" << QRect(8, 384, -1, -1);
    // The size of -1 x -1 marks a row for which storedGeometry compares only the position.
    QTest::addRow("Label2 at 20") << 20 << "Label2" << QRect(8, 352, -1, -1);
    QTest::addRow("Label1 at 19") << 19 << "Label1" << QRect(8, 365, -1, -1);
    // Both coordinates scale by 24/20: 8 gives 9.6, so 10, and 352 gives 422.4, so 422.
    QTest::addRow("Label2 at 24") << 24 << "Label2" << QRect(10, 422, -1, -1);
}

// Finds the component by its object name, so the names in the rows must match the ones the form
// sets. Rows with a real size compare the whole rectangle.
void TForm1Test::storedGeometry() {
    QFETCH(int, measured);
    QFETCH(QString, component);
    QFETCH(QRect, geometry);
    showForm(measured);
    const auto* widget = form_->findChild<QWidget*>(component);
    QVERIFY(widget != nullptr);
    if (geometry.width() < 0) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A label's width depends on the font found here, so the check is only that its caption is
        // not cut off.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
}

void TForm1Test::storedColours_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    // The form's colour fills the client area behind every component.
    QTest::newRow("form background") << "ClientArea" << QPalette::Window << QColor(128, 255, 255);
    QTest::newRow("help text background") << "Memo1" << QPalette::Base << QColor(255, 255, 221);
    QTest::newRow("banner text") << "StaticText1" << QPalette::WindowText << QColor(Qt::blue);
    // The text colours that go with the fixed backgrounds, whatever the system palette.
    QTest::newRow("label text") << "Label1" << QPalette::WindowText << QColor(Qt::black);
    QTest::newRow("other label text") << "Label2" << QPalette::WindowText << QColor(Qt::black);
    QTest::newRow("help text") << "Memo1" << QPalette::Text << QColor(Qt::black);
}

// Reads the colours from the palette rather than from painted pixels, for the active and the
// inactive group alike, since a window that loses the focus switches to the inactive one.
void TForm1Test::storedColours() {
    QFETCH(QString, component);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    showForm();
    const auto* widget = form_->findChild<QWidget*>(component);
    QVERIFY(widget != nullptr);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(widget->palette().color(group, role), colour);
    }
    // A child widget fills its area with its Window colour only when autoFillBackground is on;
    // without it the palette entry would be right and the form still not painted in it.
    if (role == QPalette::Window) {
        QVERIFY(widget->autoFillBackground());
    }
}

// The watcher is in place before the press, so a box opened during the click is recorded in seen.
// A plain success must open none.
void TForm1Test::solveAtStartGivesTheTwentyLines() {
    showForm();
    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QCOMPARE(listLines(form_->SolutionBox), kStartLines);
    QVERIFY(!watcher.seen.has_value());
}

// Nine ones have more than 100 ways to make 1, so the search stops at its cap and says so in a
// box. The watcher's callback reads the list while that box is up and finds 100 lines: the list is
// filled before the notice appears. Afterwards the list still has exactly those lines, with
// nothing added after the last solution.
void TForm1Test::capShowsNoticeAndNoNoSolutionsLine() {
    showForm();
    form_->TargetEdt->setText(QStringLiteral("1"));
    form_->SourceEdt->setText(QStringLiteral("111111111"));
    ModalBoxWatcher watcher([this] { return form_->SolutionBox->count(); });
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    const digitry::testing::SeenBox& box = *watcher.seen;
    QCOMPARE(box.text, QStringLiteral("More than 100 solutions, first 100 shown"));
    QCOMPARE(box.title, digitry::window::applicationTitle());
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(box.okIsDefault);
    QVERIFY(box.okIsEscape);
    QVERIFY(box.applicationModal);
    // Over this notice an override cursor is set, and it is the arrow; over an error report there
    // is none at all. In both cases cleanup expects none left afterwards.
    QCOMPARE(box.cursor, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    QCOMPARE(box.listCountWhileShown, 100);
    const QStringList lines = listLines(form_->SolutionBox);
    QCOMPARE(lines.size(), 100);
    // The hundredth solution, which pins the order of the search as well as its cap. It uses all
    // nine digits: 111/111/1 is 1, and -1+1 leaves it at 1.
    QCOMPARE(lines.last(), QStringLiteral("111/111/1-1+1 = 1"));
}

// No expression from 1, 2 and 3 in this order gives 3: 1-2+3 is 2 and 12/3 is 4, for instance. The
// list then holds one line that says so, instead of staying empty.
void TForm1Test::nothingFound() {
    showForm();
    form_->TargetEdt->setText(QStringLiteral("3"));
    form_->SourceEdt->setText(QStringLiteral("123"));
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QCOMPARE(listLines(form_->SolutionBox), QStringList{QStringLiteral("No solutions found")});
}

// The listKept column records the order of work in a press: the target is read before the old
// lines are cleared, so a bad target leaves them standing, while bad digits are found only after
// the list has been emptied.
void TForm1Test::errorReports_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("listKept");
    QTest::newRow("empty target") << ""
                                  << "99999"
                                  << "'' is not a valid integer value." << true;
    // Digits alone, but beyond 2147483647, the largest 32-bit integer; the report is the same as
    // for text that is no number.
    QTest::newRow("eleven nines") << "99999999999"
                                  << "99999"
                                  << "'99999999999' is not a valid integer value." << true;
    QTest::newRow("empty digits") << "10"
                                  << ""
                                  << "Range check error." << false;
    // The report quotes only the offending character, not the whole field, unlike the report for a
    // target.
    QTest::newRow("letter in digits") << "10"
                                      << "9a9"
                                      << "'a' is not a valid integer value." << false;
    // The two bytes are U+0663, the Arabic-Indic three. Unicode counts it as a digit, but only 0
    // to 9 are taken here.
    QTest::newRow("pasted non-ASCII digit")
        << "10" << QString::fromUtf8("9\xd9\xa3")
        << QString::fromUtf8("'\xd9\xa3' is not a valid integer value.") << false;
    // One digit more than the limit of 14, so the search is refused before it starts.
    QTest::newRow("fifteen digits") << "10"
                                    << "123456789012345"
                                    << "At most 14 source digits can be searched." << false;
    // The report is 332 characters long, 300 of them sevens, and has to appear whole. Far longer
    // values are shortened, as badPastedText checks.
    const QString longTarget(300, u'7');
    QTest::newRow("long message") << longTarget << "99999"
                                  << u'\'' + longTarget +
                                         QStringLiteral("' is not a valid integer value.")
                                  << true;
}

// Solves the start values first, so the list has twenty lines to keep or lose, and only then
// enters the bad text and presses again.
void TForm1Test::errorReports() {
    QFETCH(QString, target);
    QFETCH(QString, digits);
    QFETCH(QString, report);
    QFETCH(bool, listKept);
    showForm();
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton); // the previous press's lines
    form_->TargetEdt->setText(target);
    form_->SourceEdt->setText(digits);
    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    QCOMPARE(watcher.seen->text, report);
    QCOMPARE(watcher.seen->icon, QMessageBox::Critical);
    QCOMPARE(watcher.seen->title, digitry::window::applicationTitle());
    QCOMPARE(watcher.seen->buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(watcher.seen->applicationModal);
    QCOMPARE(watcher.seen->cursor, std::nullopt); // the default cursor, restored before
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Up to two pixels in all are allowed, because the centre of an even width or height is
    // rounded to a whole pixel.
    QVERIFY2((watcher.seen->frame.center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                            .arg(watcher.seen->frame.x())
                            .arg(watcher.seen->frame.y())
                            .arg(watcher.seen->frame.width())
                            .arg(watcher.seen->frame.height())));
    QCOMPARE(listLines(form_->SolutionBox), listKept ? kStartLines : QStringList{});
    // An error report ends the press, not the program: the form stays open behind it.
    QVERIFY(form_->isVisible());
}

// Builds the same rows for both fields. Each row is a list of key events, the text the field must
// hold afterwards and the number of beeps. Digits and editing keys pass in silence; every other
// key tried here changes nothing and beeps once.
void TForm1Test::keyFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // For keys given by code, with their modifiers; addKeyClick adds a press and a release for
    // each.
    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        QTestEventList events;
        for (const auto& [key, modifiers] : list) {
            events.addKeyClick(key, modifiers);
        }
        return events;
    };
    // For typed text: one click per character, so a refused character beeps by itself and "+x"
    // makes two beeps.
    const auto chars = [](const char* typed) {
        QTestEventList events;
        for (const char* c = typed; *c != '\0'; ++c) {
            events.addKeyClick(*c);
        }
        return events;
    };
    for (const char* field : {"TargetEdt", "SourceEdt"}) {
        // The field's start text, from which each expected text is built, since the keys are typed
        // behind it.
        const QString start = QString::fromLatin1(field) == u"TargetEdt" ? QStringLiteral("10")
                                                                         : QStringLiteral("99999");
        QTest::addRow("%s digits", field)
            << field << chars("0123456789") << start + QStringLiteral("0123456789") << 0;
        QTest::addRow("%s letter", field) << field << chars("a") << start << 1;
        QTest::addRow("%s blank", field) << field << chars(" ") << start << 1;
        QTest::addRow("%s minus", field) << field << chars("-") << start << 1;
        QTest::addRow("%s plus and x", field) << field << chars("+x") << start << 2;
        QTest::addRow("%s enter", field)
            << field << keys({{Qt::Key_Return, Qt::NoModifier}}) << start << 1;
        QTest::addRow("%s escape", field)
            << field << keys({{Qt::Key_Escape, Qt::NoModifier}}) << start << 1;
        // The usual shortcuts are refused like letters, with one beep each, so four here.
        // keyFilter puts "55" on the clipboard first, so a Ctrl+V that got through would show up
        // in the text.
        QTest::addRow("%s ctrl c v x z", field) << field
                                                << keys({{Qt::Key_C, Qt::ControlModifier},
                                                         {Qt::Key_V, Qt::ControlModifier},
                                                         {Qt::Key_X, Qt::ControlModifier},
                                                         {Qt::Key_Z, Qt::ControlModifier}})
                                                << start << 4;
        QTest::addRow("%s backspace", field)
            << field << keys({{Qt::Key_Backspace, Qt::NoModifier}}) << start.chopped(1) << 0;
        // The cursor starts at the end, where Delete has nothing to remove. Left puts it before
        // the last character, so "10" becomes "1" and "99999" becomes "9999".
        QTest::addRow("%s left then delete", field)
            << field << keys({{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}})
            << start.chopped(1) << 0;
        // The event list is built in a lambda called on the spot, because it mixes a key code with
        // a typed character. The 7 lands in front, "710" in the target field, which shows that
        // Home moved the cursor.
        QTest::addRow("%s home then digit", field) << field << [&] {
            QTestEventList events = keys({{Qt::Key_Home, Qt::NoModifier}});
            events.addKeyClick('7');
            return events;
        }() << u'7' + start << 0;
        // Home moves the cursor away first, so that the 5 landing at the end shows that End
        // worked.
        QTest::addRow("%s end after home", field) << field << [&] {
            QTestEventList events =
                keys({{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}});
            events.addKeyClick('5');
            return events;
        }() << start + u'5' << 0;
    }
}

// Replays a row's keys on one field of a fresh form, then checks the text, the beeps and that the
// list is still empty.
void TForm1Test::keyFilter() {
    QFETCH(QString, field);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    showForm();
    QApplication::clipboard()->setText(QStringLiteral("55"));
    auto* edit = form_->findChild<QLineEdit*>(field);
    edit->setFocus();
    // Puts the cursor behind the last character without selecting anything; typing over a
    // selection would replace the start text that the rows build on.
    edit->end(false);
    keys.simulate(edit);
    QCOMPARE(edit->text(), text);
    QCOMPARE(beeps_, beeps);
    QCOMPARE(form_->SolutionBox->count(), 0); // Enter in a field never presses Solve
}

void TForm1Test::pasteIsNotFiltered_data() {
    QTest::addColumn<bool>("shiftInsert"); // false: the context menu's paste
    QTest::newRow("shift insert") << true;
    QTest::newRow("context menu paste") << false;
}

// The key filter judges typed keys only. Text pasted with Shift+Insert or from the context menu
// goes in whole, letters and minus included, and without a beep; it is judged when Solve is
// pressed, as badPastedText checks.
void TForm1Test::pasteIsNotFiltered() {
    QFETCH(bool, shiftInsert);
    showForm();
    QApplication::clipboard()->setText(QStringLiteral("a-b"));
    form_->SourceEdt->setFocus();
    form_->SourceEdt->end(false);
    if (shiftInsert) {
        QTest::keyClick(form_->SourceEdt, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        form_->SourceEdt->paste();
    }
    QCOMPARE(form_->SourceEdt->text(), QStringLiteral("99999a-b"));
    QCOMPARE(beeps_, 0);
}

// Five Tabs go once round the form and end where they began, at the help text. Each Tab is sent to
// the widget that has the focus at that moment, so one wrong step shows at once. The banner and
// the first label take no focus and so have no place in the round.
void TForm1Test::tabOrder() {
    showForm();
    QTRY_COMPARE(QApplication::focusWidget(), form_->Memo1);
    const QList<QWidget*> order = {form_->CalcBtn, form_->SolutionBox, form_->TargetEdt,
                                   form_->SourceEdt, form_->Memo1};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QCOMPARE(form_->Memo1->toPlainText(), kHelpText); // Tab moved on instead of typing
    QCOMPARE(form_->StaticText1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form_->Label1->focusPolicy(), Qt::NoFocus);
}

void TForm1Test::enterAndSpacePressSolveOnlyOnTheButton_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("enter") << Qt::Key_Return;
    QTest::newRow("keypad enter") << Qt::Key_Enter;
    QTest::newRow("space") << Qt::Key_Space;
}

// Reaches the button with a Tab, as a keyboard user would, and presses it with the row's key. The
// list is then emptied and the same key sent to the target field: a press of Solve from there
// would fill the list again.
void TForm1Test::enterAndSpacePressSolveOnlyOnTheButton() {
    QFETCH(Qt::Key, key);
    showForm();
    QTest::keyClick(form_->Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->CalcBtn);
    QTest::keyClick(form_->CalcBtn, key);
    QCOMPARE(form_->SolutionBox->count(), 20);

    form_->SolutionBox->clear();
    form_->TargetEdt->setFocus();
    QTest::keyClick(form_->TargetEdt, key);
    QCOMPARE(form_->SolutionBox->count(), 0);
}

// For this scheme QDesktopServices hands the address to the catcher, so no browser starts. The
// handler is taken off before the comparisons, because a failed QCOMPARE returns from the test at
// once, and the catcher lives only as long as the test does.
void TForm1Test::bannerOpensTheWebPage() {
    showForm();
    UrlCatcher catcher;
    const QUrl address(QString::fromUtf8(digitry::kWebPageAddress));
    QDesktopServices::setUrlHandler(address.scheme(), &catcher, "open");
    QTest::mouseClick(form_->StaticText1, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(address.scheme());
    QCOMPARE(catcher.opened, QList<QUrl>{address});
    QCOMPARE(form_->StaticText1->cursor().shape(), Qt::PointingHandCursor);
}

// All other components keep their places at each size, while the banner stays 20 high along the
// bottom and as wide as the window: at 800 x 600 it is (0, 580, 800, 20). The middle size, 609 x
// 429, is the smallest without scroll bars: the list ends at 360 + 249 = 609, and the button's
// lower edge at 384 + 25 = 409 leaves 20 for the banner.
void TForm1Test::onlyTheBannerFollowsAResize() {
    showForm();
    const QList<QWidget*> fixed = {form_->Memo1,     form_->CalcBtn,   form_->SolutionBox,
                                   form_->TargetEdt, form_->SourceEdt, form_->Label1,
                                   form_->Label2};
    QList<QRect> before;
    for (QWidget* widget : fixed) {
        before << widget->geometry();
    }
    for (const QSize size : {QSize(800, 600), QSize(609, 429), QSize(1000, 450)}) {
        form_->resize(size);
        // Retried, because the new size may reach the layout only once the event loop has run.
        QTRY_COMPARE(form_->StaticText1->geometry(),
                     QRect(0, size.height() - 20, size.width(), 20));
        for (int i = 0; i < fixed.size(); ++i) {
            QCOMPARE(fixed[i]->geometry(), before[i]);
        }
        const auto* scroller = form_->findChild<QScrollArea*>();
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    }
}

// Below 609 x 429 the contents stop shrinking and scroll instead. The banner stays under the
// button, at 384 + 25 = 409, and keeps the full width of 609, so it covers no component.
void TForm1Test::smallWindowScrollsWithBannerBelowSolve() {
    showForm();
    const auto* scroller = form_->findChild<QScrollArea*>();
    form_->resize(500, 300);
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    const QRect button = form_->CalcBtn->geometry();
    // QRect::bottom is the last row inside the rectangle, 408 here, so one more gives the first
    // free row.
    QCOMPARE(form_->StaticText1->geometry(), QRect(0, button.bottom() + 1, 609, 20));

    form_->resize(500, 700); // narrow but tall: only the horizontal bar, banner at the bottom
    QTRY_VERIFY(!scroller->verticalScrollBar()->isVisible());
    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    QCOMPARE(form_->StaticText1->width(), 609);
    // Measured against the viewport rather than the window, since the horizontal bar takes some of
    // the 700 pixels.
    QCOMPARE(form_->StaticText1->geometry().bottom() + 1, scroller->viewport()->height());
}

// Gives the report by its start and its end, because the middle of a very long value is not shown.
// As in errorReports_data, listKept is true for a bad target and false for bad digits.
void TForm1Test::badPastedText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("reportStart");
    QTest::addColumn<QString>("reportEnd");
    QTest::addColumn<bool>("listKept");
    const QString page(100000, u'7');
    // Both ends of the number remain in the report: the opening quote with the first sevens, and
    // the last sevens with the closing quote.
    QTest::newRow("page of digits as target") << "TargetEdt" << page << "'7777"
                                              << "777' is not a valid integer value." << true;
    QTest::newRow("page of digits as digits")
        << "SourceEdt" << page << "At most 14 source digits can be searched."
        << "At most 14 source digits can be searched." << false;
    // A NUL has no picture of its own, so the report shows the symbol U+2400 in its place, and the
    // 2 after it is still there: the text does not end at the NUL.
    QTest::newRow("NUL in target") << "TargetEdt" << QStringLiteral("1") + QChar(0) + u'2'
                                   << QString::fromUtf8("'1\u2400"
                                                        "2'")
                                   << "valid integer value." << true;
    QTest::newRow("control character in digits") << "SourceEdt"
                                                 << QStringLiteral("1\x01"
                                                                   "2")
                                                 << "'\x01'"
                                                 << "valid integer value." << false;
    // The three bytes are U+FF12, a full-width two. The 1 before it passes, and the report quotes
    // the second character alone.
    QTest::newRow("fullwidth digit in digits")
        << "SourceEdt" << QString::fromUtf8("1\xef\xbc\x92") << QString::fromUtf8("'\xef\xbc\x92'")
        << "valid integer value." << false;
}

// Fills the list with a good press, pastes the bad text over one field and presses again. The
// report must quote the text readably and stay short however much was pasted.
void TForm1Test::badPastedText() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, reportStart);
    QFETCH(QString, reportEnd);
    QFETCH(bool, listKept);
    showForm();
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    auto* edit = form_->findChild<QLineEdit*>(field);
    // Selects the start text so that the paste replaces it; otherwise the pasted text would follow
    // "10" or "99999".
    edit->selectAll();
    QApplication::clipboard()->setText(pasted);
    edit->paste();
    // A short text is in the field whole, while of the 100000 sevens only the beginning is left,
    // so the check is for a prefix and not for equality.
    QVERIFY(pasted.startsWith(edit->text())); // a field holds at most 32767 characters

    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    QVERIFY2(watcher.seen->text.startsWith(reportStart), qPrintable(watcher.seen->text.left(80)));
    QVERIFY2(watcher.seen->text.endsWith(reportEnd), qPrintable(watcher.seen->text.right(80)));
    QVERIFY(watcher.seen->text.size() <= 400); // a page is shortened, not shown whole
    QCOMPARE(listLines(form_->SolutionBox), listKept ? kStartLines : QStringList{});
}

// Ten rows: three fixed text heights, the height measured here and a 144 dpi screen, each with all
// fonts and again with the narrow ones hidden, because the help text must fit in an ordinary face
// too.
void TForm1Test::helpTextFitsItsBox_data() {
    QTest::addColumn<int>("measured"); // 0: measured on this machine
    QTest::addColumn<int>("dpi");      // 0: this screen's
    QTest::addColumn<bool>("narrowFaces");
    for (const bool narrow : {true, false}) {
        const char* faces = narrow ? "every face" : "no narrow or condensed face";
        for (const int measured : {19, 20, 24}) {
            QTest::addRow("%s, text height %d", faces, measured) << measured << 0 << narrow;
        }
        QTest::addRow("%s, measured here", faces) << 0 << 0 << narrow;
        QTest::addRow("%s, 144 dpi", faces) << 0 << 144 << narrow;
    }
}

// Each of the 15 lines is one line on the screen and all of them lie inside the box, read from
// the text's own layout.
void TForm1Test::helpTextFitsItsBox() {
    QFETCH(int, measured);
    QFETCH(int, dpi);
    QFETCH(bool, narrowFaces);
    // Hidden before the form is built, since the form chooses its fonts while it is being made.
    // cleanup shows the families again for the next row.
    if (!narrowFaces) {
        digitry::window::hideFontFamiliesForTesting({QStringLiteral("Liberation Sans Narrow"),
                                                     QStringLiteral("DejaVu Sans Condensed"),
                                                     QStringLiteral("Nimbus Sans Narrow")});
    }
    // Built here and not through showForm, which has no parameter for the dpi. The test sends no
    // keys, so the window need not be active.
    form_ = std::make_unique<TForm1>(nullptr, measured, dpi);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QPlainTextEdit* memo = form_->Memo1;
    QTextDocument* document = memo->document();
    QCOMPARE(document->blockCount(), 15);
    // Starts with the margin above and below the text; the loop adds the height of each block.
    qreal height = 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asked for before the line count: a plain text edit lays its blocks out on demand, and a
        // block not yet laid out has no lines to count.
        height += document->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(block.layout()->lineCount() == 1,
                 qPrintable(QStringLiteral("'%1' takes %2 lines in %3 %4px")
                                .arg(block.text())
                                .arg(block.layout()->lineCount())
                                .arg(memo->font().family())
                                .arg(memo->font().pixelSize())));
    }
    QVERIFY2(height <= memo->viewport()->height(),
             qPrintable(QStringLiteral("%1 of %2").arg(height).arg(memo->viewport()->height())));
    if (!narrowFaces) {
        // QFontInfo tells the face really in use, while memo->font() tells only the one asked for,
        // so a narrow face that came in as a substitute is noticed as well.
        const QString family = QFontInfo(memo->font()).family();
        QVERIFY2(!family.contains(QStringLiteral("Narrow")) &&
                     !family.contains(QStringLiteral("Condensed")),
                 qPrintable(family));
    }
}

namespace {

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    // Undoes the gamma curve of each channel and adds the three up by how bright they look, green
    // most and blue least. White gives 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // The added 0.05 keeps the ratio finite for black: black and white give 1.05 / 0.05 = 21. The
    // lighter colour goes on top, so the order of the arguments does not matter. The banner's blue
    // on the form's colour gives about 7.2.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

} // namespace

// Gives the application a dark palette before the form is made, then checks that text and
// background still belong together. A form that fixed only its light backgrounds would show the
// palette's white text on them and fail.
void TForm1Test::readableUnderADarkPalette() {
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x20, 0x20, 0x20)},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::Base, QColor(0x10, 0x10, 0x10)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Button, QColor(0x30, 0x30, 0x30)},
                                       {QPalette::ButtonText, QColor(Qt::white)}}) {
        // Without a colour group, setColor sets the role for the active, inactive and disabled
        // groups at once.
        dark.setColor(role, colour);
    }
    QApplication::setPalette(dark);
    showForm();
    const QWidget* client = form_->findChild<QWidget*>(QStringLiteral("ClientArea"));
    // The colour that the label and the banner are compared with, as they lie directly on the
    // client area. The help text and the field are compared with their own Base colour.
    const QColor formColour = client->palette().color(QPalette::Window);
    struct Pair {
        const char* what;
        QColor text;
        QColor background;
    };
    const Pair pairs[] = {
        {"label", form_->Label1->palette().color(QPalette::WindowText), formColour},
        {"help text", form_->Memo1->palette().color(QPalette::Text),
         form_->Memo1->palette().color(QPalette::Base)},
        {"banner", form_->StaticText1->palette().color(QPalette::WindowText), formColour},
        // The fields keep the system's look, which is readable by itself.
        {"field", form_->TargetEdt->palette().color(QPalette::Text),
         form_->TargetEdt->palette().color(QPalette::Base)},
    };
    for (const Pair& pair : pairs) {
        // The least contrast accepted for text; the field's white on 0x101010 is far above it, at
        // about 19.
        QVERIFY2(contrast(pair.text, pair.background) >= 4.5,
                 qPrintable(
                     QStringLiteral("%1: %2 on %3")
                         .arg(QLatin1String(pair.what), pair.text.name(), pair.background.name())));
    }
    // The field's background is still the palette's, so the form's fixed colours have not spread
    // to the fields.
    QCOMPARE(form_->TargetEdt->palette().color(QPalette::Base), QColor(0x10, 0x10, 0x10));
}

// The names are what a screen reader announces, and they are needed because a field or a list has
// no caption of its own. The banner counts as a link, not as plain text.
void TForm1Test::accessibleNamesAndRoles_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("target field") << "TargetEdt"
                                  << "Target value" << QAccessible::EditableText;
    QTest::newRow("digits field") << "SourceEdt"
                                  << "Source digits" << QAccessible::EditableText;
    QTest::newRow("list") << "SolutionBox"
                          << "Solutions" << QAccessible::List;
    QTest::newRow("button") << "CalcBtn"
                            << "Solve" << QAccessible::Button;
    QTest::newRow("help text") << "Memo1"
                               << "Help" << QAccessible::EditableText;
    QTest::newRow("banner") << "StaticText1" << QString::fromUtf8(digitry::kCreditLine)
                            << QAccessible::Link;
}

void TForm1Test::accessibleNamesAndRoles() {
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    showForm();
    auto* widget = form_->findChild<QWidget*>(component);
    // Qt keeps and owns the interface it returns here, so the test does not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), role);
    // Everything but the two fields must also have a description; the fields have a label beside
    // them as their buddy, checked below.
    if (component != u"TargetEdt" && component != u"SourceEdt") {
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(form_->Label1->buddy(), form_->TargetEdt);
    QCOMPARE(form_->Label2->buddy(), form_->SourceEdt);
}

// Presses the banner through its accessibility interface, without a mouse event, and expects the
// same single address as from a click. It can be pressed that way although it takes no keyboard
// focus.
void TForm1Test::bannerIsAPressableLink() {
    showForm();
    UrlCatcher catcher;
    const QUrl address(QString::fromUtf8(digitry::kWebPageAddress));
    QDesktopServices::setUrlHandler(address.scheme(), &catcher, "open");
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(form_->StaticText1);
    QAccessibleActionInterface* actions = banner->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(address.scheme());
    QCOMPARE(catcher.opened, QList<QUrl>{address});
    QVERIFY(!banner->state().focusable);
}

// The form belongs at 209, 107. Where its frame fits on the screen there, it has to be exactly
// there; elsewhere it must have been moved inside the screen, or to the top left corner if it is
// too large to fit. Both outcomes are accepted, because the screen depends on the machine.
void TForm1Test::opensOnScreen() {
    showForm(0);
    const QRect available = form_->screen()->availableGeometry();
    // Where the frame would lie if nothing moved it. It uses the size with title bar and borders,
    // as that is what has to fit.
    const QRect stored(QPoint(209, 107), form_->frameGeometry().size());
    if (available.contains(stored)) {
        QCOMPARE(form_->pos(), QPoint(209, 107));
    } else {
        QVERIFY2(available.contains(form_->frameGeometry()) ||
                     form_->frameGeometry().topLeft() == available.topLeft(),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4, screen %5x%6")
                                .arg(form_->frameGeometry().x())
                                .arg(form_->frameGeometry().y())
                                .arg(form_->frameGeometry().width())
                                .arg(form_->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    }
    QCOMPARE(form_->size(), QSize(632, 453)); // moved, never resized
}

// Text may arrive several characters at a time, from an input method or in one key event. The
// digits in it are kept in order and the rest is dropped, with one beep for the event however many
// were dropped: "1a2b" loses two letters and beeps once.
void TForm1Test::textOfSeveralCharacters_data() {
    QTest::addColumn<bool>("inputMethod"); // false: one key event with several characters
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("beeps");
    for (const bool inputMethod : {true, false}) {
        const char* how = inputMethod ? "committed" : "one key";
        QTest::addRow("%s: digits", how) << inputMethod << "12"
                                         << "1012" << 0;
        QTest::addRow("%s: digits and letters", how) << inputMethod << "1a2b"
                                                     << "1012" << 1;
        QTest::addRow("%s: Arabic-Indic digit", how)
            << inputMethod << QString::fromUtf8("\xd9\xa3") << "10" << 1;
        QTest::addRow("%s: accented letter", how)
            << inputMethod << QString::fromUtf8("\xc3\xa9") << "10" << 1;
        // A refused first character does not discard what follows: the 7 is still added to "10".
        QTest::addRow("%s: letter first", how) << inputMethod << "x7"
                                               << "107" << 1;
    }
}

void TForm1Test::textOfSeveralCharacters() {
    QFETCH(bool, inputMethod);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, beeps);
    showForm();
    form_->TargetEdt->setFocus();
    form_->TargetEdt->end(false);
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(form_->TargetEdt, &commit);
    } else {
        // Key code 0 stands for no known key, so the text alone can decide what happens.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(form_->TargetEdt, &press);
    }
    QCOMPARE(form_->TargetEdt->text(), field);
    QCOMPARE(beeps_, beeps);
}

// Copy takes the current line without a line feed, Copy All takes all lines with one after each,
// the last included. The actions are found by their object names, so those names must stay as they
// are.
void TForm1Test::copyAndCopyAll() {
    showForm();
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    auto* copy = form_->SolutionBox->findChild<QAction*>(QStringLiteral("CopyAction"));
    auto* copyAll = form_->SolutionBox->findChild<QAction*>(QStringLiteral("CopyAllAction"));
    QVERIFY(copy != nullptr && copyAll != nullptr);

    copyAll->trigger();
    QCOMPARE(QApplication::clipboard()->text(), kStartLines.join(u'\n') + u'\n');

    form_->SolutionBox->setCurrentRow(2);
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("9+99/99 = 10"));
    // Moves from the third line to the fourth, so the text copied next differs from what Copy has
    // just put on the clipboard.
    QTest::keyClick(form_->SolutionBox, Qt::Key_Down);
    QTest::keyClick(form_->SolutionBox, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kStartLines[3]); // as Copy does

    // The menu offers both, and only what can be done.
    QTimer::singleShot(0, [] {
        // Queued before the menu is asked for, so that it can run in the menu's own event loop
        // while the emit below still waits; closing the menu lets that return.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text() + QChar(action->isEnabled() ? u'+' : u'-');
        }
        // Both end in a plus because the list has lines and one of them is current. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(texts, (QStringList{QStringLiteral("&Copy+"), QStringLiteral("Copy &All+")}));
        menu->close();
    });
    emit form_->SolutionBox->customContextMenuRequested(QPoint(5, 5));
}

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the resident size grows with every
// allocation; under it LeakSanitizer checks for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsReused = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test of the feature is nested in a block of its own because a compiler without __has_feature
// could not parse it within the same condition.
constexpr bool kFreedMemoryIsReused = false;
#else
constexpr bool kFreedMemoryIsReused = true;
#endif
#else
constexpr bool kFreedMemoryIsReused = true;
#endif

// Reads the second field of statm, the resident pages, and multiplies it by 4 for pages of 4 KiB:
// 5000 pages are 20000 KiB. Gives 0 where the file cannot be opened.
long residentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * 4;
}
} // namespace

// Each press must replace the list, so the count is 20 after every one of them. Memory is compared
// only after 20 presses have filled the caches, as growth from those happens once and would hide
// or imitate a leak.
void TForm1Test::manyPressesNeitherDoubleTheListNorGrowMemory() {
    showForm();
    for (int i = 0; i < 20; ++i) { // warm up caches of fonts and layouts
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    }
    const long before = residentKilobytes();
    for (int i = 0; i < 300; ++i) {
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
        QCOMPARE(form_->SolutionBox->count(), 20);
    }
    QCOMPARE(listLines(form_->SolutionBox), kStartLines);
    // Placed after the checks of the list, so they are made under AddressSanitizer too, and only
    // the comparison of memory is left out.
    if (!kFreedMemoryIsReused) {
        QSKIP("resident size is not meaningful under AddressSanitizer");
    }
    // 300 presses add 6000 lines in all; holding on to them would take several megabytes.
    QVERIFY2(residentKilobytes() - before < 2048,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(residentKilobytes() - before)));
}

// Makes the application object, which widgets need before any of them is built, and then runs the
// tests in the order of their declaration.
QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
