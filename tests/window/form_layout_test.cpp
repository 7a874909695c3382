// The form as it opens and as it is resized: texts, stored geometry at several scales,
// colours, the help text in its box, the face that stands in for the stored one, and where the
// window lies on the screen.
#include "digitry/settings.h"
#include "form_fixture.h"
#include "skip_or_fail.h"
#include "window/font_substitutes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <cmath>
#include <memory>

using namespace digitry::testing;
using digitry::window::TForm1;

// A test that passes a text height of 20 gets the stored coordinates unscaled and can name exact
// pixels. One that passes 0 depends on the fonts of the machine, so what it compares must not vary
// with them.
class FormLayoutTest : public FormTest {
    Q_OBJECT

protected:
    void putBack() override;

private slots:
    void startState();
    void storedGeometry_data();
    void storedGeometry();
    void storedColours_data();
    void storedColours();
    void helpTextFitsItsBox_data();
    void helpTextFitsItsBox();
    void opensOnScreen();
    void frameLinesDrawnWhole_data();
    void frameLinesDrawnWhole();
    void standInFaceIsTheFirstThatFits_data();
    void standInFaceIsTheFirstThatFits();
    void onlyTheBannerFollowsAResize();
    void smallWindowScrollsWithBannerBelowSolve();
};

void FormLayoutTest::putBack() {
    // An empty list hides nothing, so the next test sees every installed face again.
    digitry::window::hideFontFamiliesForTesting({});
}

void FormLayoutTest::startState() {
    form_ = shownForm(0);
    QVERIFY(form_ != nullptr); // measured on this machine, as the program does
    QCOMPARE(form_->windowTitle(), QStringLiteral("Digitry"));
    QCOMPARE(form_->Memo1->toPlainText(), kHelpText);
    // The 14 line ends of kHelpText make 15 blocks; the last is empty but still counts and takes
    // up height in the box.
    QCOMPARE(form_->Memo1->document()->blockCount(), 15);
    QCOMPARE(form_->TargetEdt->text(), QStringLiteral("10"));
    QCOMPARE(form_->SourceEdt->text(), QStringLiteral("99999"));
    QCOMPARE(form_->SolutionBox->count(), 0);
    QCOMPARE(form_->StaticText1->text(), QString::fromUtf8(digitry::kCreditLine));
    QTRY_COMPARE(QApplication::focusWidget(), form_->Memo1);
    // The client area keeps this size whatever text height was measured; only the components in it
    // are scaled.
    QCOMPARE(form_->size(), QSize(632, 453));
    QVERIFY(!form_->windowIcon().isNull());
    // actualSize does not go beyond the pictures an icon holds, so asking for 256 and getting 32
    // shows that 32 x 32 is the largest one.
    QCOMPARE(form_->windowIcon().actualSize(QSize(256, 256)), QSize(32, 32));
}

