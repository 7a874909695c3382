// The solution list as the user sees and uses it: rows painted with their text, long lines
// that scroll across and show as a tooltip, on the screen and, on Wayland, where the compositor
// put it, Copy and Copy All, the form readable under a dark palette, and lines that read left
// to right in a right-to-left layout.
#include "form_fixture.h"
#include "window/solution_line_delegate.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

using namespace digitry::testing;

namespace {

// How many pixels of the rectangle are dark: text, against the light list.
int darkPixels(const QImage& image, const QRect& rect) {
    int dark = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            dark += QColor(image.pixel(x, y)).lightness() < 128 ? 1 : 0;
        }
    }
    return dark;
}

// The widget as painted, in its own pixels whatever the scale.
QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().scaled(widget->size());
}

// Where the ink of a row lies across: its first and last dark column, -1 where there is none.
struct Ink {
    int first = -1;
    int last = -1;
};
Ink inkOf(const QImage& image) {
    Ink ink;
    for (int x = 0; x < image.width(); ++x) {
        int column = 0;
        for (int y = 0; y < image.height(); ++y) {
            column += 255 - qGray(image.pixel(x, y));
        }
        // A column of text is darker than a faint fringe of antialiasing.
        if (column > 200) {
            ink.first = ink.first < 0 ? x : ink.first;
            ink.last = x;
        }
    }
    return ink;
}

// The tooltip on the screen, if one shows.
QWidget* shownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Where weston shows its output, the form's window and a popup (the tooltip), in the
// compositor's own coordinates, read from its scene graph (weston-debug, of a weston started
// with --debug); nothing where weston-debug did not answer.
struct WestonScene {
    QRect output;
    QRect window;
    QRect popup;
};

std::optional<WestonScene> westonScene() {
    QProcess debug;
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    constexpr int kMilliseconds = 10000;
    if (!debug.waitForFinished(kMilliseconds) || debug.exitCode() != 0) {
        return std::nullopt;
    }
    // A heading ("Output 0 (headless):", "View 0 (role xdg_popup, ...):") and, a few lines
    // below it, "position: (x1, y1) -> (x2, y2)".
    static const QRegularExpression position(
        QStringLiteral(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    WestonScene scene;
    QString heading;
    for (const QString& line : QString::fromUtf8(debug.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = position.match(line);
        if (!match.hasMatch()) {
            if (line.trimmed().startsWith(u"Output") || line.trimmed().startsWith(u"View")) {
                heading = line;
            }
            continue;
        }
        const QRect rect(QPoint(match.captured(1).toInt(), match.captured(2).toInt()),
                         QPoint(match.captured(3).toInt() - 1, match.captured(4).toInt() - 1));
        if (heading.trimmed().startsWith(u"Output")) {
            scene.output = rect;
        } else if (heading.contains(u"role xdg_toplevel") && heading.contains(u"'Digitry'")) {
            scene.window = rect;
        } else if (heading.contains(u"role xdg_popup")) {
            scene.popup = rect;
        }
    }
    return scene;
}

} // namespace

class SolutionListTest : public FormTest {
    Q_OBJECT

protected:
    void putBack() override;

private:
    // The form shown, with the list of Solve's lines for the target and digits; nullptr where
    // the form did not show.
    QListWidget* solved(const QString& target, const QString& digits);

private slots:
    void rowsArePaintedWithTheirText();
    void rowsScaleWithTheLayout_data();
    void rowsScaleWithTheLayout();
    void longLinesScrollAcrossToTheirEnd_data();
    void longLinesScrollAcrossToTheirEnd();
    void longLinesPaintedAsQtPaintsThemWhole_data();
    void longLinesPaintedAsQtPaintsThemWhole();
    void toolTipWholeWhereItFits_data();
    void toolTipWholeWhereItFits();
    void toolTipOnTheOutputWhereTheCompositorPlacesWindows();
    void newListStartsAtItsLeftEdge();
    void copyAndCopyAll();
    void menuOffers_data();
    void menuOffers();
    void readableUnderADarkPalette();
    void formulasReadLeftToRightInARightToLeftLayout_data();
    void formulasReadLeftToRightInARightToLeftLayout();
};

void SolutionListTest::putBack() {
    QToolTip::hideText();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setPalette(QPalette());
}

QListWidget* SolutionListTest::solved(const QString& target, const QString& digits) {
    form_ = shownForm();
    if (form_ == nullptr) {
        return nullptr;
    }
    form_->TargetEdt->setText(target);
    form_->SourceEdt->setText(digits);
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    return form_->SolutionBox;
}

void SolutionListTest::rowsArePaintedWithTheirText() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QListWidget* list = form_->SolutionBox;
    const QImage image = grabbed(list->viewport());
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        if (!image.rect().contains(rect)) {
            continue; // below the fold
        }
        // A line such as "9+9/9*9/9 = 10" darkens well over a hundred pixels of its row.
        QVERIFY2(darkPixels(image, rect) > 40,
                 qPrintable(QStringLiteral("row %1 (%2) is blank: %3 dark pixels")
                                .arg(row)
                                .arg(list->item(row)->text())
                                .arg(darkPixels(image, rect))));
    }
    QVERIFY(list->visualItemRect(list->item(14)).bottom() < image.height()); // 15 rows seen
}

