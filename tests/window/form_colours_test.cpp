// The form's own colours as the screen shows them, under each style a desktop may impose: the
// form's cyan and the help box's yellow in the painted pixels, and the captions, the banner
// and the help text standing out from them. Run once as the platform gives and once under
// qt6ct with a dark colour scheme and under GTK's dark theme (tests/CMakeLists.txt).
#include "form_fixture.h"
#include "skip_or_fail.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace digitry::testing;

namespace {

// The strongest contrast any pixel of `rect` makes with `background`: that of the text's
// solid strokes, whatever its smoothed edges.
double strongestContrast(const QImage& image, const QRect& rect, const QColor& background) {
    double strongest = 1;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
        }
    }
    return strongest;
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

private:
    QString platformStyle_;
};

void FormColoursTest::initTestCase() {
    platformStyle_ = QApplication::style()->name();
}

void FormColoursTest::putBack() {
    QApplication::setStyle(platformStyle_);
}

void FormColoursTest::ownColoursUnderStyle_data() {
    QTest::addColumn<QString>("style"); // empty: the platform's
    QTest::newRow("platform's style") << QString();
    for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",
                              "Adwaita-HighContrastInverse"}) {
        QTest::newRow(style) << QString::fromLatin1(style);
    }
}

void FormColoursTest::ownColoursUnderStyle() {
    QFETCH(QString, style);
    if (!style.isEmpty()) {
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            DIGITRY_QSKIP_OR_FAIL(QStringLiteral("the style %1 is not installed here").arg(style));
        }
        QApplication::setStyle(style);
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
        const double strongest = strongestContrast(window, inside, background);
        QVERIFY2(strongest >= kReadable,
                 qPrintable(QStringLiteral("%1 stands at %2:1 against %3")
                                .arg(text.widget->parentWidget()->objectName() + u'/' +
                                     text.widget->objectName())
                                .arg(strongest, 0, 'f', 2)
                                .arg(background.name())));
    }
}

QTEST_MAIN(FormColoursTest)
#include "form_colours_test.moc"
