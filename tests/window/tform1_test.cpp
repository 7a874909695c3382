#include "digitry/settings.h"
#include "modal_box_watcher.h"
#include "window/application_title.h"
#include "window/clickable_label.h"
#include "window/system_beep.h"
#include "window/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using digitry::testing::ModalBoxWatcher;
using digitry::window::TForm1;

namespace {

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
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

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
    void showForm(int measuredTextHeight = 20);

    std::unique_ptr<TForm1> form_;
    int beeps_ = 0;
};

void TForm1Test::init() {
    beeps_ = 0;
    digitry::window::setBeepForTesting([this] { ++beeps_; });
}

void TForm1Test::cleanup() {
    form_.reset();
    digitry::window::setBeepForTesting({});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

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
    QCOMPARE(form_->Memo1->document()->blockCount(), 15);
    QCOMPARE(form_->TargetEdt->text(), QStringLiteral("10"));
    QCOMPARE(form_->SourceEdt->text(), QStringLiteral("99999"));
    QCOMPARE(form_->SolutionBox->count(), 0);
    QCOMPARE(form_->StaticText1->text(), QString::fromUtf8(digitry::kCreditLine));
    QTRY_COMPARE(QApplication::focusWidget(), form_->Memo1);
    QCOMPARE(form_->pos(), QPoint(209, 107));
    QCOMPARE(form_->size(), QSize(632, 453));
    QVERIFY(!form_->windowIcon().isNull());
    QCOMPARE(form_->windowIcon().actualSize(QSize(256, 256)), QSize(32, 32));
}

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
    for (const Row& row : rows) {
        QTest::addRow("%s at 20", row.component) << 20 << row.component << row.atScaleOne;
        QTest::addRow("%s at 19", row.component) << 19 << row.component << row.at19;
        QTest::addRow("%s at 24", row.component) << 24 << row.component << row.at24;
    }
    // Labels size themselves to their caption; only where they start is stored.
    QTest::addRow("Label1 at 20") << 20 << "Label1" << QRect(8, 384, -1, -1);
    QTest::addRow("Label2 at 20") << 20 << "Label2" << QRect(8, 352, -1, -1);
    QTest::addRow("Label1 at 19") << 19 << "Label1" << QRect(8, 365, -1, -1);
    QTest::addRow("Label2 at 24") << 24 << "Label2" << QRect(10, 422, -1, -1);
}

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
}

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
    if (role == QPalette::Window) {
        QVERIFY(widget->autoFillBackground());
    }
}

void TForm1Test::solveAtStartGivesTheTwentyLines() {
    showForm();
    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QCOMPARE(listLines(form_->SolutionBox), kStartLines);
    QVERIFY(!watcher.seen.has_value());
}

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
    QCOMPARE(box.cursor, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    QCOMPARE(box.listCountWhileShown, 100);
    const QStringList lines = listLines(form_->SolutionBox);
    QCOMPARE(lines.size(), 100);
    QCOMPARE(lines.last(), QStringLiteral("111/111/1-1+1 = 1"));
}

void TForm1Test::nothingFound() {
    showForm();
    form_->TargetEdt->setText(QStringLiteral("3"));
    form_->SourceEdt->setText(QStringLiteral("123"));
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QCOMPARE(listLines(form_->SolutionBox), QStringList{QStringLiteral("No solutions found")});
}

void TForm1Test::errorReports_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("listKept");
    QTest::newRow("empty target") << ""
                                  << "99999"
                                  << "'' is not a valid integer value." << true;
    QTest::newRow("eleven nines") << "99999999999"
                                  << "99999"
                                  << "'99999999999' is not a valid integer value." << true;
    QTest::newRow("empty digits") << "10"
                                  << ""
                                  << "Range check error." << false;
    QTest::newRow("letter in digits") << "10"
                                      << "9a9"
                                      << "'a' is not a valid integer value." << false;
    QTest::newRow("pasted non-ASCII digit")
        << "10" << QString::fromUtf8("9\xd9\xa3")
        << QString::fromUtf8("'\xd9\xa3' is not a valid integer value.") << false;
    QTest::newRow("fifteen digits") << "10"
                                    << "123456789012345"
                                    << "At most 14 source digits can be searched." << false;
}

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
    QCOMPARE(listLines(form_->SolutionBox), listKept ? kStartLines : QStringList{});
    QVERIFY(form_->isVisible());
}