void SolutionListTest::rowsScaleWithTheLayout_data() {
    QTest::addColumn<int>("dpi"); // 0: this screen's
    QTest::newRow("this screen") << 0;
    // With Qt's scaling off, a desktop set to 144 or 192 dots per inch scales the fonts, and
    // the layout with them.
    QTest::newRow("144 dpi") << 144;
    QTest::newRow("192 dpi") << 192;
}

// Each row is at least as high as a line of the list's font, so no line overlaps the next.
void SolutionListTest::rowsScaleWithTheLayout() {
    QFETCH(int, dpi);
    form_ = shownForm(0, dpi);
    QVERIFY(form_ != nullptr);
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QListWidget* list = form_->SolutionBox;
    QCOMPARE(list->count(), kStartLines.size());
    const int lineHeight = QFontMetrics(list->font()).height();
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    QVERIFY2(first.height() >= lineHeight && second.top() > first.bottom(),
             qPrintable(QStringLiteral("rows %1 px high, lines %2 px in %3 px")
                            .arg(first.height())
                            .arg(lineHeight)
                            .arg(list->font().pixelSize())));
}

void SolutionListTest::longLinesScrollAcrossToTheirEnd_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("digits");
    QTest::newRow("short lines") << "10"
                                 << "99999";
    // Wider than the list in wide faces, such as DejaVu Sans, and in narrow ones at larger sizes.
    QTest::newRow("negative target, 14 digits") << "-12345"
                                                << "12345678901234";
    QTest::newRow("target after blanks") << QString(40, u' ') + QStringLiteral("10") << "99999";
    // A target pasted as a page of blanks: lines of 32 000 characters.
    QTest::newRow("page of blanks") << QString(32765, u' ') + u'1' << "11";
}

