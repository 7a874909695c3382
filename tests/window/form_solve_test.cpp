// Solve pressed in the window: the lines, the notice at the cap, "No solutions found", the
// error reports, pasted text the filter never saw, and many presses in a row.
#include "form_fixture.h"
#include "modal_box_watcher.h"
#include "window/toolkit/application_title.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace digitry::testing;

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the resident size grows with every
// allocation; under it LeakSanitizer checks for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsReused = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test of __has_feature(address_sanitizer) sits in an #if of its own: a compiler without
// __has_feature could not parse it even as part of a longer condition.
constexpr bool kFreedMemoryIsReused = false;
#else
constexpr bool kFreedMemoryIsReused = true;
#endif
#else
constexpr bool kFreedMemoryIsReused = true;
#endif

// The second field of statm is the resident size in pages, taken as 4 KiB each: 5000 pages give
// 20000. A file that does not open or a field that is not there gives 0.
long residentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * 4;
}
} // namespace

// QTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the one it is named after. Each test stores a newly requested form in form_ before
// it touches a control.
class FormSolveTest : public FormTest {
    Q_OBJECT

private slots:
    void solveAtStartGivesTheTwentyLines();
    void capShowsNoticeAndNoNoSolutionsLine();
    void nothingFound();
    void errorReports_data();
    void errorReports();
    void badPastedText_data();
    void badPastedText();
    void manyPressesNeitherDoubleTheListNorGrowMemory();
};

// The watcher is made before the click, because a modal box would hold the click until it is
// closed. The box's own event loop would run the watcher's timer, so seen still being empty
// afterwards means that no box came up.
void FormSolveTest::solveAtStartGivesTheTwentyLines() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QCOMPARE(listLines(form_->SolutionBox), kStartLines);
    QVERIFY(!watcher.seen.has_value());
}

// Nine ones with target 1 have more solutions than the list takes, so the search stops at the cap.
// The list must then hold its 100 lines and nothing after them.
void FormSolveTest::capShowsNoticeAndNoNoSolutionsLine() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    form_->TargetEdt->setText(QStringLiteral("1"));
    form_->SourceEdt->setText(QStringLiteral("111111111"));
    // The probe runs while the notice is still open, so it tells whether the lines were in the
    // list before the notice came up. Counting after the click could not tell that.
    ModalBoxWatcher watcher([this] { return form_->SolutionBox->count(); });
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    const SeenBox& box = *watcher.seen;
    QCOMPARE(box.text, QStringLiteral("More than 100 solutions, first 100 shown"));
    QCOMPARE(box.title, digitry::window::applicationTitle());
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(box.okIsDefault);
    QVERIFY(box.okIsEscape);
    QVERIFY(box.applicationModal);
    // An arrow is set as the override cursor while the notice shows. The error reports differ:
    // they come up with no override cursor at all.
    QCOMPARE(box.cursor, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    QCOMPARE(box.listCountWhileShown, 100);
    QVERIFY(belongsTo(box, *form_));
    const QStringList lines = listLines(form_->SolutionBox);
    QCOMPARE(lines.size(), 100);
    // Pins the order of the search as well as the cap: another order would put another line in the
    // hundredth place. The line itself works out as 111/111 = 1, 1/1 = 1, 1-1+1 = 1.
    QCOMPARE(lines.last(), QStringLiteral("111/111/1-1+1 = 1"));
}

// Results such as 1+2+3 = 6, 12-3 = 9 and 12/3 = 4 all miss 3. The whole list is compared, so the
// message must be its only line.
void FormSolveTest::nothingFound() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    form_->TargetEdt->setText(QStringLiteral("3"));
    form_->SourceEdt->setText(QStringLiteral("123"));
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QCOMPARE(listLines(form_->SolutionBox), QStringList{QStringLiteral("No solutions found")});
}

// The listKept column holds the rule for the old lines: a target that cannot be read leaves them
// in the list, while digits that cannot be searched leave the list empty.
void FormSolveTest::errorReports_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("listKept");
    QTest::newRow("empty target") << ""
                                  << "99999"
                                  << "'' is not a valid integer value." << true;
    // Digits alone, yet refused in the same words as text that is no number: 99999999999 is past
    // 2147483647, the largest 32-bit integer.
    QTest::newRow("eleven nines") << "99999999999"
                                  << "99999"
                                  << "'99999999999' is not a valid integer value." << true;
    QTest::newRow("empty digits") << "10"
                                  << ""
                                  << "Range check error." << false;
    // For the digits the report quotes just the character at fault, here 'a', where for the target
    // it quotes the whole text.
    QTest::newRow("letter in digits") << "10"
                                      << "9a9"
                                      << "'a' is not a valid integer value." << false;
    QTest::newRow("pasted non-ASCII digit")
        << "10" << QString::fromUtf8("9\xd9\xa3")
        << QString::fromUtf8("'\xd9\xa3' is not a valid integer value.") << false;
    // One digit more than the 14 allowed, so the row sits right at the limit.
    QTest::newRow("fifteen digits") << "10"
                                    << "123456789012345"
                                    << "At most 14 source digits can be searched." << false;
    // Wrapped in two lines, and shown whole: no word is wider than the box.
    const QString longTarget(40, u'7');
    // The report comes to 72 characters: the 40 digits, two quotes and 30 for the rest of the
    // sentence. It is compared whole, so a message of this length must not be shortened.
    QTest::newRow("long message") << longTarget << "99999"
                                  << u'\'' + longTarget +
                                         QStringLiteral("' is not a valid integer value.")
                                  << true;
}

