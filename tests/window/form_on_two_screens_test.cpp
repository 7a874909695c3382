// The boxes on a desktop of two screens (screens/two_screens.json): a primary one 1024 px wide
// on the left, and a larger one on its right. Run only there: it fails where the second screen
// is not.
#include "form_fixture.h"
#include "modal_box_watcher.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace digitry::testing;

class FormOnTwoScreensTest : public FormTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void errorReportOnTheFormsScreen_data();
    void errorReportOnTheFormsScreen();
};

void FormOnTwoScreensTest::initTestCase() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
}

void FormOnTwoScreensTest::errorReportOnTheFormsScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("place");  // of the form from the screen's top left, or with x < 0
                                        // from its top right
    QTest::addColumn<int>("formWidth"); // 0: as it opens
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("wordShown"); // how wide the widest word shows at least, in pixels
    const QString word(300, u'7');
    QTest::newRow("in the middle") << 1 << QPoint(300, 100) << 0 << QString() << 0;
    // Centred over the form, a box wider than the form would reach into the primary screen, or
    // past the right edge of the desktop.
    QTest::newRow("at the left edge, a box wider than the form")
        << 1 << QPoint(0, 100) << 300 << word << 0;
    QTest::newRow("at the desktop's right edge, a box wider than the form")
        << 1 << QPoint(-300, 100) << 300 << word << 0;
    // A box may fill a screen of up to 1024 px, and a word too wide for it is shortened to the
    // screen's width less the icon and margins beside it: far more than a larger screen's 480 px
    // kept free would leave it (1024 - 480 - 150).
    QTest::newRow("on a screen 1024 px wide, a long word")
        << 0 << QPoint(0, 0) << 0 << word << 1024 - 150 - 50;
}

// The box is centred over the form and kept on the form's screen, never taken to the other.
void FormOnTwoScreensTest::errorReportOnTheFormsScreen() {
    QFETCH(int, screen);
    QFETCH(QPoint, place);
    QFETCH(int, formWidth);
    QFETCH(QString, target);
    QFETCH(int, wordShown);
    const QScreen* on = QGuiApplication::screens().at(screen);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    if (formWidth > 0) {
        form_->resize(formWidth, form_->height());
    }
    const QRect area = on->availableGeometry();
    form_->move(place.x() >= 0 ? area.topLeft() + place
                               : QPoint(area.right() + 1 + place.x(), area.top() + place.y()));
    QTRY_COMPARE(form_->screen(), on);
    form_->TargetEdt->setText(target);
    ModalBoxWatcher watcher;
    QTest::mouseClick(form_->CalcBtn, Qt::LeftButton);
    QVERIFY(watcher.seen.has_value());
    const QRect box = watcher.seen->frame;
    QVERIFY(belongsTo(*watcher.seen, *form_));
    QVERIFY2(area.contains(box), qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())));
    if (formWidth > 0) {
        QVERIFY(box.width() > form_->frameGeometry().width());
    }
    QVERIFY2(watcher.seen->widestWord >= wordShown, qPrintable(watcher.seen->text));
    QCOMPARE(watcher.seen->textOverflow, 0);
}

QTEST_MAIN(FormOnTwoScreensTest)
#include "form_on_two_screens_test.moc"