// Scrolled across to its end, the list shows the end of the widest line: the target the user
// asked for. The line's width is measured here from its whole text.
void SolutionListTest::longLinesScrollAcrossToTheirEnd() {
    QFETCH(QString, target);
    QFETCH(QString, digits);
    QListWidget* list = solved(target, digits);
    QVERIFY(list != nullptr && list->count() > 1);
    const QFontMetrics metrics(list->font());
    int widestRow = 0;
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        const int width = metrics.horizontalAdvance(list->item(row)->text());
        if (width > widest) {
            widest = width;
            widestRow = row;
        }
    }
    QScrollBar* across = list->horizontalScrollBar();
    const int room = list->viewport()->width();
    if (widest + 12 < room) { // whole in the list, margins and all
        QTRY_VERIFY(!across->isVisible());
        return;
    }
    QTRY_VERIFY(across->isVisible() || widest <= room);
    QVERIFY(across->maximum() + list->viewport()->width() >= widest);
    list->scrollToItem(list->item(widestRow));
    across->setValue(across->maximum());
    const QImage image = grabbed(list->viewport());
    const QRect row = list->visualItemRect(list->item(widestRow));
    const int lineStart = row.left() + 2; // the style's margin before the text is a few pixels
    const int end = lineStart + widest;
    const QRect lastCharacters(end - 24, row.top(), 26, row.height());
    QVERIFY2(image.rect().contains(lastCharacters.adjusted(0, 0, -4, 0)),
             qPrintable(QStringLiteral("the line ends at %1 of %2").arg(end).arg(image.width())));
    QVERIFY2(darkPixels(image, lastCharacters) > 5,
             qPrintable(QStringLiteral("nothing painted at the end of '%1'")
                            .arg(list->item(widestRow)->text().right(20))));

    // The line as its tooltip, where the list cannot show it whole: whole where the screen has
    // room for it, else its start and its end, inside the screen.
    const QPoint at = row.center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    const QString line = list->item(widestRow)->text();
    if (across->maximum() == 0) {
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(line.left(20)));
    QVERIFY(QToolTip::text().endsWith(line.right(20)));
    const QWidget* tip = shownToolTip();
    QVERIFY(tip != nullptr);
    QVERIFY2(list->screen()->availableGeometry().contains(tip->frameGeometry()),
             qPrintable(QStringLiteral("a tooltip %1 wide").arg(tip->frameGeometry().width())));
    QVERIFY(QToolTip::text() == line || QToolTip::text().contains(u'\u2026'));
    QToolTip::hideText();
}

void SolutionListTest::longLinesPaintedAsQtPaintsThemWhole_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("digits");
    // Lines of over 600 characters, which the list paints only in part: the part that shows.
    QTest::newRow("zeros before the target")
        << QString(600, u'0') + QStringLiteral("10") << "99999";
    QTest::newRow("blanks before a negative target")
        << QString(1000, u' ') + QStringLiteral("-12345") << "12345678901234";
}

// Wherever the list is scrolled across, a long line's row shows what Qt's own item painting
// shows of the whole line there, pixel for pixel; and its row is as wide as Qt would make it for
// the whole line, margins included, so that scrolled to its end the line ends as a short one
// does.
void SolutionListTest::longLinesPaintedAsQtPaintsThemWhole() {
    QFETCH(QString, target);
    QFETCH(QString, digits);
    QListWidget* list = solved(target, digits);
    QVERIFY(list != nullptr && list->count() > 1);
    QListWidgetItem* item = list->item(0);
    QVERIFY(item->text().size() > 600);

    QListWidget whole; // Qt's own list, sizing its row from the whole line
    whole.setFont(list->font());
    whole.addItem(item->text());
    QVERIFY2(list->visualItemRect(item).width() >= whole.visualItemRect(whole.item(0)).width(),
             qPrintable(QStringLiteral("a row %1 px wide, Qt's %2")
                            .arg(list->visualItemRect(item).width())
                            .arg(whole.visualItemRect(whole.item(0)).width())));

    QScrollBar* across = list->horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    QAbstractItemDelegate* own = list->itemDelegate();
    QStyledItemDelegate qts;
    const Qt::TextElideMode elide = list->textElideMode();
    for (const int value : {0, 1, 20, 45, across->maximum() / 3, across->maximum() / 2 + 7,
                            across->maximum() - 30, across->maximum() - 1, across->maximum()}) {
        across->setValue(value);
        const QRect row = list->visualItemRect(item).intersected(list->viewport()->rect());
        const QImage painted = grabbed(list->viewport()).copy(row);
        list->setItemDelegate(&qts);
        list->setTextElideMode(Qt::ElideNone);
        const QImage expected = grabbed(list->viewport()).copy(row);
        list->setItemDelegate(own);
        list->setTextElideMode(elide);
        // Qt places each glyph of the whole line at its fraction of a pixel, the list a slice of
        // it from a whole pixel: the same glyphs may lie up to a pixel apart.
        const Ink seen = inkOf(painted);
        const Ink whole = inkOf(expected);
        const QString where =
            QStringLiteral("scrolled across by %1 of %2: ink from %3 to %4, Qt's from %5 to %6")
                .arg(value)
                .arg(across->maximum())
                .arg(seen.first)
                .arg(seen.last)
                .arg(whole.first)
                .arg(whole.last);
        QVERIFY2(std::abs(seen.first - whole.first) <= 1 && std::abs(seen.last - whole.last) <= 1,
                 qPrintable(where));
    }
}

