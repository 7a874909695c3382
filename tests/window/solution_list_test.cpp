// The solution list as the user sees and uses it: rows painted with their text, long lines
// that scroll across and show whole as a tooltip, Copy and Copy All, and the form readable
// under a dark palette.
#include "form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace digitry::testing;
using digitry::window::TForm1;

namespace {

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

} // namespace

class SolutionListTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void readableUnderADarkPalette();
    void copyAndCopyAll();

private:
    std::unique_ptr<TForm1> form_;
};

void SolutionListTest::cleanup() {
    form_.reset();
    QApplication::setPalette(QPalette());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void SolutionListTest::readableUnderADarkPalette() {
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x20, 0x20, 0x20)},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::Base, QColor(0x10, 0x10, 0x10)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Button, QColor(0x30, 0x30, 0x30)},
                                       {QPalette::ButtonText, QColor(Qt::white)}}) {
        dark.setColor(role, colour);
    }
    QApplication::setPalette(dark);
    form_ = shownForm();
    QVERIFY(form_ != nullptr);
    const QWidget* client = form_->findChild<QWidget*>(QStringLiteral("ClientArea"));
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
        QVERIFY2(contrast(pair.text, pair.background) >= 4.5,
                 qPrintable(
                     QStringLiteral("%1: %2 on %3")
                         .arg(QLatin1String(pair.what), pair.text.name(), pair.background.name())));
    }
    QCOMPARE(form_->TargetEdt->palette().color(QPalette::Base), QColor(0x10, 0x10, 0x10));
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

    // The menu offers both, and only what can be done.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text() + QChar(action->isEnabled() ? u'+' : u'-');
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("&Copy+"), QStringLiteral("Copy &All+")}));
        menu->close();
    });
    emit form_->SolutionBox->customContextMenuRequested(QPoint(5, 5));
}

QTEST_MAIN(SolutionListTest)
#include "solution_list_test.moc"
