// The form's own colours as the screen shows them, under each style a desktop may impose: the
// form's cyan and the help box's yellow in the painted pixels, and the captions, the banner
// and the help text standing out from them; and the list, which takes the style's colours,
// as a plain list shows them. Run once as the platform gives and once under qt6ct with a dark
// colour scheme and under GTK's dark theme (tests/CMakeLists.txt).
#include "form_fixture.h"
#include "skip_or_fail.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using namespace digitry::testing;

namespace {

// The strongest contrast any pixel of `rect` makes with `background`, that of the text's
// solid strokes whatever its smoothed edges, and that pixel's colour.
std::pair<double, QColor> strongestPixel(const QImage& image, const QRect& rect,
                                         const QColor& background) {
    double strongest = 1;
    QColor colour = background;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double ratio = contrast(image.pixelColor(x, y), background);
            if (ratio > strongest) {
                strongest = ratio;
                colour = image.pixelColor(x, y);
            }
        }
    }
    return {strongest, colour};
}

// What a list shows, read from its pixels: its lines' strongest colour and how they stand out
// from the list's background, and its vertical scroll bar.
struct ListPicture {
    QColor text;
    double contrast = 0;
    QImage scrollBar;
};

ListPicture pictureOf(QListWidget& list) {
    const QImage rows = list.viewport()->grab().toImage().scaled(list.viewport()->size());
    const QRect first = list.visualItemRect(list.item(0));
    // Right of the first line, which is far shorter than the list is wide.
    const QColor background = rows.pixelColor(rows.width() - 3, first.center().y());
    const auto [ratio, colour] = strongestPixel(rows, rows.rect(), background);
    QScrollBar* bar = list.verticalScrollBar();
    return {colour, ratio, bar->grab().toImage().scaled(bar->size())};
}

const QColor kFormColour(128, 255, 255);
const QColor kHelpColour(255, 255, 221);
// WCAG's least contrast for text of this size.
constexpr double kReadable = 4.5;

} // namespace

class FormColoursTest : public FormTest {
    Q_OBJECT

protected:
    void putBack() override;

private slots:
    void initTestCase();
    void ownColoursUnderStyle_data();
    void ownColoursUnderStyle();
    void listAsAPlainOneUnderStyle_data();
    void listAsAPlainOneUnderStyle();

private:
    QString platformStyle_;
};

void FormColoursTest::initTestCase() {
    platformStyle_ = QApplication::style()->name();
}

void FormColoursTest::putBack() {
    QApplication::setStyle(platformStyle_);
}

namespace {

void addStyleRows() {
    QTest::addColumn<QString>("style"); // empty: the platform's
    QTest::newRow("platform's style") << QString();
    for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",
                              "Adwaita-HighContrastInverse"}) {
        QTest::newRow(style) << QString::fromLatin1(style);
    }
}

// False where the style is not installed here.
bool useStyle(const QString& style) {
    if (style.isEmpty()) {
        return true;
    }
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        return false;
    }
    QApplication::setStyle(style);
    return true;
}

} // namespace

void FormColoursTest::ownColoursUnderStyle_data() {
    addStyleRows();
}

void FormColoursTest::ownColoursUnderStyle() {
    QFETCH(QString, style);
    if (!useStyle(style)) {
        DIGITRY_QSKIP_OR_FAIL(QStringLiteral("the style %1 is not installed here").arg(style));
    }
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const QImage window = form_->grab().toImage().scaled(form_->size());
    const auto area = [this](const QWidget* widget) {
        return QRect(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
    };
    // Between the help box and the list, below the fields, and left of the banner's text.
    for (const QPoint blank : {QPoint(348, 100), QPoint(300, 400), QPoint(4, 440)}) {
        QCOMPARE(window.pixelColor(blank), kFormColour);
    }
    // Each text against the pixels it stands on: left of the captions and of the banner's
    // text, and inside the help box, whose text is read inside its frame.
    struct Text {
        const QWidget* widget;
        QPoint background;
    };
    const QPoint insideHelp = area(form_->Memo1).bottomRight() - QPoint(12, 12);
    QCOMPARE(window.pixelColor(insideHelp), kHelpColour);
    for (const Text& text :
         {Text{form_->Label1, QPoint(4, area(form_->Label1).center().y())},
          Text{form_->Label2, QPoint(4, area(form_->Label2).center().y())},
          Text{form_->StaticText1, QPoint(4, area(form_->StaticText1).center().y())},
          Text{form_->Memo1->viewport(), insideHelp}}) {
        const QColor background = window.pixelColor(text.background);
        const QRect inside = area(text.widget);
        const double strongest = strongestPixel(window, inside, background).first;
        QVERIFY2(strongest >= kReadable,
                 qPrintable(QStringLiteral("%1 stands at %2:1 against %3")
                                .arg(text.widget->parentWidget()->objectName() + u'/' +
                                     text.widget->objectName())
                                .arg(strongest, 0, 'f', 2)
                                .arg(background.name())));
    }
}

void FormColoursTest::listAsAPlainOneUnderStyle_data() {
    addStyleRows();
    // Whose scroll bars are dithered in the window's colour.
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

// The list after Solve, with the focus elsewhere as it is when the window opens, against a plain
// list with the same lines, font and row heights, alone in its window and so with the focus:
// its lines in the same colour, readable, and its scroll bar the same pixels.
void FormColoursTest::listAsAPlainOneUnderStyle() {
    QFETCH(QString, style);
    if (!useStyle(style)) {
        DIGITRY_QSKIP_OR_FAIL(QStringLiteral("the style %1 is not installed here").arg(style));
    }
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    form_->CalcBtn->click(); // no pointer over anything
    QListWidget* list = form_->SolutionBox;
    QVERIFY(list->count() > 0 && !list->hasFocus());
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    const ListPicture shown = pictureOf(*list);

    QListWidget plain;
    plain.setFont(list->font());
    for (int row = 0; row < list->count(); ++row) {
        auto* item = new QListWidgetItem(list->item(row)->text());
        item->setSizeHint(list->item(row)->sizeHint());
        plain.addItem(item);
    }
    plain.resize(list->size());
    QVERIFY(shownAndActive(plain));
    plain.setFocus();
    QTRY_VERIFY(plain.hasFocus() && plain.verticalScrollBar()->isVisible());
    const ListPicture expected = pictureOf(plain);

    QVERIFY2(expected.contrast >= kReadable, "the oracle's own lines are not readable");
    QVERIFY2(shown.text == expected.text && shown.contrast >= kReadable,
             qPrintable(QStringLiteral("the lines are %1 at %2:1, a plain list's %3 at %4:1")
                            .arg(shown.text.name())
                            .arg(shown.contrast, 0, 'f', 2)
                            .arg(expected.text.name())
                            .arg(expected.contrast, 0, 'f', 2)));
    QCOMPARE(shown.scrollBar, expected.scrollBar);
}

QTEST_MAIN(FormColoursTest)
#include "form_colours_test.moc"