void SolutionListTest::toolTipWholeWhereItFits_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("room"); // in pixels
    QTest::addColumn<bool>("whole");
    const QString blanks(400, u' ');
    const QString page(32765, u' ');
    QTest::newRow("short line") << "9+9*9/9/9 = 10" << 2000 << true;
    // Longer than any fixed count of characters could allow for.
    QTest::newRow("400 characters on a wide screen")
        << QStringLiteral("99/9-9/9 = ") + blanks + QStringLiteral("10") << 20000 << true;
    QTest::newRow("400 characters on a narrow screen")
        << QStringLiteral("99/9-9/9 = ") + blanks + QStringLiteral("10") << 300 << false;
    QTest::newRow("page of blanks")
        << QStringLiteral("11 = ") + page + QStringLiteral("11") << 1000 << false;
}

// A tooltip too wide for its room keeps the line's start and its end (the target) around an
// ellipsis, in no more than that room.
void SolutionListTest::toolTipWholeWhereItFits() {
    QFETCH(QString, line);
    QFETCH(int, room);
    QFETCH(bool, whole);
    const QFontMetrics metrics(QToolTip::font());
    const QString tip = digitry::window::solutionToolTip(line, metrics, room);
    if (whole) {
        QCOMPARE(tip, line);
        return;
    }
    QVERIFY(tip.contains(u'\u2026'));
    QVERIFY(tip.startsWith(line.left(3)));
    QVERIFY(tip.endsWith(line.right(2)));
    QVERIFY2(metrics.horizontalAdvance(tip) <= room,
             qPrintable(QStringLiteral("%1 pixels").arg(metrics.horizontalAdvance(tip))));
}

// On Wayland the compositor places the window, and Qt, which does not learn where, keeps a
// tooltip inside the output as if the window were in the output's corner: weston 10 shows it
// where it is asked to, past the output's edge by as much as the window is from that corner.
// The tooltip of a long line, as weston shows it, lies inside the window, the one rectangle
// known to be on the output wherever weston put it (at random), and so inside the output. Run
// on a weston of its own by tests/e2e/tooltip_on_weston.sh.
void SolutionListTest::toolTipOnTheOutputWhereTheCompositorPlacesWindows() {
    if (!QGuiApplication::platformName().startsWith(u"wayland")) {
        QSKIP("for a Wayland compositor with weston-debug: tests/e2e/tooltip_on_weston.sh");
    }
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    form_->TargetEdt->setText(QString(300, u' ') + QStringLiteral("10"));
    form_->CalcBtn->click();
    QListWidget* list = form_->SolutionBox;
    QVERIFY(list->count() > 1);
    const auto shown = [](const QRect& rect) {
        return QStringLiteral("(%1, %2) to (%3, %4)")
            .arg(rect.left())
            .arg(rect.top())
            .arg(rect.right())
            .arg(rect.bottom());
    };
    // Over the lowest line the list shows, where a tooltip below it comes nearest the window's
    // bottom, and then over the first, where the tooltip shown takes another line.
    const QModelIndex lowest = list->indexAt(QPoint(4, list->viewport()->height() - 4));
    QVERIFY(lowest.isValid() && lowest.row() > 0);
    for (const QModelIndex& index : {lowest, list->model()->index(0, 0)}) {
        const QPoint at(list->viewport()->width() / 2, list->visualRect(index).center().y());
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        QTRY_VERIFY(shownToolTip() != nullptr);
        QWidget* tip = shownToolTip();
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        // Where the program put it, from the window's corner, as the compositor shows it.
        const QPoint placed = tip->pos() - form_->frameGeometry().topLeft();
        std::optional<WestonScene> scene;
        QTRY_VERIFY2(
            (scene = westonScene()).has_value() &&
                scene->popup.topLeft() - scene->window.topLeft() == placed,
            qPrintable(
                QStringLiteral("line %1: the tooltip is not where it was put").arg(index.row())));
        QVERIFY2(
            scene->window.contains(scene->popup) && scene->output.contains(scene->popup),
            qPrintable(QStringLiteral("line %1: the tooltip %2, the window %3, the output %4")
                           .arg(index.row())
                           .arg(shown(scene->popup), shown(scene->window), shown(scene->output))));
    }
}