void TForm1Test::keyFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        QTestEventList events;
        for (const auto& [key, modifiers] : list) {
            events.addKeyClick(key, modifiers);
        }
        return events;
    };
    const auto chars = [](const char* typed) {
        QTestEventList events;
        for (const char* c = typed; *c != '\0'; ++c) {
            events.addKeyClick(*c);
        }
        return events;
    };
    for (const char* field : {"TargetEdt", "SourceEdt"}) {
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
        QTest::addRow("%s ctrl c v x z", field) << field
                                                << keys({{Qt::Key_C, Qt::ControlModifier},
                                                         {Qt::Key_V, Qt::ControlModifier},
                                                         {Qt::Key_X, Qt::ControlModifier},
                                                         {Qt::Key_Z, Qt::ControlModifier}})
                                                << start << 4;
        QTest::addRow("%s backspace", field)
            << field << keys({{Qt::Key_Backspace, Qt::NoModifier}}) << start.chopped(1) << 0;
        QTest::addRow("%s left then delete", field)
            << field << keys({{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}})
            << start.chopped(1) << 0;
        QTest::addRow("%s home then digit", field) << field << [&] {
            QTestEventList events = keys({{Qt::Key_Home, Qt::NoModifier}});
            events.addKeyClick('7');
            return events;
        }() << u'7' + start << 0;
        QTest::addRow("%s end after home", field) << field << [&] {
            QTestEventList events =
                keys({{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}});
            events.addKeyClick('5');
            return events;
        }() << start + u'5' << 0;
    }
}

void TForm1Test::keyFilter() {
    QFETCH(QString, field);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    showForm();
    QApplication::clipboard()->setText(QStringLiteral("55"));
    auto* edit = form_->findChild<QLineEdit*>(field);
    edit->setFocus();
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

void TForm1Test::smallWindowScrollsWithBannerBelowSolve() {
    showForm();
    const auto* scroller = form_->findChild<QScrollArea*>();
    form_->resize(500, 300);
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    const QRect button = form_->CalcBtn->geometry();
    QCOMPARE(form_->StaticText1->geometry(), QRect(0, button.bottom() + 1, 609, 20));

    form_->resize(500, 700); // narrow but tall: only the horizontal bar, banner at the bottom
    QTRY_VERIFY(!scroller->verticalScrollBar()->isVisible());
    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    QCOMPARE(form_->StaticText1->width(), 609);
    QCOMPARE(form_->StaticText1->geometry().bottom() + 1, scroller->viewport()->height());
}

void TForm1Test::badPastedText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("reportStart");
    QTest::addColumn<QString>("reportEnd");
    QTest::addColumn<bool>("listKept");
    const QString page(100000, u'7');
    QTest::newRow("page of digits as target") << "TargetEdt" << page << "'7777"
                                              << "777' is not a valid integer value." << true;
    QTest::newRow("page of digits as digits")
        << "SourceEdt" << page << "At most 14 source digits can be searched."
        << "At most 14 source digits can be searched." << false;
    QTest::newRow("NUL in target") << "TargetEdt" << QStringLiteral("1") + QChar(0) + u'2'
                                   << QString::fromUtf8("'1\u2400"
                                                        "2'")
                                   << "valid integer value." << true;
    QTest::newRow("control character in digits") << "SourceEdt"
                                                 << QStringLiteral("1\x01"
                                                                   "2")
                                                 << "'\x01'"
                                                 << "valid integer value." << false;
    QTest::newRow("fullwidth digit in digits")
        << "SourceEdt" << QString::fromUtf8("1\xef\xbc\x92") << QString::fromUtf8("'\xef\xbc\x92'")
        << "valid integer value." << false;
}

void TForm1Test::badPastedText() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, reportStart);
    QFETCH(QString, reportEnd);
    QFETCH(bool, listKept);
    showForm();
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    auto* edit = form_->findChild<QLineEdit*>(field);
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
    QCOMPARE(listLines(form_->SolutionBox), listKept ? kStartLines : QStringList{});
}

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the resident size grows with every
// allocation; under it LeakSanitizer checks for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsReused = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFreedMemoryIsReused = false;
#else
constexpr bool kFreedMemoryIsReused = true;
#endif
#else
constexpr bool kFreedMemoryIsReused = true;
#endif

long residentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * 4;
}
} // namespace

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
    if (!kFreedMemoryIsReused) {
        QSKIP("resident size is not meaningful under AddressSanitizer");
    }
    // 300 presses add 6000 lines in all; holding on to them would take several megabytes.
    QVERIFY2(residentKilobytes() - before < 2048,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(residentKilobytes() - before)));
}

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