// The first click has to come before the fields are changed: it fills the list from the starting
// values, and without those lines a kept list could not be told from a cleared one.
void FormSolveTest::errorReports() {
    QFETCH(QString, target);
    QFETCH(QString, digits);
    QFETCH(QString, report);
    QFETCH(bool, listKept);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton); // the previous press's lines
    form_->TargetEdt->setText(target);
    form_->SourceEdt->setText(digits);
    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    QCOMPARE(watcher.seen->text, report);
    QCOMPARE(watcher.seen->textOverflow, 0);
    QCOMPARE(watcher.seen->icon, QMessageBox::Critical);
    QCOMPARE(watcher.seen->title, digitry::window::applicationTitle());
    QCOMPARE(watcher.seen->buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(watcher.seen->applicationModal);
    QCOMPARE(watcher.seen->cursor, std::nullopt); // the default cursor, restored before
    QVERIFY(belongsTo(*watcher.seen, *form_));
    QCOMPARE(listLines(form_->SolutionBox), listKept ? kStartLines : QStringList{});
    // Closing the box must leave the form open.
    QVERIFY(form_->isVisible());
}

// Only the start and the end of each report are given, since the middle of a long one is cut out
// and the place of the cut is not fixed here.
void FormSolveTest::badPastedText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("reportStart");
    QTest::addColumn<QString>("reportEnd");
    QTest::addColumn<bool>("listKept");
    // About three times what a field holds, so the paste itself is cut off before Solve reads it.
    const QString page(100000, u'7');
    QTest::newRow("page of digits as target") << "TargetEdt" << page << "'7777"
                                              << "777' is not a valid integer value." << true;
    // One word wider than any box: shortened where it shows, not cut off at the box's edge.
    QTest::newRow("unbroken target wider than the box")
        << "TargetEdt" << QString(300, u'7') << "'7777"
        << "777' is not a valid integer value." << true;
    // Words that each fit a line, the message well over the most a box shows: shortened to it.
    QTest::newRow("a message of about 1000 characters in short words")
        << "TargetEdt" << QStringLiteral("7 ").repeated(500) << "'7 7 7 "
        << "7 7 ' is not a valid integer value." << true;
    // This report does not quote the digits, so its start and its end are both the whole message.
    QTest::newRow("page of digits as digits")
        << "SourceEdt" << page << "At most 14 source digits can be searched."
        << "At most 14 source digits can be searched." << false;
    // A NUL is expected in the report as the visible sign U+2400, with the 2 behind it still
    // there.
    QTest::newRow("NUL in target") << "TargetEdt" << QStringLiteral("1") + QChar(0) + u'2'
                                   << QString::fromUtf8("'1\u2400"
                                                        "2'")
                                   << "valid integer value." << true;
    // The literal is split because a hex escape takes in every hex digit that follows: "\x012"
    // would be the single character 0x12.
    QTest::newRow("control character in digits") << "SourceEdt"
                                                 << QStringLiteral("1\x01"
                                                                   "2")
                                                 << "'\x01'"
                                                 << "valid integer value." << false;
    QTest::newRow("fullwidth digit in digits")
        << "SourceEdt" << QString::fromUtf8("1\xef\xbc\x92") << QString::fromUtf8("'\xef\xbc\x92'")
        << "valid integer value." << false;
}

// Goes through the clipboard and paste(), as a user would, where errorReports sets the text
// directly. The first click fills the list so that listKept can be checked.
void FormSolveTest::badPastedText() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, reportStart);
    QFETCH(QString, reportEnd);
    QFETCH(bool, listKept);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    // The field column holds an object name, so a new row must name a QLineEdit of the form
    // exactly.
    auto* edit = form_->findChild<QLineEdit*>(field);
    // With everything selected the paste replaces the starting value; otherwise the two would be
    // joined and the check below would fail.
    edit->selectAll();
    QApplication::clipboard()->setText(pasted);
    edit->paste();
    QVERIFY(pasted.startsWith(edit->text())); // a field holds at most 32767 characters

    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    QVERIFY2(watcher.seen->text.startsWith(reportStart), qPrintable(watcher.seen->text.left(80)));
    QVERIFY2(watcher.seen->text.endsWith(reportEnd), qPrintable(watcher.seen->text.right(80)));
    QVERIFY(watcher.seen->text.size() <= 400); // a page is shortened, not shown whole
    // A target that does not show whole is visibly shortened, and every line shows whole.
    QVERIFY(field != u"TargetEdt" || watcher.seen->text.size() >= pasted.size() ||
            watcher.seen->text.contains(u'\u2026'));
    QCOMPARE(watcher.seen->textOverflow, 0);
    QCOMPARE(listLines(form_->SolutionBox), listKept ? kStartLines : QStringList{});
}

// The count is checked after each press, so lines added to the old ones would show at once as 40
// instead of 20.
void FormSolveTest::manyPressesNeitherDoubleTheListNorGrowMemory() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    for (int i = 0; i < 20; ++i) { // warm up caches of fonts and layouts
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    }
    // Read only after the warm-up, so that what the first presses cache for good is not counted as
    // growth.
    const long before = residentKilobytes();
    for (int i = 0; i < 300; ++i) {
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
        QCOMPARE(form_->SolutionBox->count(), 20);
    }
    QCOMPARE(listLines(form_->SolutionBox), kStartLines);
    // 300 presses add 6000 lines in all; holding on to them would take several megabytes.
    // (Under AddressSanitizer the resident size says nothing; LeakSanitizer looks instead.)
    QVERIFY2(!kFreedMemoryIsReused || residentKilobytes() - before < 2048,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(residentKilobytes() - before)));
}

// Supplies main() with a QApplication. The .moc file is included after it because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(FormSolveTest)
#include "form_solve_test.moc"