// Scrolled across to the end of one press's long lines, the next press's list starts at the
// start of its lines, whether they are long too or all fit.
void SolutionListTest::newListStartsAtItsLeftEdge() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QListWidget* list = form_->SolutionBox;
    QScrollBar* across = list->horizontalScrollBar();
    const QString longTarget = QString(200, u' ') + QStringLiteral("10");
    for (const QString& next : {longTarget, QStringLiteral("10")}) {
        form_->TargetEdt->setText(longTarget);
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
        QTRY_VERIFY(across->maximum() > 0);
        across->setValue(across->maximum());
        form_->TargetEdt->setText(next);
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
        QCOMPARE(list->count(), kStartLines.size());
        QCOMPARE(across->value(), 0);
    }
}

void SolutionListTest::copyAndCopyAll() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    auto* copy = form_->SolutionBox->findChild<QAction*>(QStringLiteral("CopyAction"));
    auto* copyAll = form_->SolutionBox->findChild<QAction*>(QStringLiteral("CopyAllAction"));
    QVERIFY(copy != nullptr && copyAll != nullptr);

    copyAll->trigger();
    QCOMPARE(QApplication::clipboard()->text(), kStartLines.join(u'\n') + u'\n');

    form_->SolutionBox->setCurrentRow(2);
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("9+99/99 = 10"));
    QTest::keyClick(form_->SolutionBox, Qt::Key_Down);
    QTest::keyClick(form_->SolutionBox, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kStartLines[3]); // as Copy does
}

void SolutionListTest::menuOffers_data() {
    QTest::addColumn<QString>("digits"); // empty: Solve is not pressed
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QStringList>("entries"); // + offered, - greyed out
    QTest::addColumn<QString>("copiedAll");
    QTest::newRow("empty list") << "" << -1
                                << QStringList{QStringLiteral("&Copy-"),
                                               QStringLiteral("Copy &All-")}
                                << "";
    QTest::newRow("one line") << "123" << -1
                              << QStringList{QStringLiteral("&Copy-"), QStringLiteral("Copy &All+")}
                              << "No solutions found\n";
    QTest::newRow("twenty lines, one current")
        << "99999" << 0 << QStringList{QStringLiteral("&Copy+"), QStringLiteral("Copy &All+")}
        << kStartLines.join(u'\n') + u'\n';
}