void FormLayoutTest::storedGeometry_data() {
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

void FormLayoutTest::storedGeometry() {
    QFETCH(int, measured);
    QFETCH(QString, component);
    QFETCH(QRect, geometry);
    form_ = shownForm(measured);
    QVERIFY(form_ != nullptr);
    const auto* widget = form_->findChild<QWidget*>(component);
    QVERIFY(widget != nullptr);
    // For a label just the position is exact. Its width has to hold the caption in the label's own
    // font, so a caption cut off at the right fails here.
    if (geometry.width() < 0) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        const auto* label = qobject_cast<const QLabel*>(widget);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
}

void FormLayoutTest::storedColours_data() {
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

void FormLayoutTest::storedColours() {
    QFETCH(QString, component);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const auto* widget = form_->findChild<QWidget*>(component);
    QVERIFY(widget != nullptr);
    // Both groups are checked because Qt paints from the inactive one once another window has the
    // focus, and the fixed colours must stay the same then.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(widget->palette().color(group, role), colour);
    }
    // Qt paints a child widget's Window colour only when the widget fills its own background, so
    // the right palette alone would not show the colour.
    if (role == QPalette::Window) {
        QVERIFY(widget->autoFillBackground());
    }
}

// Ten rows: five ways to size the text, each with all faces and again with the narrow ones hidden.
// The two measured rows pass 0 as text height and differ in resolution, this screen's or 144 dpi.
void FormLayoutTest::helpTextFitsItsBox_data() {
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
void FormLayoutTest::helpTextFitsItsBox() {
    QFETCH(int, measured);
    QFETCH(int, dpi);
    QFETCH(bool, narrowFaces);
    if (!narrowFaces) {
        // Done before the form is built, so that these faces are already out of the running when
        // it picks its font. putBack shows them again.
        digitry::window::hideFontFamiliesForTesting({QStringLiteral("Liberation Sans Narrow"),
                                                     QStringLiteral("DejaVu Sans Condensed"),
                                                     QStringLiteral("Nimbus Sans Narrow")});
    }
    // Built here and not through shownForm, because the test needs the window laid out but not
    // active; it sends no keys.
    form_ = std::make_unique<TForm1>(nullptr, measured, dpi);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QPlainTextEdit* memo = form_->Memo1;
    QTextDocument* document = memo->document();
    QCOMPARE(document->blockCount(), 15);
    // The document's margin lies above and below the text, so it counts twice; the loop adds the
    // height of each block.
    qreal height = 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for the block's rectangle comes before reading lineCount, because it makes the
        // layout break the block into lines if that has not happened yet.
        height += document->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(block.layout()->lineCount() == 1,
                 qPrintable(QStringLiteral("'%1' takes %2 lines in %3 %4px")
                                .arg(block.text())
                                .arg(block.layout()->lineCount())
                                .arg(memo->font().family())
                                .arg(memo->font().pixelSize())));
    }
    // Measured against the viewport, which leaves out the frame, so text reaching under the frame
    // counts as too high.
    QVERIFY2(height <= memo->viewport()->height(),
             qPrintable(QStringLiteral("%1 of %2").arg(height).arg(memo->viewport()->height())));
    if (!narrowFaces) {
        // QFontInfo names the face really drawn, while font() only names the one asked for. This
        // catches a hidden face that comes back through font matching.
        const QString family = QFontInfo(memo->font()).family();
        QVERIFY2(!family.contains(QStringLiteral("Narrow")) &&
                     !family.contains(QStringLiteral("Condensed")),
                 qPrintable(family));
    }
}

void FormLayoutTest::opensOnScreen() {
    form_ = shownForm(0);
    QVERIFY(form_ != nullptr);
    const QRect available = form_->screen()->availableGeometry();
    // The stored position with the size of the window including its frame, since it is the frame
    // that has to fit on the screen.
    const QRect stored(QPoint(209, 107), form_->frameGeometry().size());
    if (available.contains(stored)) {
        QCOMPARE(form_->pos(), QPoint(209, 107));
    } else {
        // Where the stored place does not fit, two results are right: the whole frame lies on the
        // screen, or, for a frame too large for that, its top left corner lies on the corner of
        // the free area. On a free area 800 wide, 209 + 632 = 841 already takes this branch.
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

void FormLayoutTest::onlyTheBannerFollowsAResize() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const QList<QWidget*> fixed = {form_->Memo1,     form_->CalcBtn,   form_->SolutionBox,
                                   form_->TargetEdt, form_->SourceEdt, form_->Label1,
                                   form_->Label2};
    QList<QRect> before;
    for (QWidget* widget : fixed) {
        before << widget->geometry();
    }
    // 609 x 429 is the smallest size that needs no scroll bars: the list ends at 360 + 249 = 609,
    // and the button at 384 + 25 = 409 with 20 for the banner below it. The other two sizes grow
    // the window in both directions or in width alone.
    for (const QSize size : {QSize(800, 600), QSize(609, 429), QSize(1000, 450)}) {
        form_->resize(size);
        // A resize reaches the banner through events, so its place is waited for; once it is
        // right, the rest can be compared directly.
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

void FormLayoutTest::smallWindowScrollsWithBannerBelowSolve() {
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const auto* scroller = form_->findChild<QScrollArea*>();
    form_->resize(500, 300);
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    const QRect button = form_->CalcBtn->geometry();
    // The banner stops at the components instead of covering them: it starts at 409, just below
    // the button, and spans the full scrolled width of 609. QRect's bottom() is the last row
    // inside, hence the + 1.
    QCOMPARE(form_->StaticText1->geometry(), QRect(0, button.bottom() + 1, 609, 20));

    form_->resize(500, 700); // narrow but tall: only the horizontal bar, banner at the bottom
    QTRY_VERIFY(!scroller->verticalScrollBar()->isVisible());
    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    QCOMPARE(form_->StaticText1->width(), 609);
    // At 700 high there is room to spare, so the banner's lower edge lies on that of the viewport,
    // which is the window less the horizontal scroll bar.
    QCOMPARE(form_->StaticText1->geometry().bottom() + 1, scroller->viewport()->height());
}

// Each row hides the faces that the rows before it expected, so the order of preference shows one
// step at a time: Liberation, DejaVu Condensed, Nimbus.
void FormLayoutTest::standInFaceIsTheFirstThatFits_data() {
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("family");
    const QString liberationNarrow = QStringLiteral("Liberation Sans Narrow");
    const QString dejaVuCondensed = QStringLiteral("DejaVu Sans Condensed");
    const QString nimbusNarrow = QStringLiteral("Nimbus Sans Narrow");
    QTest::newRow("every face") << QStringList{} << liberationNarrow;
    QTest::newRow("no Liberation") << QStringList{liberationNarrow} << dejaVuCondensed;
    QTest::newRow("Nimbus the only narrow face")
        << QStringList{liberationNarrow, dejaVuCondensed} << nimbusNarrow;
    // No face keeps the help text's lines whole at its size: the first face stands in.
    QTest::newRow("no narrow face") << QStringList{liberationNarrow, dejaVuCondensed, nimbusNarrow}
                                    << QStringLiteral("DejaVu Sans");
}

void FormLayoutTest::standInFaceIsTheFirstThatFits() {
    QFETCH(QStringList, hidden);
    QFETCH(QString, family);
    // The row can prove nothing where its expected face is missing, so it ends here, before any
    // face is hidden or a form built.
    if (!QFontDatabase::hasFamily(family)) {
        DIGITRY_QSKIP_OR_FAIL(QStringLiteral("the face %1 is not installed here").arg(family));
    }
    digitry::window::hideFontFamiliesForTesting(hidden);
    form_ = shownForm(0);
    QVERIFY(form_ != nullptr);
    // The form and the help text must use the same face. The casts give both pointers one type,
    // which the list in braces needs.
    for (const QWidget* widget :
         {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(form_->Memo1)}) {
        // Where two foundries make a face, Qt names it with its foundry: "Nimbus Sans Narrow
        // [urw]".
        QCOMPARE(QFontInfo(widget->font()).family().section(QStringLiteral(" ["), 0, 0), family);
    }
}

void FormLayoutTest::frameLinesDrawnWhole_data() {
    QTest::addColumn<QString>("component");
    QTest::newRow("help text") << "Memo1";
    QTest::newRow("list") << "SolutionBox";
    QTest::newRow("target field") << "TargetEdt";
    QTest::newRow("digits field") << "SourceEdt";
}

// Each edge of a framed box as the window shows it, in the device pixels of the screen (run at
// scales from 1.1 to 2 as well): along every edge, one of the device pixels that the
// box's outermost logical pixel covers is the frame's, not the box's inside nor the form
// behind it.
void FormLayoutTest::frameLinesDrawnWhole() {
    QFETCH(QString, component);
    form_ = shownForm(0);
    QVERIFY(form_ != nullptr);
    auto* widget = form_->findChild<QWidget*>(component);
    // The picture is in device pixels, so at a scale of 1.25 the 632 x 453 window gives about 790
    // x 566. The positions below are multiplied by the same ratio.
    const QImage window = form_->grab().toImage();
    if (qEnvironmentVariableIsSet("DUMP")) {
        window.save(QStringLiteral("/tmp/h20/grab_%1.png").arg(component));
    }
    const qreal scale = window.devicePixelRatio();
    const QRectF box(QPointF(widget->mapTo(form_.get(), QPoint(0, 0))) * scale,
                     QSizeF(widget->size()) * scale);
    // These turn an edge into the first and last device pixel it touches, partly covered ones
    // included. At a scale of 1.25 the logical pixel from 8 to 9 runs from 10 to 11.25, so first
    // gives 10 and last gives 11.
    const auto first = [](qreal edge) { return static_cast<int>(std::floor(edge)); };
    const auto last = [](qreal edge) { return static_cast<int>(std::ceil(edge)) - 1; };
    // One sample inside the box near its bottom and one just right of it give the two colours a
    // frame pixel must differ from. No frame colour is named, so the test does not depend on the
    // style.
    const QColor inside = window.pixelColor(static_cast<int>(box.center().x()),
                                            static_cast<int>(box.bottom() - 4 * scale));
    const QColor behind = window.pixelColor(static_cast<int>(box.right() + 3 * scale),
                                            static_cast<int>(box.center().y()));
    // Along [from, to] of the other axis, how many places have a frame pixel in [near, far].
    const auto framed = [&](bool vertical, int near, int far, int from, int to) {
        int lines = 0;
        for (int along = from; along <= to; ++along) {
            bool line = false;
            for (int across = near; across <= far && !line; ++across) {
                const QColor pixel =
                    vertical ? window.pixelColor(across, along) : window.pixelColor(along, across);
                line = pixel != inside && pixel != behind;
            }
            lines += line ? 1 : 0;
        }
        // Nine places in ten must show the line, worked out in whole numbers: of 100 places at
        // least 90. A line lost at some scale gives close to none.
        return lines * 10 >= (to - from + 1) * 9; // corners aside
    };
    // The walk along an edge starts and ends inside the two edges that cross it, so their pixels
    // are not taken for its own. With the top at 20 and a scale of 1.25, the top edge covers rows
    // 20 and 21 and the walk starts at 22.
    const int top = last(box.top() + scale) + 1;
    const int bottom = first(box.bottom() - scale) - 1;
    const int left = last(box.left() + scale) + 1;
    const int right = first(box.right() - scale) - 1;
    const auto where = [&](const char* edge) {
        return QStringLiteral("%1 edge at scale %2, box %3,%4 to %5,%6 in device pixels")
            .arg(QLatin1String(edge))
            .arg(scale)
            .arg(box.left())
            .arg(box.top())
            .arg(box.right())
            .arg(box.bottom());
    };
    QVERIFY2(framed(true, first(box.left()), last(box.left() + scale), top, bottom),
             qPrintable(where("left")));
    // On the right and at the bottom the outermost logical pixel ends at the box's edge, so the
    // range starts one scale before it; on the left and at the top it starts at the edge itself.
    QVERIFY2(framed(true, first(box.right() - scale), last(box.right()), top, bottom),
             qPrintable(where("right")));
    QVERIFY2(framed(false, first(box.top()), last(box.top() + scale), left, right),
             qPrintable(where("top")));
    QVERIFY2(framed(false, first(box.bottom() - scale), last(box.bottom()), left, right),
             qPrintable(where("bottom")));
}

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
