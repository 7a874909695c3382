// The form whole at its default size with whatever fonts are installed: run with the machine's
// fonts and with FONTCONFIG_FILE naming a smaller set (tests/window/fonts/), offscreen and on
// Xvfb with a window manager. Every control lies inside the window with no scroll bar, each
// help line stays one line inside its box, and each label keeps a gap to its field.
// DIGITRY_TEST_FONTS names, comma-separated, the families a smaller set must have. Where a set's
// files are not installed the test is not run at all (tests/CMakeLists.txt skips it, naming
// them); with the files there, a family fontconfig does not find is a fault of the set.
#include "form_fixture.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace digitry::testing;

class FormWholeTest : public FormTest {
    Q_OBJECT

private slots:
    void opensWhole();
};

void FormWholeTest::opensWhole() {
    const QString wanted = qEnvironmentVariable("DIGITRY_TEST_FONTS");
    QStringList missing;
    for (const QString& family : wanted.split(u',', Qt::SkipEmptyParts)) {
        if (!QFontDatabase::hasFamily(family)) {
            missing.append(family);
        }
    }
    if (!missing.isEmpty()) {
        QFAIL(qPrintable(QStringLiteral("the set has no %1").arg(missing.join(u','))));
    }
    // Where fontconfig cannot read the set, it takes every font installed, and the form would be
    // measured with the desktop's faces: no smaller set has Liberation's.
    QVERIFY2(wanted.isEmpty() || !QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")),
             "the smaller set is not in force: Liberation Sans is there");
    form_ = shownForm(0); // measured with the fonts here, as the program does
    QVERIFY(form_ != nullptr);
    const auto* scroller = form_->findChild<QScrollArea*>();
    QTRY_VERIFY(scroller->viewport()->width() > 0);
    QVERIFY2(!scroller->horizontalScrollBar()->isVisible() &&
                 !scroller->verticalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("scroll bars on a %1 x %2 window in %3 %4 px")
                            .arg(form_->width())
                            .arg(form_->height())
                            .arg(QFontInfo(form_->font()).family())
                            .arg(form_->font().pixelSize())));
    const QRect seen(QPoint(0, 0), scroller->viewport()->size());
    const QList<QWidget*> controls = {form_->Memo1,     form_->CalcBtn,    form_->SolutionBox,
                                      form_->TargetEdt, form_->SourceEdt,  form_->Label1,
                                      form_->Label2,    form_->StaticText1};
    for (const QWidget* control : controls) {
        QVERIFY2(seen.contains(control->geometry()), qPrintable(control->objectName()));
    }
    for (const auto& [label, field] :
         {std::pair{form_->Label1, form_->TargetEdt}, std::pair{form_->Label2, form_->SourceEdt}}) {
        const int textEnd =
            label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(field->x() - textEnd >= 4,
                 qPrintable(QStringLiteral("'%1' ends %2 px before its field")
                                .arg(label->text())
                                .arg(field->x() - textEnd)));
    }
    const QTextDocument* document = form_->Memo1->document();
    qreal height = 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        height += document->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
    QVERIFY(height <= form_->Memo1->viewport()->height());
}

QTEST_MAIN(FormWholeTest)
#include "form_whole_test.moc"