// What the list's context menu offers, and what its Copy All puts on the clipboard.
void SolutionListTest::menuOffers() {
    QFETCH(QString, digits);
    QFETCH(int, currentRow);
    QFETCH(QStringList, entries);
    QFETCH(QString, copiedAll);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    QListWidget* list = form_->SolutionBox;
    if (!digits.isEmpty()) {
        form_->SourceEdt->setText(digits);
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    }
    list->setCurrentRow(currentRow);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (const QAction* action : menu->actions()) {
            offered << action->text() + QChar(action->isEnabled() ? u'+' : u'-');
        }
        for (QAction* action : menu->actions()) {
            if (action->objectName() == u"CopyAllAction" && action->isEnabled()) {
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
    emit list->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(offered, entries);
    QCOMPARE(QApplication::clipboard()->text(),
             copiedAll.isEmpty() ? QStringLiteral("before") : copiedAll);
}

void SolutionListTest::readableUnderADarkPalette() {
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x20, 0x20, 0x20)},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::Base, QColor(0x10, 0x10, 0x10)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Button, QColor(0x30, 0x30, 0x30)},
                                       {QPalette::ButtonText, QColor(Qt::white)}}) {
        dark.setColor(QPalette::All, role, colour);
    }
    QApplication::setPalette(dark);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const QWidget* client = form_->findChild<QWidget*>(QStringLiteral("ClientArea"));
    // A window shows its inactive colours whenever another has the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor formColour = client->palette().color(group, QPalette::Window);
        struct Pair {
            QString what;
            QColor text;
            QColor background;
        };
        QList<Pair> pairs = {
            {QStringLiteral("help text"), form_->Memo1->palette().color(group, QPalette::Text),
             form_->Memo1->palette().color(group, QPalette::Base)},
            // The fields keep the system's look, which is readable by itself.
            {QStringLiteral("field"), form_->TargetEdt->palette().color(group, QPalette::Text),
             form_->TargetEdt->palette().color(group, QPalette::Base)},
        };
        for (const QLabel* label : client->findChildren<QLabel*>()) { // the banner is one
            pairs.append({label->objectName(), label->palette().color(group, QPalette::WindowText),
                          formColour});
        }
        QCOMPARE(pairs.size(), 5);
        for (const Pair& pair : pairs) {
            QVERIFY2(contrast(pair.text, pair.background) >= 4.5,
                     qPrintable(QStringLiteral("%1 (%2): %3 on %4")
                                    .arg(pair.what)
                                    .arg(group == QPalette::Active ? QStringLiteral("active")
                                                                   : QStringLiteral("inactive"))
                                    .arg(pair.text.name(), pair.background.name())));
        }
    }
    QCOMPARE(form_->TargetEdt->palette().color(QPalette::Base), QColor(0x10, 0x10, 0x10));
}

void SolutionListTest::formulasReadLeftToRightInARightToLeftLayout_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("digits");
    QTest::newRow("start texts") << "10"
                                 << "99999";
    // The minus would go to the right of the number in the field.
    QTest::newRow("negative target") << "-9"
                                     << "99999";
    // Lines wider than the list, each shown whole as its tooltip.
    QTest::newRow("target after blanks") << QString(80, u' ') + QStringLiteral("-9") << "99999";
}

// The window after Solve, and the tooltip of its first line where it has one, as a
// right-to-left layout (digitry -reverse) shows them and as a left-to-right one does: the same
// pixels, since the list and the fields hold formulas, and nothing else of the form is laid
// out by direction.
void SolutionListTest::formulasReadLeftToRightInARightToLeftLayout() {
    QFETCH(QString, target);
    QFETCH(QString, digits);
    const auto pictures = [&](Qt::LayoutDirection direction) -> std::pair<QImage, QImage> {
        QApplication::setLayoutDirection(direction);
        form_ = shownForm();
        if (form_ == nullptr) {
            return {};
        }
        form_->TargetEdt->setText(target);
        form_->SourceEdt->setText(digits);
        QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
        QListWidget* list = form_->SolutionBox;
        list->setCurrentRow(-1);
        const QImage window = form_->grab().toImage();
        QImage tip;
        const QPoint at = list->visualItemRect(list->item(0)).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        if (QWidget* shown = shownToolTip()) {
            tip = shown->grab().toImage();
            QToolTip::hideText();
        }
        form_.reset();
        return {window, tip};
    };
    const auto [leftToRight, leftToRightTip] = pictures(Qt::LeftToRight);
    const auto [rightToLeft, rightToLeftTip] = pictures(Qt::RightToLeft);
    QVERIFY(!leftToRight.isNull() && !rightToLeft.isNull());
    QCOMPARE(rightToLeft, leftToRight);
    QCOMPARE(rightToLeftTip.isNull(), !target.startsWith(u' '));
    QCOMPARE(rightToLeftTip, leftToRightTip);
}

QTEST_MAIN(SolutionListTest)
#include "solution_list_test.moc"
